/*
 * Converts between a whole count and an offset along the track. bind must come first, as it
 * supplies the nodes and measurements used everywhere else. drag sets the offset from the finger
 * and show from a count, and place then moves fill and knob to it.
 */
#include "ui/widgets/CountSlider.h"

namespace qiv {
namespace {

/// The knob can be caught a little above and below itself.
constexpr float kReach = 0.7f;

}  // namespace

void CountSlider::bind(Node& track, NineSlice& fill, Node& knob) {
    track_ = &track;
    fill_ = &fill;
    knob_ = &knob;
    width_ = track.width();
    start_ = knob.position().x;
}

void CountSlider::setVisible(bool visible) {
    for (Node* part : {track_.get(), static_cast<Node*>(fill_.get()), knob_.get()}) part->setVisible(visible);
}

int CountSlider::offsetOf(int count) const {
    // With a width of 200 and a most of 8, count 3 lies at 75.
    return most_ > 0 ? static_cast<int>(width_ / static_cast<float>(most_) * static_cast<float>(count)) : 0;
}

void CountSlider::show(int count) {
    // A redraw during a drag must not pull the knob from the finger to the exact place of the
    // count.
    if (!dragging_) offset_ = offsetOf(count);
    place();
}

void CountSlider::place() {
    fill_->setContentSize({static_cast<float>(offset_), fill_->height()});
    knob_->setPositionX(start_ + static_cast<float>(offset_));
}

std::optional<int> CountSlider::drag(Vec2 world) {
    if (most_ <= 0 || !knob_->isVisible()) return std::nullopt;
    const Vec2 knobWorld = knob_->worldPosition();
    const Size size = knob_->contentSize();
    const Rect reach(knobWorld.x - size.width / 2, knobWorld.y - kReach * size.height, size.width,
                     2 * kReach * size.height);
    if (!reach.contains(world)) return std::nullopt;

    // The finger in the track's own space.
    const float along = world.x - knobWorld.x + knob_->position().x;
    if (along < start_) return std::nullopt;
    dragging_ = true;
    if (along > start_ + width_) return most_;
    offset_ = static_cast<int>(along - start_);
    int count = static_cast<int>(static_cast<float>(offset_) * static_cast<float>(most_) / width_);
    // With a width of 200 and a most of 8, an offset of 20 gives 0.8, cut to 0. The count is
    // raised to 1 and the knob moves to 25.
    if (count == 0) {
        count = 1;
        offset_ = offsetOf(1);
    }
    place();
    return count;
}

}  // namespace qiv
