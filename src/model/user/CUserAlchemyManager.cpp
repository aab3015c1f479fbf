/*
 * Tracks the player's fire and furnaces next to those of a visited friend, and moves the
 * countdowns on locally once startSchedule has run. Spending fire may start a refill countdown;
 * each expiry adds one fire and starts the next until the limit is reached. Changes to the fire
 * post ALCHEMY_STATE_CHANGE, while ripened pills post DRAG_SPARK_CHANGE.
 */
#include "model/user/CUserAlchemyManager.h"

#include "configs/ConfigCenter.h"
#include "model/Countdown.h"
#include "model/user/CUserOwn.h"
#include "util/Notes.h"

#include <algorithm>

namespace qiv {
namespace {

bool isPillType(int type) {
    return type == AlchemyTripod::kCoinPill || type == AlchemyTripod::kExpPill;
}

AlchemyTripod* stoveAt(CUserAlchemyManager::Stoves& stoves, int index) {
    // Both bounds are checked here, so ownStove and viewedStove can take any index.
    return index >= 0 && index < std::ssize(stoves) ? &stoves[index] : nullptr;
}

}  // namespace

CUserAlchemyManager::CUserAlchemyManager() {
    // clear assigns a newly constructed manager, which runs this again and so keeps the furnaces
    // numbered.
    for (int index = 0; index < kStoveCount; ++index) ownStoves[index].index = viewedStoves[index].index = index;
}

int CUserAlchemyManager::pillQuality(int pillType) const {
    // The types index an array of two after subtracting 1, so they have to be 1 and 2.
    return isPillType(pillType) ? pillQualities_[pillType - 1] : 0;
}

bool CUserAlchemyManager::setPillQuality(int pillType, int quality) {
    if (!isPillType(pillType)) return false;
    pillQualities_[pillType - 1] = quality;
    return true;
}

AlchemyTripod* CUserAlchemyManager::ownStove(int index) {
    return stoveAt(ownStoves, index);
}

AlchemyTripod* CUserAlchemyManager::viewedStove(int index) {
    return stoveAt(viewedStoves, index);
}

CUserAlchemyManager::Stoves& CUserAlchemyManager::shownStoves() {
    return isSelf() ? ownStoves : viewedStoves;
}

bool CUserAlchemyManager::isSelf() const {
    return viewedUserCode == player().userCode;
}

int CUserAlchemyManager::getEmptyCount() const {
    // A level above 0 marks an open furnace.
    return static_cast<int>(std::ranges::count_if(
        ownStoves, [](const auto& stove) { return stove.level > 0 && stove.pillType == AlchemyTripod::kNoPill; }));
}

int CUserAlchemyManager::getGainCount() const {
    return static_cast<int>(std::ranges::count_if(ownStoves, [](const auto& stove) {
        // A furnace that holds a pill and has no end time left is ready; one still burning is in
        // neither this count nor getEmptyCount.
        return stove.level > 0 && stove.pillType != AlchemyTripod::kNoPill && stove.pillEnd == 0;
    }));
}

void CUserAlchemyManager::initFireCD(int seconds) {
    fireRefillEnd = countdownEnd(seconds);
}

void CUserAlchemyManager::useFireCount(int spent) {
    // Below the limit a refill is already under way.
    if (fireCount >= tables().alchemy.settings().maxFire) initFireCD(tables().alchemy.settings().fireRefillSeconds);
    // The limit is compared with the old count above, so this has to come after it. With a limit
    // of 10, spending 3 of 10 starts the countdown and leaves 7; spending 2 more lets that
    // countdown run on.
    fireCount = std::max(fireCount - spent, 0);
    post(note::ALCHEMY_STATE_CHANGE);
}

void CUserAlchemyManager::startSchedule() {
    scope_.schedule("countdowns", 1, [this] { onUpdateTime(); });
}

void CUserAlchemyManager::updateAlchemySchedule() const {
    post(note::DRAG_SPARK_CHANGE);
}

void CUserAlchemyManager::onUpdateTime() {
    if (expireCountdown(fireRefillEnd)) refillFire();

    bool pillReady = false;
    // The |= calls checkTime on every furnace; a short-circuiting || would skip those after the
    // first ready one.
    for (AlchemyTripod& stove : ownStoves) pillReady |= stove.checkTime();
    if (pillReady) updateAlchemySchedule();
}

void CUserAlchemyManager::refillFire() {
    const auto& table = tables().alchemy.settings();
    fireCount = std::min(fireCount + 1, table.maxFire);
    // With a limit of 10, going from 8 to 9 starts another countdown, going from 9 to 10 does not.
    if (fireCount < table.maxFire) initFireCD(table.fireRefillSeconds);
    post(note::ALCHEMY_STATE_CHANGE);
}

void CUserAlchemyManager::dayReset() {
    fireBought = 0;
    refreshCount = 0;
    addWoodLeft = tables().alchemy.settings().addWoodLimit;
    stealsLeft = tables().alchemy.settings().stealLimit;
    post(note::ALCHEMY_STATE_CHANGE);
}

void CUserAlchemyManager::clear() {
    *this = {};
}

}  // namespace qiv
