/*
 * Each update places the node afresh around the position saved at the start, so the random jolts
 * never add up to a drift.
 */
#include "scene/fight/ShakeAction.h"

#include "engine/Clock.h"
#include "engine/Node.h"

namespace qiv {

void ShakeAction::begin() {
    start_ = target().position();
}

void ShakeAction::update(float progress) {
    const float x = randomFloat(-1, 1) * strength_.x;
    const float y = randomFloat(-1, 1) * strength_.y;
    target().setPosition(start_ + Vec2(x, y) * progress);
}

void ShakeAction::onStop() {
    target().setPosition(start_);
}

}  // namespace qiv
