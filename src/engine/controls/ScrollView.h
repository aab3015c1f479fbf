#pragma once

#include <functional>

#include "engine/Sprite.h"
#include "engine/controls/Control.h"

namespace qiv {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// A viewport, which is the node's own size, onto a container that the finger drags. It clips and never swallows.
/// The content offset is where the container's lower left corner lies in the viewport.
class ScrollView : public Control {
public:
    /// The share of the finger's movement that content beyond its end follows: enough that a finger 150 past the end
    /// holds the content well over 120 past it, so that what lies beyond the end comes fully into view, while the lag
    /// tells the finger that the end has come.
    static constexpr float kOverscrollGive = 0.85f;

    explicit ScrollView(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);

    ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction);
    /// Shown at the right edge while there is more above or below.
    void setThumb(Ref<SpriteFrame> frame);

    Size viewSize() const { return contentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    void setContentSize(Size size) override;

    Node& container() const { return *container_; }
    void addContent(Ref<Node> node) { container_->addChild(std::move(node)); }
    void clearContent() { container_->removeAllChildren(); }
    Size containerSize() const { return container_->contentSize(); }
    void setContainerSize(Size size);

    Vec2 contentOffset() const { return container_->position(); }
    /// Not clamped. Without animation it ends any movement under way and tells the delegate at once.
    void setContentOffset(Vec2 offset, bool animated = false);
    /// View size less container size, even where that is positive.
    Vec2 minContainerOffset() const;
    /// The nearest offset at which the view rests. Content smaller than the view rests at its top left.
    Vec2 clampOffset(Vec2 offset) const;
    void scrollToTop() { setContentOffset({0, minContainerOffset().y}); }
    /// Halts what is left of the inertia or the spring.
    void stopAtEnd();

    /// Hears of every change of the offset, and at least once after the finger has lifted.
    void setDelegate(std::function<void()> delegate) { delegate_ = std::move(delegate); }
    /// Whether the finger is down.
    bool isDragging() const { return dragging_; }
    /// Whether the current or last touch went far enough to move the content, and so is no tap.
    bool hasScrolled() const { return scrolled_; }

    // Hearing of an event twice does no harm, since buttons pass their touches on.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

protected:
    void onExit() override;

private:
    Vec2 alongDirection(Vec2 vector) const;
    Vec2 overscroll() const;
    void moveTo(Vec2 offset);
    void coast();
    void approach(Vec2 target);
    void placeThumb();

    Ref<Node> container_ = make<Node>();
    Ref<NineSlice> thumb_ = make<NineSlice>();
    ScrollDirection direction_;
    std::function<void()> delegate_;
    Vec2 finger_;
    /// In points a frame.
    Vec2 velocity_;
    Vec2 movedThisFrame_;
    bool dragging_ = false;
    bool scrolled_ = false;
};

}  // namespace qiv
