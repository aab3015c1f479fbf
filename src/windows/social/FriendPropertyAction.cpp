/*
 * Decides what the player menu offers about another player and carries it out. `modeInfo` lists
 * the candidates for the place where the menu was opened, `isAvailable` filters them, and
 * `kActions` gives each action its button frames, the feature it depends on and the function that
 * runs it. Most of these functions send a request to the game server; others store the target in a
 * shared manager and open a window that works on it.
 */
#include "windows/social/FriendPropertyAction.h"

#include <algorithm>
#include <array>

#include "engine/Notifications.h"
#include "model/manager/ChatManager.h"
#include "model/manager/FlowerManager.h"
#include "model/manager/GuildManager.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/ArenaRequests.h"
#include "network/requests/FriendRequests.h"
#include "network/requests/GuildRequests.h"
#include "ui/CDialogManager.h"
#include "ui/UiHooks.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/social/CDialog_FriendInfo.h"

namespace qiv {
namespace {

namespace requests = CMessageHandlerCollection;
using enum FriendPropertyAction;
using Target = FriendPropertyTarget;

/// What a mode offers after the two actions that all have, and the window that viewing heroes returns to.
struct ModeInfo {
    // Order matters: it becomes the order of the buttons.
    std::vector<FriendPropertyAction> actions{};
    // Stays None for modes that name no window, such as Chat and Map.
    DialogTypeId origin = DialogTypeId::None;
};

// No list here has more than five actions, which with the two common ones makes seven, the number
// of buttons in the menu. A longer list needs another button in the panel.
ModeInfo modeInfo(const Target& target) {
    using Mode = FriendPropertyMode;
    switch (target.mode) {
        case Mode::Chat:
            return {{AddFriend, Blacklist, InviteToGuild, GiveFlowers}};
        case Mode::ArenaRanking:
            return {{AddFriend, Blacklist, InviteToGuild, GiveFlowers}, DialogTypeId::TianTiRank};
        case Mode::Map: {
            // Any relation but None counts as listed, a blacklisted player included, so such a
            // player is offered removal instead of adding. The lookup goes by name, not by user
            // code.
            const bool listed = player().friends().getTypeByName(target.name) != FriendRelation::None;
            return {{listed ? RemoveFriend : AddFriend, InviteToGuild, GiveFlowers}};
        }
        case Mode::Friend:
            return {{Blacklist, RemoveFriend, VisitFurnaces, GiveFlowers, InviteToGuild}, DialogTypeId::Friend};
        case Mode::Blacklist:
            return {{AddFriend, Unblock, VisitFurnaces, GiveFlowers, InviteToGuild}, DialogTypeId::Friend};
        case Mode::ArenaOpponent:
            return {{AddFriend, Unblock, InviteToGuild, Challenge}, DialogTypeId::TianTi};
        case Mode::LeaderOnMember:
            return {{MakeLeader, MakeViceLeader, Expel}, DialogTypeId::FactionMemberList};
        case Mode::LeaderOnViceLeader:
            return {{MakeLeader, MakeMember, Expel}, DialogTypeId::FactionMemberList};
        case Mode::ViceLeaderOnMember:
            return {{Expel}, DialogTypeId::FactionMemberList};
        case Mode::GuildPeer:
            return {{}, DialogTypeId::FactionMemberList};
        case Mode::Partner:
            return {{GiveFlowers}, DialogTypeId::Marriage};
        case Mode::Ranking:
            return {{AddFriend}, DialogTypeId::Ranking};
    }
    // A value outside the enumeration adds no actions and has no window to return to.
    return {};
}

void viewHeroes(const Target& target) {
    // The mode is evaluated again here because the target carries the mode but not the window that
    // belongs to it.
    viewPlayerHeroes(target.userCode, target.name, modeInfo(target).origin);
}

void whisper(const Target& target) {
    // The recipient is stored before the chat window opens and the notification goes out, so that
    // whatever reads it then finds the new one.
    ChatManager::sharedManager().privateTargetCode = target.userCode;
    ChatManager::sharedManager().privateTargetName = target.name;
    CDialogManager::getInstance().closeDialog(DialogTypeId::Friend);
    uiHooks().openChatWindow();
    post(note::FRIEND_PRIATECHAT_UPDATE);
}

// One request serves both lists: its flag is true for a friend and false for the blacklist. The
// player is named, not given by code, and the local list is not changed here.
template <FriendRelation Relation>
void addToList(const Target& target) {
    requests::CG_FRIEND_ADD_Generator(gameChannel(), target.name, Relation == FriendRelation::Friend);
}

/// The server does not answer this, so the entry goes at once.
void removeFromList(const Target& target) {
    // The local entry is found by name, while the request carries the user code, so the target
    // must have both. RemoveFriend and Unblock share this function.
    player().friends().removeFriendByName(target.name, true);
    requests::CG_FRIEND_CANCEL_Generator(gameChannel(), target.userCode);
}

void visitFurnaces(const Target& target) {
    // The furnace window is told whose furnaces to show through the alchemy manager, so this has
    // to be set before the window is toggled.
    player().alchemy().viewedUserCode = target.userCode;
    player().alchemy().viewedUserName = target.name;
    CDialogManager::getInstance().toggleDialog(DialogTypeId::LianDan, target.extra);
}

void giveFlowers(const Target& target) {
    // Code and name are in place before the flower window opens.
    FlowerManager::sharedManager().targetCode = target.userCode;
    FlowerManager::sharedManager().targetName = target.name;
    CDialogManager::getInstance().openDialog(DialogTypeId::Flowers);
}

void challenge(const Target& target) {
    requests::CG_TOURNAMENT_FIGHT_Generator(gameChannel(), target.userCode);
}

void inviteToGuild(const Target& target) {
    // The target's name is UTF-8 and is converted for this request, unlike in the friend request,
    // which sends it as it stands.
    requests::CG_GUILD_INVITE_Generator(gameChannel(), I18N::Utf8ToAnsi(target.name));
}

// Appointing, demoting and expelling are the same request with a different post; GuildJob::None is
// the one that expels.
template <GuildJob Job>
void setPost(const Target& target) {
    requests::CG_GUILD_SET_POST_Generator(gameChannel(), target.userCode, Job);
}

struct ActionInfo {
    std::string_view frameBase;
    // The feature that must be open for the action to be offered.
    GuideUiId feature;
    // A plain function pointer, so an action has no state of its own and takes everything from the
    // target.
    void (*run)(const Target&);
};

/// By `FriendPropertyAction`.
constexpr std::array<ActionInfo, 14> kActions{{
    {"look_info", GuideUiId::None, viewHeroes},
    {"friend_priatechat", GuideUiId::None, whisper},
    {"moveblackname", GuideUiId::Friends, addToList<FriendRelation::Blacklist>},
    {"cancel_guanzhu", GuideUiId::Friends, removeFromList},
    {"guanzhu", GuideUiId::Friends, addToList<FriendRelation::Friend>},
    {"cancel_blacklist", GuideUiId::Friends, removeFromList},
    {"look_liandan", GuideUiId::Alchemy, visitFurnaces},
    {"song_hua", GuideUiId::Friends, giveFlowers},
    {"tiaozhan", GuideUiId::Arena, challenge},
    {"bpyqjb", GuideUiId::Guild, inviteToGuild},
    {"bpbzrw", GuideUiId::Guild, setPost<GuildJob::Leader>},
    {"bp_swfbz", GuideUiId::Guild, setPost<GuildJob::ViceLeader>},
    {"bp_jwbz", GuideUiId::Guild, setPost<GuildJob::Member>},
    {"bpkccb", GuideUiId::Guild, setPost<GuildJob::None>},
}};

// The enum's value is the index, so `kActions` must list its rows in the order of the enum.
// Challenge has the value 8 and takes the ninth row, "tiaozhan"; a new action needs its row at the
// same place.
const ActionInfo& infoOf(FriendPropertyAction action) {
    return kActions[static_cast<std::size_t>(action)];
}

bool isAvailable(FriendPropertyAction action) {
    const GuildJob job = GuildManager::sharedManager().myJob;
    // Inviting needs a post in the player's own guild. The other guild actions are not checked for
    // that here; they are limited by the modes that list them.
    if (action == InviteToGuild && job != GuildJob::Leader && job != GuildJob::ViceLeader) return false;
    return NewbieManager::sharedManager().isUIOpen(infoOf(action).feature);
}

bool refusesFight() {
    // The second check is skipped when the first already refuses.
    return CDialogManager::getInstance().checkDownload() || player().instances().checkAutoFightStateLimit();
}

}  // namespace

std::vector<FriendPropertyAction> offeredActions(const Target& target) {
    // These two bypass `isAvailable`. In Chat mode, with all features open but no guild post, the
    // result is ViewHeroes, Whisper, AddFriend, Blacklist, GiveFlowers.
    std::vector offered{ViewHeroes, Whisper};
    std::ranges::copy_if(modeInfo(target).actions, std::back_inserter(offered), isAvailable);
    return offered;
}

std::string_view frameBaseOf(FriendPropertyAction action) {
    return infoOf(action).frameBase;
}

// True means that the action was started, not that the server agreed to it. Challenge is the one
// action that can be refused here.
bool perform(FriendPropertyAction action, const Target& target) {
    if (action == Challenge && refusesFight()) return false;
    infoOf(action).run(target);
    return true;
}

}  // namespace qiv
