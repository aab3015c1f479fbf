#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qiv {

/// A cart on the escort road.
struct EscortCart {
    /// The humblest kind, which the player may hide to see the rich ones.
    static constexpr int kLowKind = 1;

    std::int64_t ownerCode = 0;
    std::string ownerName;
    int ownerLevel = 0;
    std::string guardName;  ///< Empty without a guard.
    int escortType = 0;
    int timesRobbed = 0;
    int secondsLeft = 0;
    int totalSeconds = 0;  ///< 0 for a kind that the table does not know.
    bool arrived = false;
    std::optional<int> lane;  ///< Chosen when the cart is first shown.
    /// While the cart hurries to a new place: the time left at which it is drawn.
    std::optional<int> glideSeconds;
    int glideTarget = 0;

    /// Called every frame with the whole seconds that have passed, mostly 0.
    void onTick(int elapsed);
    /// Lets the cart run to where `seconds` are left, a sixtieth of the road a frame.
    void quickMoveTo(int seconds);
    /// Where the cart is drawn on a screen whose visible area is given.
    Vec2 position(const Rect& visible) const;
};

}  // namespace qiv
