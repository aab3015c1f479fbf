/*
 * Turns the rows of the reward tables into records and answers lookups on them. Rows arrive one at
 * a time, and what a row means can depend on those before it: the activity table remembers the
 * group it is in, while the draw, check-in and tournament tables look at section(). Several
 * lookups go by a row's place rather than by a number read from it, so the order of the file
 * matters.
 */
#include "configs/RewardTables.h"

#include <algorithm>
#include <cmath>

#include "configs/TableRow.h"
#include "util/I18N.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

// Groups and activities share columns 3 to 5. Both forms give the start of a day, so the end moves
// on by one day to take in the last: relative days 0 to 2 start at 0 and end after three full
// days.
ActivityPeriod readPeriod(const TableRow& row) {
    const bool relative = row.flag(3);
    const auto dayBegins = [&](std::size_t column) {
        return relative ? Seconds{row.integer(column)} * kSecondsPerDay : localMidnight(row.text(column));
    };
    return {.relative = relative, .start = dayBegins(4), .end = dayBegins(5) + kSecondsPerDay};
}

}  // namespace

void OnlineGiftConfig::parseRow(const TableRow& row) {
    rows_.push_back({row.integer(0), row.integer(1), row.integer(2)});
}

// Both bounds count as running. For a relative period, `now` must be counted from the same 0 as
// the period.
std::string ACTIVITY_INFO::getTimeState(Seconds now) const {
    if (now < period.start) return tr("ACTIVITY_NOTSTART");
    return now > period.end ? tr("ACTIVITY_EXPIRED") : std::string();
}

void ActivityConfig::parseRow(const TableRow& row) {
    if (row.beginsWithDigit()) return parseGroup(row);
    // Skips activities that stand before the first group or under a dropped one.
    if (!currentGroup_) return;
    // The id was stored before currentGroup_ was set, so the subscript finds an existing group.
    rows_[*currentGroup_].activities.push_back({.activityId = row.integer(1),
                                                .condition = row.text(2),
                                                .period = readPeriod(row),
                                                .rewardItemId = row.integer(6),
                                                .rewardCount = row.integer(7)});
}

void ActivityConfig::parseGroup(const TableRow& row) {
    // Pads missing texts with empty ones, so that the three subscripts below exist.
    std::vector<std::string> texts = row.texts(2);
    texts.resize(3);
    const ACTIVITYGROUP_INFO group{.groupId = row.integer(0),
                                   .id = row.integer(1),
                                   .tabName = texts[0],
                                   .title = texts[1],
                                   .description = texts[2],
                                   .period = readPeriod(row),
                                   .activities = {}};
    // A repeated group is dropped together with its activities.
    currentGroup_ = store(rows_, group.groupId, group) ? std::optional(group.groupId) : std::nullopt;
}

// `index` is the activity's place under its group, from 0, not its activityId.
const ACTIVITY_INFO* ActivityConfig::getActivityInfo(int groupId, int index) const {
    const ACTIVITYGROUP_INFO* group = find(groupId);
    return group ? lookUp(group->activities, index) : nullptr;
}

void LoginConfig::parseRow(const TableRow& row) {
    const int day = row.integer(0);
    store(rows_, day,
          {.day = day,
           .rewards = row.items(1),
           .cards = row.integer(2),
           .chanceItems = StringUtil::toItemChance(row.text(3))});
}

void OnlinedrawConfig::parseRow(const TableRow& row) {
    constexpr int kPrizes = 1;
    constexpr int kUpgradeCosts = 3;
    const int id = row.integer(0);
    if (section() == kPrizes) {
        const DRAW_INFO prize{.id = id,
                              .drawName = row.text(1),
                              .drawText = row.text(2),
                              .rewards = row.items(3),
                              .type = row.integer(4),
                              .weight = row.integer(5)};
        store(rows_, id, prize);
        idsByType_[prize.type].push_back(id);
    } else if (section() == kUpgradeCosts && id >= 1 && id <= std::ssize(upgradeCosts_)) {
        // Ids count from 1 and the array from 0: the row with id 2 fills the cost that
        // getUpgradeDrawCost(1) returns.
        upgradeCosts_[static_cast<std::size_t>(id - 1)] = row.integer(1);
    }
}

