#pragma once

#include "engine/Geometry.h"

namespace qiv {

/// Stands in for a phone's accelerometer where there is none: a quick back-and-forth of the mouse, or a press of the
/// shake key, is one jolt of the device, sent as a reading. Nothing is sent while no node asks for the accelerometer.
/// The first reading after the accelerometer has been turned on is the device at rest, as a phone's sensor gives one
/// at once; each jolt then swings to the other side, so that every one differs from the reading before on two axes.
class DesktopShake {
public:
    /// A stroke shorter than this, in world points, or slower than `kStrokeSeconds`, is no shake.
    static constexpr float kStrokeLength = 60;
    static constexpr double kStrokeSeconds = 0.35;

    /// The mouse is at `point`, at `seconds` on the wall clock.
    void mouseMoved(Vec2 point, double seconds);
    /// One jolt, as a swing of the phone to the other side.
    void jolt(double seconds);

private:
    void send(double x, double y, double seconds);

    float strokeStart_ = 0;
    float last_ = 0;
    double strokeStartTime_ = 0;
    double lastMoveTime_ = 0;
    int direction_ = 0;  ///< Of the stroke under way: -1 left, 1 right, 0 none yet.
    bool tracking_ = false;
    int side_ = 1;
    int session_ = -1;  ///< The accelerometer's session that the last reading went to.
};

}  // namespace qiv
