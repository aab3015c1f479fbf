#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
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

}  // namespace

void installActivities(World& world) {
    world.on(sendDayRewards);
    world.loggedIn.add(sendOnlineState);
}

}  // namespace qiv::devserver
