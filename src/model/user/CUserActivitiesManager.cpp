/*
 * Keeps the state of the recurring rewards and watches two end times, one for the online reward
 * and one for the next card. startSchedule runs a check each second, which posts a note when a
 * countdown expires. Activity values are stored by sid alone; a group and activity pair is first
 * translated to its sid.
 */
#include "model/user/CUserActivitiesManager.h"

#include "configs/ConfigCenter.h"
#include "model/Countdown.h"
#include "model/manager/ChatManager.h"
#include "model/manager/NewbieManager.h"
#include "network/requests/ActivityRequests.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Seconds kCardInterval = 600;
// Serves both as the mask bit and as the number in the notice key and the claim command.
constexpr int kArenaRewardBit = 1;

}  // namespace

void CUserActivitiesManager::initOnlineAwardCD(int seconds) {
    onlineAwardEndTime = countdownEnd(seconds);
}

void CUserActivitiesManager::initLastCardDate(int lastFlipTime) {
    // cardFlipsUsed has to be up to date before this call. With 3 flips used and a last flip at
    // 1000, the next card comes at 1600; with 10 used, or no flip yet, there is no wait.
    nextCardTime = lastFlipTime != 0 && cardFlipsUsed < kDailyCardFlips ? lastFlipTime + kCardInterval : 0;
}

void CUserActivitiesManager::startSchedule() {
    scope_.schedule("countdowns", 1, [this] { onUpdateTime(); });
}

void CUserActivitiesManager::onUpdateTime() {
    if (expireCountdown(onlineAwardEndTime)) post(note::ONLINE_SPARK_CHANGE);
    if (expireCountdown(nextCardTime)) post(note::EACHDAY_SPARK_CHANGE);
}

int CUserActivitiesManager::getActivityStateValue(int sid) const {
    // Looking up with find keeps a read from adding an entry.
    const auto found = activityValues_.find(sid);
    return found == activityValues_.end() ? 0 : found->second;
}

int CUserActivitiesManager::getActivityStateValue(int groupId, int activityId) const {
    return getActivityStateValue(tables().activity.getSID(groupId, activityId));
}

void CUserActivitiesManager::setActivityStateValue(int sid, int value) {
    activityValues_[sid] = value;
}

void CUserActivitiesManager::clearActivityState() {
    activityValues_.clear();
}

void CUserActivitiesManager::requestDayRewardState() const {
    CMessageHandlerCollection::CG_ACTIVITY_DAY_REWARD_INFO_Generator(gameChannel());
}

void CUserActivitiesManager::requestGetDayReward(int rewardIndex) const {
    CMessageHandlerCollection::CG_ACTIVITY_GET_DAY_REWARD_Generator(gameChannel(), rewardIndex);
}

void CUserActivitiesManager::setDayRewardInfo(int rewardMask, int arenaRank) const {
    // A mask of 3 contains the bit and goes on, a mask of 2 does not.
    if (!(rewardMask & kArenaRewardBit) || !NewbieManager::sharedManager().uiIsActive(GuideUiId::Arena)) return;
    ChatManager::sharedManager().pushPopupNotify(
        PopupKind::Reward, formatText("dayReward_%d", kArenaRewardBit),
        tr("ARENA_RANK_AWARD", arenaRank, tables().tournament.getRankAward(arenaRank)),
        PopupCommand::write(PopupCommand::Action::ClaimDayReward, kArenaRewardBit));
}

void CUserActivitiesManager::clear() {
    *this = {};
}

}  // namespace qiv
