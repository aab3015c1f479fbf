#pragma once

#include "engine/Action.h"

namespace qiv {

/// Jolts a node about at random, ever more strongly, and puts it back when it stops.
class ShakeAction final : public IntervalAction {
public:
    static Ref<ShakeAction> createWithStrength(float duration, float strengthX, float strengthY) {
        return make<ShakeAction>(duration, Vec2(strengthX, strengthY));
    }
    ShakeAction(float duration, Vec2 strength) : IntervalAction(duration), strength_(strength) {}

private:
    void begin() override;
    void update(float progress) override;
    void onStop() override;

    Vec2 strength_;
    Vec2 start_;
};

}  // namespace qiv
