/*
 * Carries a node from one ground point to another in a time worked out from distance and speed.
 */
#include "scene/fight/MotionAction.h"

#include <algorithm>

#include "engine/Node.h"

namespace qiv {
namespace {

// Fractions of a unit are cut off along each axis: 400.7 by 300.2 counts as 400 by 300, a distance
// of 500, which takes half a second at speed 1000.
float wholeDistance(GroundPoint from, GroundPoint to) {
    return std::hypot(std::trunc(to.x - from.x), std::trunc(to.z - from.z));
}

}  // namespace

MotionAction::MotionAction(GroundPoint from, GroundPoint to, int speed, int height, Vec2 shift)
    : IntervalAction(wholeDistance(from, to) / static_cast<float>(speed)),
      from_(from),
      to_(to),
      height_(static_cast<float>(height)),
      shift_(shift) {}

void MotionAction::update(float progress) {
    const float x = std::lerp(from_.x, to_.x, progress);
    const float y = 2 * std::min(progress, 1 - progress) * height_;
    const float z = std::lerp(from_.z, to_.z, progress);
    target().setPosition(Isometric::isoToScreen(x, y, z) + shift_);
}

}  // namespace qiv
