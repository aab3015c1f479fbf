#pragma once

#include "ui/DialogTypeId.h"
#include "ui/WindowLayer.h"

namespace qiv {

enum class Modality { Modeless, Modal };

/// The base of every full window. CDialogManager opens and closes them.
class CDialog : public WindowLayer {
public:
    /// Gives every layer below `node` that priority.
    static void setChildrenTouchPriority(Node& node, int priority);

    void close();

    /// Whether the window is running something whose buttons the player must keep in reach, as an automatic fight
    /// and its Stop. What replies open waits until it is not (see `HeldOpenings`).
    virtual bool isRunningTask() const { return false; }

    /// A modal dialog claims every touch, any other only those inside its frame.
    bool onTouchBegan(const Touch& touch) override { return isModal || isInFrame(touch); }

    const DialogTypeId dialogType;
    const bool isModal;

protected:
    explicit CDialog(DialogTypeId type = DialogTypeId::None, Modality modality = Modality::Modeless);

    void onEnter() override;
};

}  // namespace qiv
