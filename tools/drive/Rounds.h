#pragma once

#include <compare>

#include "tools/drive/GameDriver.h"

namespace qiv {

/// What is alive once the caches have let go of all that nothing uses.
struct LiveCounts {
    int objects = 0;
    int textures = 0;

    auto operator<=>(const LiveCounts&) const = default;
};

/// Purges the caches, then counts the engine objects and textures.
LiveCounts liveCounts();

/// Opens each window that has been built and closes it again once it is in place and its requests are answered.
void openAndCloseEveryWindow(GameDriver& game);

/// Logs out to the login screen, and back into the world.
void logOutAndIn(GameDriver& game);

}  // namespace qiv
