#pragma once

#include "devserver/World.h"

namespace qiv::devserver {

/// A boss that is awake. Its wounds last from one fight to the next, whoever dealt them.
struct Boss {
    std::int64_t code = 0;
    int mapId = 0;
    int health = 0;
    bool wounded = false;
};

/// Brings a boss of the table to its map, unless it is there already.
Boss& wakeBoss(World& world, int bossId);

}  // namespace qiv::devserver
