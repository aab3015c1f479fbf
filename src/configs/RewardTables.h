#pragma once

#include <array>
#include <optional>
#include <string>

#include "configs/ConfigTable.h"
#include "util/LocalTime.h"
#include "util/StringUtil.h"

namespace qiv {

/// One step of the gifts for time spent online.
struct ONLINE_GIFT_INFO {
    int step = 0;
    int seconds = 0;
    int draws = 0;
};

class OnlineGiftConfig final : public Table<OnlineGiftConfig> {
public:
    static constexpr TableFormat kFormat{.file = "data/OnlineGift_conf.csv", .leastFields = 3};

    const std::vector<ONLINE_GIFT_INFO>& rows() const { return rows_; }

private:
    void parseRow(const TableRow& row) override;

    std::vector<ONLINE_GIFT_INFO> rows_;
};

/// Whole days, the last one included.
struct ActivityPeriod {
    bool relative = false;  ///< Counted from 0, not on the server's clock.
    Seconds start = 0;
    Seconds end = 0;
};

struct ACTIVITY_INFO {
    int activityId = 0;
    std::string condition;
    ActivityPeriod period;
    int rewardItemId = 0;
    int rewardCount = 0;

    Seconds getStartTime() const { return period.start; }
    Seconds getEndTime() const { return period.end; }
    /// Why the activity is not running at `now`; empty while it is.
    std::string getTimeState(Seconds now) const;
};

struct ACTIVITYGROUP_INFO {
    int groupId = 0;
    int id = 0;
    std::string tabName;
    std::string title;
    std::string description;
    ActivityPeriod period;
    std::vector<ACTIVITY_INFO> activities;

    Seconds getStartTime() const { return period.start; }
    Seconds getEndTime() const { return period.end; }
};

/// A row that begins with a digit is a group; the rows under it are its activities.
class ActivityConfig final : public KeyedTable<ActivityConfig, ACTIVITYGROUP_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Activity_conf.csv", .leastFields = 11};

    const ACTIVITYGROUP_INFO* getGroupInfo(int id) const { return find(id); }
    const ACTIVITY_INFO* getActivityInfo(int groupId, int index) const;
    /// The number of groups.
    int getActivitySize() const { return static_cast<int>(rows_.size()); }
    /// The number under which the server keeps an activity's state.
    static constexpr int getSID(int groupId, int index) { return groupId << 8 | index; }

private:
    void parseRow(const TableRow& row) override;
    void parseGroup(const TableRow& row);

    std::optional<int> currentGroup_;
};

struct LOGIN_INFO {
    int day = 0;
    std::vector<ItemCountInfo> rewards;
    int cards = 0;
    std::vector<ItemChanceInfo> chanceItems;
};

class LoginConfig final : public KeyedTable<LoginConfig, LOGIN_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Login_conf.csv", .leastFields = 4};

    const LOGIN_INFO* getLoginInfo(int day) const { return find(day); }

private:
    void parseRow(const TableRow& row) override;
};

/// A prize of the lottery.
struct DRAW_INFO {
    int id = 0;
    std::string drawName;
    std::string drawText;
    std::vector<ItemCountInfo> rewards;
    int type = 0;
    int weight = 0;
};

class OnlinedrawConfig final : public KeyedTable<OnlinedrawConfig, DRAW_INFO> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Onlinedraw_conf.csv", .leastFields = 7, .sections = Sections::DigitRuns};

    const DRAW_INFO* getDrawInfo(int id) const { return find(id); }
    /// The ids of a type's prizes.
    std::span<const int> getDrawTypeInfo(int type) const { return lookUpList(idsByType_, type); }
    /// 0 outside 0 to 2.
    int getUpgradeDrawCost(int index) const;

private:
    void parseRow(const TableRow& row) override;

    std::map<int, std::vector<int>> idsByType_;
    std::array<int, 3> upgradeCosts_{};
};

struct CHECKIN_REWARD_INFO {
    int stepDay = 0;  ///< The days signed in a month that earn it.
    int itemId = 0;
    int count = 0;
};

class CheckinConfig final : public Table<CheckinConfig> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/checkin_conf.csv", .leastFields = 3, .sections = Sections::DigitRuns};

    std::span<const CHECKIN_REWARD_INFO> rewards() const { return rewards_; }
    const CHECKIN_REWARD_INFO* getCheckRewardInfo(int index) const { return lookUp(rewards_, index); }
    int getRewardCount() const { return static_cast<int>(rewards_.size()); }
    /// 0 outside the list.
    int getRewardStepDay(int index) const;

    /// What the first recharge earns.
    std::span<const ItemCountInfo> rechargeRewards() const { return rechargeRewards_; }

private:
    void parseRow(const TableRow& row) override;

    std::vector<CHECKIN_REWARD_INFO> rewards_;
    std::vector<ItemCountInfo> rechargeRewards_;
};

/// The privileges of a VIP level. Counts are for one day.
struct VIP_INFO {
    int level = 0;
    int needPoints = 0;
    int arenaBuyCount = 0;
    int copperDrugFastCd = 0;
    int expDrugFastCd = 0;
    int buyFireCount = 0;
    int tripodMaxLevel = 0;
    bool drugMaxQuality = false;
    int sealLevel = 0;  ///< Seals below this level can be bought without a seal item.
    int eliteResetCount = 0;
    bool composeBuyItem = false;
    int openModel = 0;  ///< The highest kind of practice.
    int buyCopperCount = 0;
    int buyEnergyCount = 0;
    bool batchBuyCopper = false;
    int sitdownTime = 0;  ///< In seconds.
    bool escortDirectMax = false;
    int resetFubenCount = 0;  ///< Paid resets of team instances.
};

/// A row's place in the file is its level.
class VIPConfig final : public Table<VIPConfig> {
public:
    static constexpr TableFormat kFormat{.file = "data/Vip_conf.csv", .leastFields = 18};

    const std::vector<VIP_INFO>& rows() const { return rows_; }
    const VIP_INFO* getVIP(int level) const { return lookUp(rows_, level); }

    /// The privileges that apply to a player, wherever the game asks for the current VIP row: those of the nearest
    /// level in the table (its last row for a level beyond it), or none when it is empty.
    const VIP_INFO& getCurrentVIP(int vipLevel) const;
    const VIP_INFO* getPrevVIP(int vipLevel) const { return getVIP(vipLevel - 1); }
    const VIP_INFO* getNextVIP(int vipLevel) const { return getVIP(vipLevel + 1); }

private:
    void parseRow(const TableRow& row) override;

    std::vector<VIP_INFO> rows_;
};

/// A band of arena ranks: its first rank earns `base`, and each one after it `step` less.
struct TOURNAMENT_AWARD {
    int rank = 0;
    int base = 0;
    int step = 0;
};

class TournamentConfig final : public Table<TournamentConfig> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Tournament_conf.csv", .leastFields = 2, .sections = Sections::AfterBrackets};

    /// 0 with fewer than two bands.
    int getRankAward(int rank) const;
    /// The price of clearing a cool-down: one for each minute begun.
    static int getFightCDCost(int seconds);

private:
    void parseRow(const TableRow& row) override;

    std::vector<TOURNAMENT_AWARD> awards_;
};

}  // namespace qiv
