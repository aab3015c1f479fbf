#pragma once

#include <compare>
#include <functional>

#include "tools/drive/GameDriver.h"
#include "ui/PanelSlot.h"

namespace qiv {

/// What is alive once the caches have let go of all that nothing uses.
struct LiveCounts {
    int objects = 0;
    int textures = 0;

    auto operator<=>(const LiveCounts&) const = default;
};

/// Purges the caches, then counts the engine objects and textures.
LiveCounts liveCounts();

/// From the town: opens each window that has been built, dialogs, the chat window, panels and tooltips, and closes it
/// again once it is in place and its requests are answered. The panels that need the escort road are opened there, and
/// the round comes back to the town. Throws `DriveError` when a window does not open, or when a panel has been built
/// that the round does not know how to open.
void openAndCloseEveryWindow(GameDriver& game);

/// What opens the panel in that slot in the town, filled with what the veteran has about, without waiting for it;
/// empty for a slot that the rounds open only on the escort road, or do not know.
std::function<void()> townOpening(PanelSlot slot);
/// Whether the panel in that slot shows what is on the escort road, and so opens only there.
bool opensOnTheRoad(PanelSlot slot);
/// Opens the built panel in that slot, filled with what the veteran has about, in the town or, for those that
/// `opensOnTheRoad`, on the escort road, and waits until it shows. Throws `DriveError` when it does not open, or when
/// the rounds do not know how to open it.
void openPanel(GameDriver& game, PanelSlot slot);
/// Opens a tooltip of that kind in the middle of the screen, and waits until it shows.
void openTooltip(GameDriver& game, TooltipKind kind);
/// From the town onto the escort road, once the carts are on it.
void goOnTheRoad(GameDriver& game);

/// Logs out to the login screen, and back into the world.
void logOutAndIn(GameDriver& game);

/// The cart of someone else on the escort road.
Node& someonesCart(GameDriver& game);

}  // namespace qiv
