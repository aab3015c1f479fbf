/*
 * Keeps the team's formation, the reset counters and the finished floors, and decides from them
 * whether a request goes to the server or the player gets a hint. The way into a floor runs from
 * findInstancePath through gotoInstanceCheck to checkInstanceAllowEnter, which takes the members
 * from TeamManager and the required level from the tables. The finish masks must be stored
 * beforehand, because a member without one counts as not having finished. Swapping places and
 * colouring heroes both post TEAMINSTANCE_HERO_UPDATE.
 */
#include "model/manager/TeamInstanceManager.h"

#include "configs/ConfigCenter.h"
#include "engine/Singleton.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/TeamRequests.h"
#include "services/Hints.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/Saturate.h"

#include <algorithm>
#include <vector>

namespace qiv {
namespace {

constexpr int kResetPriceStep = 25;
// Larger than kApproachDistance, so that a player who has walked up to the monster is within range
// at the next attempt.
constexpr float kAttackRange = 100;
constexpr float kApproachDistance = 50;
constexpr int kFloorsInMask = 32;
constexpr std::array<std::uint32_t, TeamInfo::kSize> kOwnerColors{0x2A8BDD, 0x58CE98, 0xB4CE58};

}  // namespace

TeamInstanceManager& TeamInstanceManager::sharedManager() {
    return singleton<TeamInstanceManager>();
}

void TeamInstanceManager::requestReset(int instanceId, int floor) const {
    const TEAMINSTANCE_INFO* row = tables().teamInstance.getInstance(instanceId, floor);
    if (!row) return;
    // Captures the ids by value, as the player may confirm after this method has returned.
    const auto reset = [instanceId, floor] {
        CMessageHandlerCollection::CG_TEAM_INSTANCE_RESET_Generator(gameChannel(), instanceId, floor);
    };
    if (freeResetsLeft > 0) return confirmThen(tr("TEAM_INSTANCE_RESET", row->name), reset);

    // A VIP level the table does not list allows no paid reset, as the lobby's count of them shows.
    const VIP_INFO* vip = tables().vip.getVIP(player().vipLevel);
    if (!vip || paidResetsUsed >= vip->resetFubenCount) return showHint("ERROR_TEAM_RESETINSTANCE0");
    // The price grows by one step with each paid reset: 25 when none is used, 100 when three are.
    const int price = multiplyAdd(paidResetsUsed, kResetPriceStep, kResetPriceStep);
    confirmThen(tr("TEAM_INSTANCE_CASHRESET", price, row->name), reset);
}

void TeamInstanceManager::fightMonster(std::int64_t monsterCode) const {
    if (!TeamManager::sharedManager().isLeader()) return showHint("ERROR_TEAM_ENTERINSTANCE1");
    CUserOwn& own = player();
    const CUser* monster = CUserManager::getInstance().findUser(monsterCode);
    if (!monster || !monster->scenePlayer || !own.scenePlayer) return;

    // Cleared before the branch, so that neither the fight nor the walk leaves an older target
    // set.
    own.targetNpc = own.targetHotspot = 0;
    const Vec2 lair = monster->scenePlayer->position();
    if (own.scenePlayer->position().distanceTo(lair) < kAttackRange) {
        CMessageHandlerCollection::CG_TEAM_INSTANCE_FIGHT_Generator(gameChannel());
        return;
    }
    // Remembered only for the walk; the direct request above names no monster.
    own.attackedMonster = monsterCode;
    own.scenePlayer->moveToTargetPlayerSide(lair, kApproachDistance);
}

bool TeamInstanceManager::gotoInstanceCheck(int instanceId, int floor) const {
    const TeamManager& teams = TeamManager::sharedManager();
    const TeamInfo* team = teams.getMyTeam();

    // A player without a team is told what a lone one is, rather than nothing.
    std::string reason;
    if (!team || team->getMemberCount() <= 1) {
        showHint("ERROR_TEAM_ENTERINSTANCE0");
    } else if (!teams.isLeader()) {
        showHint("ERROR_TEAM_ENTERINSTANCE1");
    } else if (!checkInstanceAllowEnter(instanceId, floor, reason)) {
        // The general hint comes first, and the reason follows if there is one. It stays empty
        // when the table has no such floor.
        showHint("ERROR_TEAM_ENTERINSTANCE2");
        if (!reason.empty()) TextHintManager::sharedManager().pushText(reason);
    } else {
        return true;
    }
    return false;
}

bool TeamInstanceManager::checkInstanceAllowEnter(int instanceId, int floor, std::string& reason) const {
    const TEAMINSTANCE_INFO* row = tables().teamInstance.getInstance(instanceId, floor);
    const TeamInfo* team = TeamManager::sharedManager().getMyTeam();
    if (!row || !team) return false;

    for (const TeamMember& member : team->members) {
        // An empty place has level 0 and would otherwise fail the level check, barring a team of
        // two.
        if (member.userCode <= 0) continue;
        if (member.level < row->level) {
            reason = tr("TEAM_ENTER_LEVEL", member.nickName, row->level);
            return false;
        }
        // Level is tested before completion and members in order of place, so `reason` tells of
        // the first obstacle met.
        if (checkInstanceFinishState(member.userCode, instanceId, floor)) {
            reason = tr("TEAM_ENTER_FINISH", member.nickName);
            return false;
        }
    }
    return true;
}

void TeamInstanceManager::findInstancePath(int instanceId, int floor) const {
    // Testing for the leader first keeps this silent for everyone else, where gotoInstanceCheck
    // would show a hint.
    if (!TeamManager::sharedManager().isLeader() || !gotoInstanceCheck(instanceId, floor)) return;
    const TEAMINSTANCE_INFO* row = tables().teamInstance.getInstance(instanceId, floor);
    if (row && player().scenePlayer) {
        player().scenePlayer->findPathTo(tables().hotspot.getEnterDoorHotspotID(row->mapId));
    }
}

bool TeamInstanceManager::checkInstanceFinishState(std::int64_t userCode, int instanceId, int floor) const {
    const auto found = finishedFloors_.find({userCode, instanceId});
    // The range is tested before the shift, since shifting a 32-bit value by 32 or more is
    // undefined. A mask of 5 has bits 0 and 2 set, so floors 0 and 2 are finished and floor 1 is
    // not.
    return found != finishedFloors_.end() && floor >= 0 && floor < kFloorsInMask && (found->second >> floor & 1);
}

void TeamInstanceManager::updateFinishState(std::int64_t userCode, int instanceId, std::uint32_t floorMask) {
    // Replaces the whole mask, so a floor missing from the new one counts as unfinished again.
    finishedFloors_[{userCode, instanceId}] = floorMask;
}

void TeamInstanceManager::clearFinishState() {
    finishedFloors_.clear();
}

void TeamInstanceManager::finishSwapHeroPos(std::uint8_t first, std::uint8_t second) {
    if (first >= kSlotCount || second >= kSlotCount) return;
    // Whole slots change places, so owner, level and colour move along with the hero.
    std::swap(heroSlots[first], heroSlots[second]);
    post(note::TEAMINSTANCE_HERO_UPDATE);
}

void TeamInstanceManager::updateHeroColor() {
    std::vector<std::int64_t> owners;
    for (TeamHeroSlot& slot : heroSlots) {
        if (slot.ownerCode == 0) continue;
        // Colours go by the order in which owners first appear. For owners 7, 0, 9, 7 the list
        // becomes 7, 9: both heroes of 7 get the first colour and that of 9 the second. For a new
        // owner `place` equals the old size, which is its index once pushed. An owner beyond the
        // last colour keeps the one the slot had.
        const auto place = static_cast<std::size_t>(std::ranges::find(owners, slot.ownerCode) - owners.begin());
        if (place == owners.size()) owners.push_back(slot.ownerCode);
        if (place < kOwnerColors.size()) slot.color = kOwnerColors[place];
    }
    post(note::TEAMINSTANCE_HERO_UPDATE);
}

int TeamInstanceManager::getMySelectedHeroId() const {
    for (const TeamHeroSlot& slot : heroSlots) {
        if (slot.ownerCode != player().userCode) continue;
        // The main hero is passed over, and so is an id that the player has no hero for.
        if (const CUserHero* hero = player().getHero(slot.heroId); hero && !hero->isMain) return slot.heroId;
    }
    return 0;
}

void TeamInstanceManager::clear() {
    *this = {};
}

}  // namespace qiv
