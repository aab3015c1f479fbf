#include "devserver/features/Activities.h"

#include <chrono>

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Items.h"
#include "protocol/ActivityMessages.h"
#include "util/LocalTime.h"

namespace qiv::devserver {
namespace {

/// Seconds by which a request for the online reward may come early, as the client's clock follows ours only roughly.
constexpr std::int32_t kOnlineRewardSlack = 2;

std::span<const ONLINE_GIFT_INFO> onlineGifts() {
    return tables().onlineGift.rows();
}

/// The client starts its countdowns on this message, so every login needs one.
void sendOnlineState(Account& account) {
    const FortuneTube& tube = account.state<FortuneTube>();
    const bool pending = tube.giftDue != 0;
    account.send(ActivityOnlineUpdatePush{.onlineAwardSeconds = pending ? std::max(tube.giftDue - World::now(), 0) : 0,
                                          .onlineAwardPending = pending,
                                          .drawsLeft = tube.draws,
                                          .tubeLevel = tube.level});
}

/// Time online counts from the login: the next gift of the day is due that long after it.
void startOnlineGift(Account& account) {
    FortuneTube& tube = account.state<FortuneTube>();
    const auto gifts = onlineGifts();
    const auto next = static_cast<std::size_t>(tube.giftsCollected);
    tube.giftDue = next < gifts.size() ? World::now() + gifts[next].seconds : 0;
}

void loginOnline(Account& account) {
    startOnlineGift(account);
    sendOnlineState(account);
}

void newOnlineDay(Account& account) {
    account.state<FortuneTube>().giftsCollected = 0;
    startOnlineGift(account);
    sendOnlineState(account);
}

void collectOnlineReward(Account& account, const ActivityGetOnlineRewardRequest& /*request*/) {
    FortuneTube& tube = account.state<FortuneTube>();
    const auto gifts = onlineGifts();
    auto result = OnlineRewardResult::Collected;
    if (tube.giftDue == 0 || static_cast<std::size_t>(tube.giftsCollected) >= gifts.size()) {
        result = OnlineRewardResult::AllCollected;
    } else if (World::now() + kOnlineRewardSlack < tube.giftDue) {
        result = OnlineRewardResult::NotDue;
    } else {
        tube.draws += gifts[static_cast<std::size_t>(tube.giftsCollected++)].draws;
        startOnlineGift(account);
    }
    account.send(ActivityGetOnlineRewardReply{static_cast<std::uint8_t>(result)});
    if (result == OnlineRewardResult::Collected) sendOnlineState(account);
}

/// A stick of the tube's level, by the weights of the table.
int drawStick(World& world, int level) {
    const OnlinedrawConfig& draws = tables().onlinedraw;
    int total = 0;
    for (const int id : draws.getDrawTypeInfo(level)) total += std::max(draws.getDrawInfo(id)->weight, 0);
    int roll = world.random(1, std::max(total, 1));
    for (const int id : draws.getDrawTypeInfo(level)) {
        if ((roll -= std::max(draws.getDrawInfo(id)->weight, 0)) <= 0) return id;
    }
    return 0;
}

void drawLots(Account& account, const DrawLotsRequest& /*request*/) {
    FortuneTube& tube = account.state<FortuneTube>();
    const int stick = tube.draws > 0 ? drawStick(account.world, tube.level) : 0;
    if (stick == 0) return account.send(DrawLotsReply{.result = static_cast<std::uint8_t>(DrawResult::NoneLeft)});
    --tube.draws;
    for (const ItemCountInfo& reward : tables().onlinedraw.getDrawInfo(stick)->rewards) {
        giveItem(account, reward.id, reward.count);
    }
    account.send(DrawLotsReply{.result = 0, .drawId = static_cast<std::uint16_t>(stick)});
    sendOnlineState(account);
}

void upgradeTube(Account& account, const UpgradeDrawRequest& /*request*/) {
    FortuneTube& tube = account.state<FortuneTube>();
    const int price = tables().onlinedraw.getUpgradeDrawCost(tube.level - 1);
    auto result = UpgradeResult::Upgraded;
    if (tube.level >= 3 || price <= 0) {
        result = UpgradeResult::Finest;
    } else if (!spend(account, MoneyType::SpiritStones, price)) {
        result = UpgradeResult::TooFewStones;
    } else {
        ++tube.level;
    }
    account.send(UpgradeDrawReply{static_cast<std::uint8_t>(result)});
    // The tube's new level reaches the client with the online state.
    if (result == UpgradeResult::Upgraded) sendOnlineState(account);
}

/// An activity's value is the number of its rewards that the player can collect: one while it runs, until collected.
int activityValue(Account& account, const ACTIVITY_INFO& activity, int sid) {
    if (!activity.getTimeState(World::now()).empty()) return 0;
    return account.state<ActivityRewards>().collected.contains(sid) ? 0 : 1;
}

void answerActivityState(Account& account, const ActivityGetStateRequest& request) {
    ActivityGetStateReply reply{.group = request.group};
    if (const ACTIVITYGROUP_INFO* group = tables().activity.getGroupInfo(request.group)) {
        for (const ACTIVITY_INFO& activity : group->activities) {
            const int sid = ActivityConfig::getSID(group->groupId, activity.activityId);
            reply.records.push_back(
                {.sid = static_cast<std::uint16_t>(sid), .value = activityValue(account, activity, sid)});
        }
    }
    account.send(reply);
}

constexpr std::uint8_t kRewardRefused = 1;

void collectActivityReward(Account& account, const ActivityGetRewardRequest& request) {
    const int groupId = request.sid >> 8, activityId = request.sid & 0xff;
    const ACTIVITYGROUP_INFO* group = tables().activity.getGroupInfo(groupId);
    const ACTIVITY_INFO* activity = nullptr;
    if (group) {
        const auto found = std::ranges::find(group->activities, activityId, &ACTIVITY_INFO::activityId);
        if (found != group->activities.end()) activity = &*found;
    }
    if (!activity || activityValue(account, *activity, request.sid) < 1) {
        return account.send(ActivityGetRewardReply{.result = kRewardRefused, .sid = request.sid});
    }
    account.state<ActivityRewards>().collected[request.sid] = 1;
    giveItem(account, activity->rewardItemId, activity->rewardCount);
    account.send(ActivityGetRewardReply{.result = 0, .sid = request.sid, .value = 0});
}

void sendDayRewards(Account& account, const ActivityDayRewardInfoRequest& /*request*/) {
    account.send(ActivityDayRewardInfoReply{});
}

struct GiftCodes {
    bool sampleRedeemed = false;
};

enum class ExchangeResult : std::uint8_t { Accepted = 0, Invalid = 1, Used = 2 };

void exchangeCode(Account& account, const CardExchangeRequest& request) {
    ExchangeResult result = ExchangeResult::Invalid;
    if (request.code == kSampleGiftCode) {
        bool& redeemed = account.state<GiftCodes>().sampleRedeemed;
        result = redeemed ? ExchangeResult::Used : ExchangeResult::Accepted;
        if (!redeemed) {
            redeemed = true;
            for (const auto& [itemId, count] : kSampleGift) giveItem(account, itemId, count);
        }
    }
    account.send(CardExchangeReply{static_cast<std::uint8_t>(result)});
}

/// The days of this month on which the player has checked in, and the rewards for them already collected.
struct Checkins {
    int month = 0;  ///< year * 100 + month
    std::array<std::uint8_t, 31> signedDays{};
    std::array<bool, 10> collected{};

