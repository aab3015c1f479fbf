#pragma once

#include <functional>
#include <optional>

#include "ui/PanelSlot.h"

namespace qiv {

class Node;

struct RewardTip {
    RewardTipKind kind;
    std::int64_t argument = 0;
};

/// What the window frameworks need of the folders above them. app/ fills it in; until then nothing happens.
struct UiHooks {
    /// The tutorial may point at the alert's confirm button.
    std::function<void(Node& confirmButton)> alertEntered = [](Node&) {};
    std::function<void()> alertConfirmed = [] {};
    std::function<void()> alertLeft = [] {};

    /// Whether the main hero has reached the download level without the resource pack.
    std::function<bool()> needsResourcePack = [] { return false; };
    /// Clears the client and returns to the login scene.
    std::function<void()> logOut = [] {};

    /// The chat window belongs to the scene manager: put it on top, show or hide it, take it off the scene.
    std::function<void()> openChatWindow = [] {};
    std::function<void(bool visible)> showChatWindow = [](bool) {};
    std::function<void()> detachChatWindow = [] {};

    /// Whether the player is where windows belong, so that one a reply opens may open now: not in a fight, nor on
    /// the way between two scenes.
    std::function<bool()> windowsMayOpen = [] { return true; };

    std::function<bool()> isBossReturnPending = [] { return false; };
    std::function<void(int moduleId)> moduleAnnounced = [](int) {};
    std::function<std::optional<RewardTip>(int previousLevel)> levelUpTip = [](int) { return std::nullopt; };
};

UiHooks& uiHooks();

}  // namespace qiv
