#pragma once

#include "engine/controls/Button.h"
#include "ui/CDialogManager.h"
#include "ui/WindowLayer.h"

namespace qiv {

/// The box that asks the player to confirm or cancel. It never closes itself: its callbacks do.
class CAlertDialog final : public WindowLayer {
public:
    CAlertDialog() : WindowLayer(touchPriority::kDialog, touchPriority::kPanelControl) {}
    static Ref<CAlertDialog> createDialog(AlertMode mode);

    void setMode(AlertMode mode);
    /// `text` may hold mark-up. The titles are kept either way, and put on the buttons only with `useTitles`.
    void setAlertMessage(const std::optional<std::string>& confirm, const std::string& text,
                         const std::optional<std::string>& cancel, bool useTitles);
    /// An empty callback hides its button and moves the other to the middle.
    void setAlertConfirmCallbackFun(AlertCallback callback);
    void setAlertCancelCallbackFun(AlertCallback callback);

    /// The message as it was given.
    const std::string& message() const { return message_; }

    std::string confirmTitle;
    std::string cancelTitle;

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    void answer(AlertCallback callback);

    Ref<NineSlice> mAlertPanel;
    Ref<Button> mConfirmBtn;
    Ref<Button> mCancelBtn;
    Ref<Button> mCloseBtn;
    Ref<Node> mAlertText;
    AlertCallback confirm_;
    AlertCallback cancel_;
    std::string message_;
};

using CAlertDialog_Loader = LayoutLoader<CAlertDialog>;

}  // namespace qiv
