#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

#include "devserver/features/Users.h"

namespace qiv::devserver {

/// The one gift code that this server accepts, once for each player.
inline constexpr std::string_view kSampleGiftCode = "WILLOW2026";
inline constexpr std::array kSampleGift{std::pair{moneyItem(MoneyType::Copper), 5000},
                                        std::pair{moneyItem(MoneyType::SpiritStones), 50}};

/// The days in a row on which the player has logged in, and the day's cards.
struct LoginStreak {
    int days = 0;
    int lastDay = 0;  ///< Days since 1970 of the last login.
    int cardsUsed = 0;
    std::int32_t lastCardTime = 0;
    std::array<bool, 3> collected{};  ///< The rewards for 2, 4 and 7 days.
};

inline constexpr std::array kStreakDays{2, 4, 7};
inline constexpr int kDailyCards = 10;
inline constexpr std::int32_t kCardInterval = 600;
enum class CardResult : std::uint8_t { Turned = 0, NoneLeft = 1, TooSoon = 2, NoSuchCard = 4 };

/// The online reward of the day, the draws that it has earned and the tube that they are drawn from.
struct FortuneTube {
    int giftsCollected = 0;    ///< Rows of the online gifts collected today.
    std::int32_t giftDue = 0;  ///< When the next one may be collected; 0 once all are.
    int draws = 0;
    int level = 1;  ///< 1 to 3.
};
enum class DrawResult : std::uint8_t { Drawn = 0, NoneLeft = 1 };
enum class UpgradeResult : std::uint8_t { Upgraded = 0, TooFewStones = 1, Finest = 2 };
enum class OnlineRewardResult : std::uint8_t { Collected = 0, NotDue = 1, AllCollected = 2 };

/// What the player has collected of the activities, by `ActivityConfig::getSID`: an activity that is running and
/// not here can be collected once.
struct ActivityRewards {
    std::map<int, int> collected;
};

}  // namespace qiv::devserver
