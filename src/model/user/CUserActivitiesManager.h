#pragma once

#include "engine/Scope.h"
#include "protocol/Types.h"

#include <array>
#include <cstdint>
#include <map>

namespace qiv {

/// The recurring rewards: activities, online reward and lottery, check-in, daily cards.
/// Times are on the server clock, 0 meaning none.
class CUserActivitiesManager {
public:
    static constexpr int kDailyCardFlips = 10;

    /// The first-recharge reward is still on offer.
    bool firstRechargeOffered = false;

    std::int64_t onlineAwardEndTime = 0;
    int onlineAwardPending = 0;  ///< Not 0 while an online reward remains to be collected.
    std::array<int, 3> onlineAwardValues{};
    int drawsLeft = 0;
    int tubeLevel = 1;
    int lastDrawId = 0;

    int activityGroup = 0;  ///< The group whose values arrived last.

    std::array<std::uint8_t, 31> signedDays{};          ///< Day 1 first; 1 for signed.
    std::array<std::uint8_t, 10> checkinRewardState{};  ///< 1 for claimable.

    int cardFlipsUsed = 0;
    std::int64_t nextCardTime = 0;
    int loginDays = 0;
    std::array<int, 7> loginRewardState{};  ///< 1 for claimable, 2 for claimed.
    int cardResult = 0;
    std::array<Protocol_ItemCount, 3> cardRewards{};

    void initOnlineAwardCD(int seconds);
    /// Starts the wait for the next card from the server time of the last flip.
    void initLastCardDate(int lastFlipTime);
    void startSchedule();

    /// 0 for an activity without a value.
    int getActivityStateValue(int sid) const;
    int getActivityStateValue(int groupId, int activityId) const;
    void setActivityStateValue(int sid, int value);
    void clearActivityState();

    void requestDayRewardState() const;
    void requestGetDayReward(int rewardIndex) const;
    /// Offers the daily arena reward as a pop-up notice when the mask says that it is due.
    void setDayRewardInfo(int rewardMask, int arenaRank) const;

    void clear();

private:
    void onUpdateTime();

    std::map<int, int> activityValues_;
    Scope scope_;
};

}  // namespace qiv
