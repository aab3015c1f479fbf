#include "devserver/features/Activities.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Items.h"
#include "protocol/ActivityMessages.h"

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

}  // namespace

void installActivities(World& world) {
    world.on(sendDayRewards);
    world.on(exchangeCode);
    world.loggedIn.add(sendOnlineState);
}

}  // namespace qiv::devserver
