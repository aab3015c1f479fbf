/*
 * Moves a cart along the road by its time left and turns that time into a screen position. During
 * a glide the cart is drawn by a second, faster countdown that runs down to glideTarget.
 */
#include "model/manager/EscortCart.h"

#include "util/Saturate.h"

#include <algorithm>

namespace qiv {
namespace {

constexpr int kGlideFrames = 60;  // for the whole road
constexpr int kRoadStart = 150;
constexpr int kRoadMargins = 200;
constexpr int kFirstLaneY = 100;
constexpr int kLaneHeight = 65;

}  // namespace

void EscortCart::onTick(int elapsed) {
    secondsLeft = saturate(std::int64_t{secondsLeft} - elapsed);
    if (glideSeconds) {
        // With 1800 seconds in total a step is 30, so a glide from 900 to 600 takes ten frames.
        // The minimum of 1 keeps short roads moving.
        const int step = std::max(totalSeconds / kGlideFrames, 1);
        glideSeconds = saturate(std::int64_t{*glideSeconds} - step - elapsed);
        // Arrival by the clock waits until the glide is over.
        if (*glideSeconds > glideTarget) return;
        glideSeconds.reset();
    }
    if (secondsLeft <= 0) arrived = true;
}

void EscortCart::quickMoveTo(int seconds) {
    glideSeconds = secondsLeft;
    glideTarget = secondsLeft = seconds;
    if (seconds == 0) arrived = true;
}

Vec2 EscortCart::position(const Rect& visible) const {
    const auto length = static_cast<std::int64_t>(visible.size.width) - kRoadMargins;
    // On a width of 1000 with half the time left, 800 - 400 = 400 is covered. An unknown total
    // leaves the cart at the start.
    const std::int64_t covered =
        totalSeconds > 0 ? length - glideSeconds.value_or(secondsLeft) * length / totalSeconds : 0;
    return {static_cast<std::int64_t>(visible.minX()) + kRoadStart + covered,
            kFirstLaneY + lane.value_or(0) * kLaneHeight};
}

}  // namespace qiv
