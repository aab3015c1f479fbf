#pragma once

#include "engine/controls/Control.h"
#include "engine/layout/LayoutLoader.h"

namespace qiv {

/// The lowest is asked first.
namespace touchPriority {
/// The error box is drawn above everything, and a window that opens after it, beneath it, must not take its taps.
inline constexpr int kErrorBoxControl = -143;
inline constexpr int kErrorBox = -142;
inline constexpr int kPanelControl = -141;
inline constexpr int kPanel = -140;
/// The alert's box: after its buttons and a panel shown with it, before the controls of the dialogs beneath.
inline constexpr int kAlertBox = -135;
inline constexpr int kDialogControl = -129;
inline constexpr int kDialog = -128;
}  // namespace touchPriority

/// What dialogs, panels and message boxes share: a screen-sized layer whose first child frames the window.
/// It claims and swallows every touch that reaches it.
class WindowLayer : public Layer, public LayoutTarget, public ControlOwner {
public:
    /// The node that is centred, placed and moved; null in an empty window.
    Node* frame() const { return firstChild(); }
    bool isInFrame(const Touch& touch) const { return frame() && frame()->hitTest(touch.location); }
    void centerFrame();

    int controlPriority() const override { return controlPriority_; }
    bool onTouchBegan(const Touch&) override { return true; }

protected:
    WindowLayer(int priority, int controlPriority);

private:
    int controlPriority_;
};

}  // namespace qiv
