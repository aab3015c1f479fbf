/*
 * Writes the player's model out as lines of text, so that a test can tell whether a step changed
 * it by comparing two strings. One string is passed from helper to helper, and each appends its
 * lines at the end; the order of the calls therefore fixes the order of the sections. The player's
 * own data comes from `player()`, the rest from the shared managers, all read at the moment of the
 * call. Nothing is sorted here: entries follow the iteration order of their containers.
 */
#include "tests/support/ModelSnapshot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "model/actors/ScenePlayer.h"
#include "model/manager/BossManager.h"
#include "model/manager/FlowerManager.h"
#include "model/manager/GuildManager.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTaskManager.h"
#include "model/user/CUserTournamentManager.h"
#include "services/TimeManager.h"

namespace qiv::test {
namespace {

// Serves the player himself and the users in sight alike, so both give lines of the same form. The
// quotes round the names make an empty name visible as ''.
void describeUser(std::string& out, const CUser& user) {
    fmt::format_to(std::back_inserter(out), "user {} '{}' hero {} level {} vip {} guild '{}' group {}\n", user.userCode,
                   user.nickName, user.heroId, user.level, user.vipLevel, user.guildName, user.group);
}

void describeRecord(std::string& out, const PlayerRecord& own) {
    fmt::format_to(std::back_inserter(out),
                   "money {} {} {} {} {} +{} vip points {} bought {} {}\n"
                   "heroes {} selected {} fight level {} channels {} practice {}\n"
                   "seated {} map {} targets {} {} {} monster {} viewed {} '{}'\n",
                   own.energy, own.copper, own.spiritStones, own.prestige, own.channelCurrency, own.extraEnergy,
                   own.vipPoints, own.copperBoughtToday, own.energyBoughtToday, own.recruitedHeroCount,
                   own.selectedHeroId, own.totalFightLevel, own.channelLevels, own.practiceResult, own.seated,
                   own.mapId, own.targetNpc, own.targetHotspot, own.targetMap, own.attackedMonster, own.viewedUserCode,
                   own.viewedUserName);
    // The array holds pointers because a braced list of the maps themselves would copy both. The
    // player's heroes come first, then those of the user he is viewing.
    for (const auto* heroes : {&own.heroes, &own.viewedHeroes}) {
        for (const auto& [id, hero] : *heroes) {
            fmt::format_to(std::back_inserter(out), "hero {} state {} level {} exp {} position {} fight level {}\n", id,
                           static_cast<int>(hero.recruitState), hero.level, hero.exp, hero.position, hero.fightLevel);
        }
    }
}

void describeBelongings(std::string& out, CUserOwn& own) {
    CUserItemManager& items = own.items();
    // Count, capacity and contents are all written: exchanging one item for another leaves the
    // count as it was, but alters the joined list.
    fmt::format_to(std::back_inserter(out), "bag {} of {}: {}\nwarehouse {} of {}: {}\n", items.package.realCount(),
                   items.packageCapacity, fmt::join(items.package, " "), items.warehouse.realCount(),
                   items.warehouseCapacity, fmt::join(items.warehouse, " "));
    for (const auto& [id, task] : own.tasks().tasks) {
        fmt::format_to(std::back_inserter(out), "task {} accepted {} progress {}\n", id, task.accepted,
                       task.targetCount);
    }
    for (const auto& [code, friendInfo] : own.friends().friends()) {
        fmt::format_to(std::back_inserter(out), "friend {} '{}' relation {} level {} online {}\n", code,
                       friendInfo.nickname, static_cast<int>(friendInfo.relationType), friendInfo.level,
                       friendInfo.online);
    }
    for (const AlchemyTripod& stove : own.alchemy().ownStoves) {
        fmt::format_to(std::back_inserter(out), "stove {} level {} pill {} quality {} hero {}\n", stove.index,
                       stove.level, stove.pillType, stove.pillQuality, stove.heroId);
    }
    fmt::format_to(std::back_inserter(out), "arena rank {}\n", own.tournament().ownRank);
}

// The game time is part of the text, so two snapshots can be equal only when `getGameTime()`
// answers the same for both.
void describeManagers(std::string& out) {
    fmt::format_to(std::back_inserter(out), "guild job {} team list {} boss {} flower {} game time {}\n",
                   static_cast<int>(GuildManager::sharedManager().myJob), TeamManager::sharedManager().listReceived,
                   BossManager::sharedManager().hasBoss(), FlowerManager::sharedManager().pendingFlower,
                   TimeManager::sharedManager().getGameTime());
    for (const TeamHeroSlot& slot : TeamInstanceManager::sharedManager().heroSlots) {
        fmt::format_to(std::back_inserter(out), "team slot {}\n", slot.ownerCode);
    }
}

}  // namespace

std::string modelSnapshot() {
    std::string out;
    CUserOwn& own = player();
    describeUser(out, own);
    describeRecord(out, own);
    // Without a scene player the line is left out altogether, so his appearing or vanishing
    // changes the snapshot just as a move does.
    if (own.scenePlayer) {
        const Vec2 at = own.scenePlayer->position();
        fmt::format_to(std::back_inserter(out), "at {} {}\n", at.x, at.y);
    }
    describeBelongings(out, own);
    // These lines stand after the belongings, which keeps them apart from the player's own line at
    // the top.
    for (const auto& [code, user] : CUserManager::getInstance().users()) describeUser(out, user);
    describeManagers(out);
    return out;
}

}  // namespace qiv::test
