#pragma once

#include <functional>

#include "engine/controls/Control.h"
#include "engine/layout/LayoutLoader.h"

namespace qiv {

/// A cell or row that tells a tap from a drag of the list it lies in. It does not swallow, so the list still scrolls,
/// and it takes no touch where a scroll view hides it.
class TapCell : public Control, public LayoutTarget {
public:
    TapCell();

    /// For a cell that needs no class of its own.
    void setOnTap(std::function<void()> action) { action_ = std::move(action); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// `touch` is the one that has just ended.
    virtual void onTap(const Touch& touch);
    /// True as the finger comes down, false once it has lifted or begun to drag.
    virtual void onPressed(bool /*pressed*/) {}
    void onExit() override;

private:
    void setPressed(bool pressed);

    std::function<void()> action_;
    bool pressed_ = false;
};

}  // namespace qiv