int OnlinedrawConfig::getUpgradeDrawCost(int index) const {
    return index >= 0 && index < std::ssize(upgradeCosts_) ? upgradeCosts_[static_cast<std::size_t>(index)] : 0;
}

void CheckinConfig::parseRow(const TableRow& row) {
    constexpr int kCheckinRewards = 1;
    constexpr int kRechargeRewards = 2;
    if (section() == kCheckinRewards) {
        rewards_.push_back({.stepDay = row.integer(0), .itemId = row.integer(1), .count = row.integer(2)});
    } else if (section() == kRechargeRewards) {
        rechargeRewards_.push_back({.id = row.integer(1), .count = row.integer(2)});
    }
}

int CheckinConfig::getRewardStepDay(int index) const {
    const CHECKIN_REWARD_INFO* reward = getCheckRewardInfo(index);
    return reward ? reward->stepDay : 0;
}

// Column 0 doesn't decide where a row lands, so the file has to list the levels upwards from 0
// without gaps. Rows with a negative level are left out and shift nothing.
void VIPConfig::parseRow(const TableRow& row) {
    if (row.integer(0) < 0) return;
    rows_.push_back({.level = row.integer(0),
                     .needPoints = row.integer(1),
                     .arenaBuyCount = row.integer(2),
                     .copperDrugFastCd = row.integer(3),
                     .expDrugFastCd = row.integer(4),
                     .buyFireCount = row.integer(5),
                     .tripodMaxLevel = row.integer(6),
                     .drugMaxQuality = row.flag(7),
                     .sealLevel = row.integer(8),
                     .eliteResetCount = row.integer(9),
                     .composeBuyItem = row.flag(10),
                     .openModel = row.integer(11),
                     .buyCopperCount = row.integer(12),
                     .buyEnergyCount = row.integer(13),
                     .batchBuyCopper = row.flag(14),
                     .sitdownTime = multiplyAdd(row.integer(15), kSecondsPerHour),
                     .escortDirectMax = row.flag(16),
                     .resetFubenCount = row.integer(17)});
}

const VIP_INFO& VIPConfig::getCurrentVIP(int vipLevel) const {
    static constexpr VIP_INFO kNoPrivileges;
    // With no rows the upper bound below would be -1, under the lower one, which std::clamp
    // doesn't allow. The default is static because a reference to it is returned.
    if (rows_.empty()) return kNoPrivileges;
    return *getVIP(std::clamp(vipLevel, 0, static_cast<int>(rows_.size()) - 1));
}

void TournamentConfig::parseRow(const TableRow& row) {
    constexpr int kAwards = 2;
    if (section() != kAwards || row.text(0).empty()) return;
    const auto [base, step] = row.numbers<2>(1, ":");
    awards_.push_back({.rank = row.integer(0), .base = base, .step = step});
}

int TournamentConfig::getRankAward(int rank) const {
    if (awards_.size() < 2) return 0;
    // Needs bands in rising order of rank. The search starts at the second band, so std::prev has
    // an element to step back to; when no later band begins above `rank`, the last one applies.
    const auto nextBand = std::find_if(awards_.begin() + 1, awards_.end(),
                                       [&](const TOURNAMENT_AWARD& band) { return band.rank > rank; });
    const TOURNAMENT_AWARD& band = *std::prev(nextBand);
    // The distance is zero or negative within a band, so it lowers the base. With bands 1 (100:5)
    // and 11 (50:2), rank 3 earns (1 - 3) * 5 + 100 = 90 and rank 12 earns 48. The subtraction is
    // done in 64 bits so that it can't overflow.
    return multiplyAdd(std::int64_t{band.rank} - rank, band.step, band.base);
}

int TournamentConfig::getFightCDCost(int seconds) {
    // Integer division would drop the begun minute before ceil sees it: 61 seconds cost 2, 60 cost
    // 1 and 0 cost nothing.
    return saturate(std::ceil(static_cast<float>(seconds) / kSecondsPerMinute));
}

}  // namespace qiv
