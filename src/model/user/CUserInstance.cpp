/*
 * Opens the instance windows, asks the server for fights and runs automatic fighting on a timer.
 * `setAutoFighting` starts the timer and sets the first due time; `onUpdateTime` checks that time
 * at each tick, requests the floor that `nextAutoFloor` picks, and stops itself when
 * `autoRemaining` has come down to 0. `autoInstanceId`, `autoFloors` and `autoRemaining` must be
 * filled in before the start. The floor states live in a map of their own, where
 * `updateFloorState` keeps the best stars and `dayReset` can open the floors again.
 */
#include "model/user/CUserInstance.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "model/actors/ScenePlayer.h"
#include "model/user/CUserOwn.h"
#include "network/requests/InstanceRequests.h"
#include "protocol/InstanceMessages.h"
#include "services/Hints.h"
#include "services/TimeManager.h"
#include "ui/CDialogManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// An id that the table lacks counts as not elite.
bool isElite(int instanceId) {
    const INSTANCE_INFO* row = tables().instance.getInstance(instanceId);
    return row && row->isElite();
}

Seconds timeOfNextFight() {
    return TimeManager::sharedManager().getGameTime() + CUserInstance::kAutoFightSeconds;
}

}  // namespace

void CUserInstance::openMainInstance(int id) const {
    if (autoFighting) return openAutoFightWindow();
    CMessageHandlerCollection::CG_INSTANCE_INFO_Generator(gameChannel(), id);
    CDialogManager::getInstance().openDialog(DialogTypeId::Instance);
}

void CUserInstance::openEliteInstance() const {
    if (autoFighting) return openAutoFightWindow();
    CDialogManager::getInstance().openDialog(DialogTypeId::EliteInstance);
}

void CUserInstance::openAutoFightWindow() const {
    const INSTANCE_INFO* row = tables().instance.getInstance(autoInstanceId);
    if (!row) return;
    CDialogManager::getInstance().openDialog(row->isElite() ? DialogTypeId::EliteOnhook : DialogTypeId::FuBenOnhook);
}

void CUserInstance::fightInstance(int floor) const {
    CMessageHandlerCollection::CG_INSTANCE_FIGHT_Generator(gameChannel(), instanceId, floor, false, false);
    CDialogManager::getInstance().closeAll();
}

void CUserInstance::findPathToInstance(int id) const {
    // The download check comes first, and when it holds, the automatic-fight hint is not shown.
    if (CDialogManager::getInstance().checkDownload() || checkAutoFightStateLimit()) return;
    if (isElite(id)) return openEliteInstance();
    const HOTSPOT_INFO* entrance = tables().hotspot.getSpotInfoByInstance(id);
    if (entrance && player().scenePlayer) player().scenePlayer->findPathTo(entrance->id);
}

bool CUserInstance::checkAutoFightStateLimit() const {
    if (autoFighting) showHint("ERROR_INSTANCE_AUTOFIGHTING");
    return autoFighting;
}

void CUserInstance::setAutoFighting(bool on) {
    autoFighting = on;
    nextAutoFightTime = on ? timeOfNextFight() : 0;
    // Drops the timer of an earlier start, so that starting twice does not leave two timers asking
    // for fights.
    scope_.unscheduleAll();
    if (on) scope_.schedule("autoFight", 1, [this] { onUpdateTime(); });
    post(note::AUTO_FIGHT_STATE_UPDATE);
}

void CUserInstance::onUpdateTime() {
    // Also ends a start without floors: `nextAutoFloor` reads the front, or an index clamped to
    // the last floor, and both need at least one.
    if (nextAutoFightTime <= 0 || autoFloors.empty()) return setAutoFighting(false);
    if (TimeManager::sharedManager().getTimeLeft(nextAutoFightTime) > 0) return;

    // The floor is picked before `autoRemaining` drops, as `nextAutoFloor` counts from it.
    CMessageHandlerCollection::CG_INSTANCE_FIGHT_Generator(gameChannel(), autoInstanceId, nextAutoFloor(), true, false);
    autoRemaining = std::max(autoRemaining - 1, 0);
    if (autoRemaining > 0) {
        nextAutoFightTime = timeOfNextFight();
        return;
    }
    setAutoFighting(false);
    showHint("INSTANCE_AUTOFIGHT_FINISH");
}

int CUserInstance::nextAutoFloor() const {
    if (!isElite(autoInstanceId)) return autoFloors.front();
    // Counted from the end, so that the last fight falls on the last floor.
    const int floorCount = static_cast<int>(autoFloors.size());
    // With floors {3, 5, 8}, 3 remaining gives index 0 and 1 remaining gives index 2. With 5
    // remaining the index would be -2, which the clamp turns into 0, so surplus fights repeat the
    // first floor.
    return autoFloors[std::clamp(floorCount - autoRemaining, 0, floorCount - 1)];
}

void CUserInstance::addInstanceResult(const InstanceFightResultPush& result) {
    std::string experience = tr("INSTANCE_AUTOFIGHT_EXP");
    for (const Protocol_HeroExp& gain : result.heroes) {
        // A hero whom the player does not have is left out of the text.
        if (const CUserHero* hero = player().getHero(gain.heroId)) {
            experience += formatText("%s +%d ", hero->getName_UTF8(), gain.exp);
        }
    }
    std::vector<ItemCountInfo> drops;
    for (const Protocol_ItemCount& drop : result.items) drops.push_back({drop.itemId, drop.count});
    autoResults.push_back({experience, tr("INSTANCE_AUTOFIGHT_DROP_ITEM") + tables().item.getItemNameList(drops, ",")});
}

UserInstanceFloor& CUserInstance::getFloor(int floor) {
    return floors.try_emplace(floor, UserInstanceFloor{floor}).first->second;
}

void CUserInstance::updateFloorState(int floor, int stars, bool canFight) {
    UserInstanceFloor& state = getFloor(floor);
    state.bestStars = std::max(state.bestStars, stars);
    state.canFight = canFight;
}

std::vector<int> CUserInstance::getEliteCanFightFloors() const {
    std::vector<int> open;
    for (const auto& [floor, state] : floors) {
        if (state.bestStars > 0 && state.canFight) open.push_back(floor);
    }
    return open;
}

void CUserInstance::resetEliteCanFightState() {
    for (auto& [floor, state] : floors) state.canFight = true;
}

void CUserInstance::dayReset() {
    if (isElite(instanceId)) resetEliteCanFightState();
    eliteResetsUsed = 0;
}

void CUserInstance::clear() {
    // Assigns the base part alone. `scope_` is not in the record, so its timer has to be stopped
    // separately.
    static_cast<InstanceRecord&>(*this) = {};
    scope_.unscheduleAll();
}

}  // namespace qiv
