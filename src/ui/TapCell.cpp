#include "ui/TapCell.h"

#include "ui/WindowLayer.h"
#include "util/UnitExchange.h"

namespace qiv {

TapCell::TapCell() : Control(touchPriority::kDialogControl) {
    setSwallowsTouches(false);
}

bool TapCell::onTouchBegan(const Touch& touch) {
    if (!hitTest(touch.location)) return false;
    setPressed(true);
    return true;
}

void TapCell::onTouchMoved(const Touch& touch) {
    // Measured on the screen: within a cell that moves with its list, the finger would seem to stand still.
    if (!UnitExchange::isDistanceInchSmall(touch.start.distanceTo(touch.location))) setPressed(false);
}

void TapCell::onTouchEnded(const Touch& touch) {
    onTouchMoved(touch);
    const bool tapped = pressed_ && isShown();
    setPressed(false);
    if (tapped) onTap(touch);
}

void TapCell::onTouchCancelled(const Touch&) {
    setPressed(false);
}

void TapCell::onTap(const Touch&) {
    if (const auto tapped = action_) tapped();
}

void TapCell::onExit() {
    setPressed(false);
    Control::onExit();
}

void TapCell::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) onPressed(pressed);
}

}  // namespace qiv