    /// Starts the month afresh once it has changed.
    Checkins& ofThisMonth() {
        const LocalTime time = toLocalTime(World::now());
        if (const int now = time.year * 100 + time.month; now != month) *this = {.month = now};
        return *this;
    }
    int count() const { return static_cast<int>(std::ranges::count(signedDays, 1)); }
};

enum class CheckinRewardResult : std::uint8_t { Collected = 0, TooFewDays = 1, Already = 2, NoSuchReward = 4 };

void sendCheckins(Account& account) {
    Checkins& checkins = account.state<Checkins>().ofThisMonth();
    CheckinStateReply reply{.signedDays = checkins.signedDays};
    const auto rewards = tables().checkin.rewards();
    for (std::size_t j = 0; j < rewards.size() && j < reply.rewardStates.size(); ++j) {
        reply.rewardStates[j] = !checkins.collected[j] && checkins.count() >= rewards[j].stepDay;
    }
    account.send(reply);
}

void answerCheckinState(Account& account, const CheckinStateRequest& /*request*/) {
    sendCheckins(account);
}

void checkIn(Account& account, const CheckinRequest& /*request*/) {
    Checkins& checkins = account.state<Checkins>().ofThisMonth();
    std::uint8_t& today = checkins.signedDays.at(static_cast<std::size_t>(toLocalTime(World::now()).day - 1));
    account.send(CheckinReply{static_cast<std::uint8_t>(today == 1)});
    today = 1;
    sendCheckins(account);
}

void collectCheckinReward(Account& account, const CheckinRewardRequest& request) {
    Checkins& checkins = account.state<Checkins>().ofThisMonth();
    const auto rewards = tables().checkin.rewards();
    auto result = CheckinRewardResult::Collected;
    if (request.tag >= rewards.size() || request.tag >= checkins.collected.size()) {
        result = CheckinRewardResult::NoSuchReward;
    } else if (checkins.collected[request.tag]) {
        result = CheckinRewardResult::Already;
    } else if (checkins.count() < rewards[request.tag].stepDay) {
        result = CheckinRewardResult::TooFewDays;
    } else {
        checkins.collected[request.tag] = true;
        giveItem(account, rewards[request.tag].itemId, rewards[request.tag].count);
    }
    account.send(CheckinRewardReply{static_cast<std::uint8_t>(result)});
    sendCheckins(account);
}

/// Which day a time falls on, to tell consecutive days apart.
int dayNumber(std::int32_t time) {
    using namespace std::chrono;
    const LocalTime local = toLocalTime(time);
    const year_month_day date{year{local.year}, month{static_cast<unsigned>(local.month)},
                              day{static_cast<unsigned>(local.day)}};
    return sys_days{date}.time_since_epoch().count();
}

void countLogin(Account& account) {
    LoginStreak& streak = account.state<LoginStreak>();
    const int today = dayNumber(World::now());
    if (today == streak.lastDay) return;
    streak.days = today == streak.lastDay + 1 ? streak.days + 1 : 1;
    streak.lastDay = today;
    streak.cardsUsed = 0;
    streak.lastCardTime = 0;
}

void sendEachDayState(Account& account) {
    const LoginStreak& streak = account.state<LoginStreak>();
    EachDayStateReply reply{
        .cardFlipsUsed = streak.cardsUsed, .loginDays = streak.days, .lastCardTime = streak.lastCardTime};
    for (std::size_t i = 0; i < kStreakDays.size(); ++i) {
        reply.loginRewardStates[i] = streak.collected[i] ? 2 : streak.days >= kStreakDays[i] ? 1 : 0;
    }
    account.send(reply);
}

void answerEachDayState(Account& account, const EachDayStateRequest& /*request*/) {
    sendEachDayState(account);
}

Protocol_ItemCount drawCardReward(World& world, int loginDays) {
    const LOGIN_INFO* row = tables().login.getLoginInfo(std::clamp(loginDays, 1, kStreakDays.back()));
    if (!row || row->chanceItems.empty()) return {};
    int total = 0;
    for (const ItemChanceInfo& chance : row->chanceItems) total += std::max(chance.b, 0);
    int roll = world.random(1, std::max(total, 1));
    for (const ItemChanceInfo& chance : row->chanceItems) {
        if ((roll -= std::max(chance.b, 0)) <= 0) return {chance.id, chance.a};
    }
    return {row->chanceItems.front().id, row->chanceItems.front().a};
}

void turnCard(Account& account, const EachDayCardRequest& request) {
    LoginStreak& streak = account.state<LoginStreak>();
    EachDayCardReply reply{.card = request.card};
    if (request.card >= reply.cardRewards.size()) {
        reply.result = static_cast<std::uint8_t>(CardResult::NoSuchCard);
    } else if (streak.cardsUsed >= kDailyCards) {
        reply.result = static_cast<std::uint8_t>(CardResult::NoneLeft);
    } else if (streak.lastCardTime != 0 && World::now() - streak.lastCardTime < kCardInterval) {
        reply.result = static_cast<std::uint8_t>(CardResult::TooSoon);
    } else {
        for (Protocol_ItemCount& reward : reply.cardRewards) reward = drawCardReward(account.world, streak.days);
        ++streak.cardsUsed;
        streak.lastCardTime = World::now();
        const Protocol_ItemCount& won = reply.cardRewards[request.card];
        if (won.count > 0) giveItem(account, won.itemId, won.count);
    }
    account.send(reply);
    sendEachDayState(account);
}

void collectStreakReward(Account& account, const EachDayRewardRequest& request) {
    LoginStreak& streak = account.state<LoginStreak>();
    const auto milestone = std::ranges::find(kStreakDays, request.day);
    const LOGIN_INFO* row = tables().login.getLoginInfo(request.day);
    std::uint8_t result = 0;
    if (milestone == kStreakDays.end() || !row || row->rewards.empty()) {
        result = 4;
    } else if (bool& collected = streak.collected[static_cast<std::size_t>(milestone - kStreakDays.begin())];
               collected) {
        result = 2;
    } else if (streak.days < request.day) {
        result = 1;
    } else {
        collected = true;
        giveItem(account, row->rewards.front().id, row->rewards.front().count);
    }
    account.send(EachDayRewardReply{result});
    sendEachDayState(account);
}

}  // namespace

void installActivities(World& world) {
    world.loggedIn.add(countLogin);
    world.on(answerEachDayState);
    world.on(turnCard);
    world.on(collectStreakReward);
    world.on(answerCheckinState);
    world.on(checkIn);
    world.on(collectCheckinReward);
    world.on(sendDayRewards);
    world.on(exchangeCode);
    world.loggedIn.add(loginOnline);
    world.dayBegan.add(newOnlineDay);
    world.on(collectOnlineReward);
    world.on(drawLots);
    world.on(upgradeTube);
    world.on(answerActivityState);
    world.on(collectActivityReward);
}

}  // namespace qiv::devserver
