#include "engine/controls/ScrollView.h"

#include <algorithm>

namespace qiv {
namespace {

/// The one timer: it measures the finger, or moves the content.
constexpr std::string_view kMotion = "scroll";

/// A finger that has moved less than this is still tapping.
constexpr float kSlop = 8;
// The shares of the speed that are left after a frame, and of the way home that is covered in one.
constexpr float kFriction = 0.95f;
constexpr float kOverscrollFriction = 0.5f;
constexpr float kSpring = 0.25f;
constexpr float kAtRest = 0.5f;

constexpr float kThumbWidth = 6;
constexpr float kThumbMargin = 2;
constexpr float kShortestThumb = 32;

}  // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction) : direction_(direction) {
    setClipsChildren(true);
    setSwallowsTouches(false);
    addChild(container_);
    addChild(thumb_, 1);
    container_->setContentSize(viewSize);
    ScrollView::setContentSize(viewSize);
}

void ScrollView::setDirection(ScrollDirection direction) {
    direction_ = direction;
    placeThumb();
}

void ScrollView::setThumb(Ref<SpriteFrame> frame) {
    thumb_->setFrame(std::move(frame));
    placeThumb();
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    placeThumb();
}

void ScrollView::setContainerSize(Size size) {
    container_->setContentSize(size);
    placeThumb();
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    stopAtEnd();
    if (!animated || dragging_) return moveTo(offset);
    schedule(kMotion, 0, [this, offset] { approach(offset); });
}

Vec2 ScrollView::minContainerOffset() const {
    return {width() - container_->width(), height() - container_->height()};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 least = minContainerOffset();
    return {std::min(std::max(offset.x, least.x), 0.0f), std::max(std::min(offset.y, 0.0f), least.y)};
}

void ScrollView::stopAtEnd() {
    velocity_ = {};
    if (!dragging_) unschedule(kMotion);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!hitTest(touch.location)) return false;
    dragging_ = true;
    scrolled_ = false;
    finger_ = convertToNode(touch.location);
    velocity_ = movedThisFrame_ = {};
    schedule(kMotion, 0, [this] { velocity_ = (velocity_ + std::exchange(movedThisFrame_, {})) / 2; });
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!dragging_) return;
    const Vec2 finger = convertToNode(touch.location);
    Vec2 step = alongDirection(finger - finger_);
    if (step == Vec2() || (!scrolled_ && step.length() < kSlop)) return;
    scrolled_ = true;
    finger_ = finger;

    // Measured where the finger would hold the content, so that a step across the end gives only past it, and one
    // back from beyond follows the finger again once inside.
    const Vec2 offset = contentOffset();
    const Vec2 rest = clampOffset(offset);
    const Vec2 held = rest + (offset - rest) / ScrollView::kOverscrollGive + step;
    const Vec2 heldRest = clampOffset(held);
    const Vec2 moved = alongDirection(heldRest + (held - heldRest) * ScrollView::kOverscrollGive - offset);
    movedThisFrame_ += moved;
    moveTo(offset + moved);
}

void ScrollView::onTouchEnded(const Touch&) {
    if (!std::exchange(dragging_, false)) return;
    schedule(kMotion, 0, [this] { coast(); });
    // Where the finger left the content, before the spring takes it home: a list that pages at a pull sees the pull.
    // Last, as the delegate may close the window.
    if (const auto delegate = delegate_) delegate();
}

void ScrollView::onExit() {
    dragging_ = false;
    stopAtEnd();
    Control::onExit();
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    return {direction_ == ScrollDirection::Vertical ? 0 : vector.x,
            direction_ == ScrollDirection::Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::overscroll() const {
    return alongDirection(contentOffset() - clampOffset(contentOffset()));
}

void ScrollView::moveTo(Vec2 offset) {
    container_->setPosition(offset);
    placeThumb();
    // A copy, since the delegate may detach itself.
    if (const auto delegate = delegate_) delegate();
}

void ScrollView::coast() {
    const Vec2 beyond = overscroll();
    velocity_.x *= beyond.x != 0 ? kOverscrollFriction : kFriction;
    velocity_.y *= beyond.y != 0 ? kOverscrollFriction : kFriction;
    if (velocity_.length() < kAtRest) {
        return approach(contentOffset() + alongDirection(clampOffset(contentOffset()) - contentOffset()));
    }
    moveTo(contentOffset() + velocity_ - beyond * kSpring);
}

void ScrollView::approach(Vec2 target) {
    const Vec2 way = target - contentOffset();
    const bool arrives = way.length() < kAtRest;
    if (arrives) stopAtEnd();
    // Nothing moves, so there is nothing to tell: a release is told as it comes.
    if (way == Vec2()) return;
    moveTo(arrives ? target : contentOffset() + way * kSpring);
}

void ScrollView::placeThumb() {
    const float hidden = -minContainerOffset().y;
    thumb_->setVisible(direction_ != ScrollDirection::Horizontal && hidden >= 1);
    if (!thumb_->isVisible()) return;
    const float track = height() - 2 * kThumbMargin;
    const float length = std::max(kShortestThumb, track * height() / container_->height());
    const float progress = std::clamp(-contentOffset().y / hidden, 0.0f, 1.0f);
    thumb_->setContentSize({kThumbWidth, length});
    thumb_->place(anchor::bottomRight, {width() - kThumbMargin, kThumbMargin + (track - length) * progress});
}

}  // namespace qiv
