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

/// From the town: opens each window that has been built, dialogs, panels and tooltips, and closes it again once it is
/// in place and its requests are answered. The panels that need the escort road are opened there, and the round
/// comes back to the town. Throws `DriveError` when a window does not open, or when a panel has been built that the
/// round does not know how to open.
void openAndCloseEveryWindow(GameDriver& game);

/// Logs out to the login screen, and back into the world.
void logOutAndIn(GameDriver& game);

/// The cart of someone else on the escort road.
Node& someonesCart(GameDriver& game);

}  // namespace qiv
