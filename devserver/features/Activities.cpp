#include "devserver/features/Activities.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Items.h"
#include "protocol/ActivityMessages.h"
#include "util/LocalTime.h"

namespace qiv::devserver {
namespace {

/// The client starts its countdowns on this message, so every login needs one.
void sendOnlineState(Account& account) {
    const auto& gifts = tables().onlineGift.rows();
    account.send(ActivityOnlineUpdatePush{.onlineAwardSeconds = gifts.empty() ? 0 : gifts.front().seconds,
                                          .onlineAwardPending = !gifts.empty(),
                                          .tubeLevel = 1});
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

}  // namespace

void installActivities(World& world) {
    world.on(answerCheckinState);
    world.on(checkIn);
    world.on(collectCheckinReward);
    world.on(sendDayRewards);
    world.on(exchangeCode);
    world.loggedIn.add(sendOnlineState);
}

}  // namespace qiv::devserver
