#pragma once

#include "engine/Action.h"
#include "scene/fight/Isometric.h"

namespace qiv {

/// Moves a node straight over the battlefield. Its height grows evenly to `height` half way, and falls back.
class MotionAction final : public IntervalAction {
public:
    /// `speed` is in ground units a second. `shift` is added to every position, for a node whose parent has not the
    /// battlefield's origin.
    static Ref<MotionAction> create(GroundPoint from, GroundPoint to, int speed, int height, Vec2 shift = {}) {
        return make<MotionAction>(from, to, speed, height, shift);
    }
    MotionAction(GroundPoint from, GroundPoint to, int speed, int height, Vec2 shift);

private:
    void update(float progress) override;

    GroundPoint from_;
    GroundPoint to_;
    float height_;
    Vec2 shift_;
};

}  // namespace qiv
