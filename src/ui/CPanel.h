#pragma once

#include "ui/WindowLayer.h"

namespace qiv {

/// The base of every pop-up panel. While one is shown, only the controls of panels and message boxes answer.
class CPanel : public WindowLayer {
public:
    /// Puts the frame's top left corner at the point, moved left and up as far as is needed to stay on the screen.
    void setPanelLocation(Vec2 point);
    /// The point last given; a panel whose frame has changed its size gives it again.
    Vec2 location() const { return location_; }

    /// Empties the panel's slot.
    void close();

protected:
    CPanel() : WindowLayer(touchPriority::kPanel, touchPriority::kPanelControl) {}

    void onEnter() override;
    void onExit() override;

private:
    Vec2 location_;
};

/// A panel that a touch outside its frame closes. That touch reaches nothing else.
class CPopupPanel : public CPanel {
public:
    bool onTouchBegan(const Touch& touch) override;
};

}  // namespace qiv
