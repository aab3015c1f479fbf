#include "engine/DesktopShake.h"

#include <cmath>

#include "engine/Input.h"

namespace qiv {
namespace {

/// Gravity pulls along -z while the device lies flat; a jolt throws it sideways and a little forward.
constexpr double kRestZ = -1.0;
constexpr double kJoltX = 1.5;
constexpr double kJoltY = 0.8;

}  // namespace

void DesktopShake::mouseMoved(Vec2 point, double seconds) {
    const float x = point.x;
    if (!tracking_ || seconds - lastMoveTime_ > kStrokeSeconds) {
        tracking_ = true;
        direction_ = 0;
        strokeStart_ = last_ = x;
        strokeStartTime_ = lastMoveTime_ = seconds;
        return;
    }
    lastMoveTime_ = seconds;
    if (x == last_) return;
    const int direction = x > last_ ? 1 : -1;
    if (direction_ != 0 && direction != direction_) {
        // The stroke that has just ended counts when it was long and quick enough.
        if (std::abs(last_ - strokeStart_) >= kStrokeLength && seconds - strokeStartTime_ <= kStrokeSeconds) {
            jolt(seconds);
        }
        strokeStart_ = last_;
        strokeStartTime_ = seconds;
    }
    direction_ = direction;
    last_ = x;
}

void DesktopShake::jolt(double seconds) {
    if (!input().wantsAcceleration()) return;
    if (session_ != input().accelerometerSession()) {
        session_ = input().accelerometerSession();
        send(0, 0, seconds);
    }
    side_ = -side_;
    send(kJoltX * side_, -kJoltY * side_, seconds);
}

void DesktopShake::send(double x, double y, double seconds) {
    input().accelerate({.x = x, .y = y, .z = kRestZ, .timestamp = seconds});
}

}  // namespace qiv
