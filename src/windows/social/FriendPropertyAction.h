#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/PanelSlot.h"

namespace qiv {

/// What the player menu can do about another player.
enum class FriendPropertyAction {
    ViewHeroes,
    Whisper,
    Blacklist,
    RemoveFriend,
    AddFriend,
    Unblock,
    VisitFurnaces,
    GiveFlowers,
    Challenge,
    InviteToGuild,
    MakeLeader,
    MakeViceLeader,
    MakeMember,
    Expel,
};

/// Whom the menu is about, and where it was opened.
struct FriendPropertyTarget {
    std::int64_t userCode = 0;
    std::string name;
    FriendPropertyMode mode{};
    int extra = 0;  ///< The furnace window's first argument.
};

/// The actions of the target's mode, in order, less those of locked features and those the player's post forbids.
std::vector<FriendPropertyAction> offeredActions(const FriendPropertyTarget& target);

/// The start of the names of the action's two button frames.
std::string_view frameBaseOf(FriendPropertyAction action);

/// False when the client itself refuses, having told the player why.
bool perform(FriendPropertyAction action, const FriendPropertyTarget& target);

}  // namespace qiv
