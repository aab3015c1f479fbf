#pragma once

#include <optional>
#include <set>

#include "devserver/World.h"

namespace qiv::devserver {

struct Cart {
    int kind = 1;
    int addedPower = 0;
    Account* guard = nullptr;
    int timesRobbed = 0;
    std::int32_t arrival = 0;
};

/// A player's business on the escort road.
struct Escorting {
    struct Day {
        int escorts = 0;
        int guards = 0;
        int robberies = 0;
        int refreshes = 0;
    };

    Day today;
    Cart next;  ///< Being made ready.
    std::optional<Cart> onRoad;
    std::int32_t robsAgainAt = 0;
    std::set<std::int64_t> inviters;  ///< Who waits for this player to say whether they will guard.
    bool watching = false;
};

/// Puts a cart on the road with `percent` of the way still to go. A bot's cart sets out again whenever it arrives.
void putOnRoad(Account& owner, Cart cart, int percent = 100);

}  // namespace qiv::devserver
