#include "devserver/features/Notices.h"

#include "devserver/features/Features.h"
#include "protocol/ChatMessages.h"

namespace qiv::devserver {
namespace {

struct UnclaimedRewards {
    struct Reward {
        WireBytes notice;
        Payment pay;
    };
    std::map<std::int64_t, Reward> byId;
};

void claimReward(Account& account, const ChatGetRewardRequest& request) {
    const auto claimed = account.state<UnclaimedRewards>().byId.extract(request.rewardId);
    if (claimed) claimed.mapped().pay(account);
    account.send(ChatGetRewardReply{});
}

void remindOfRewards(Account& account) {
    for (const auto& [id, reward] : account.state<UnclaimedRewards>().byId) account.sendBytes(reward.notice);
}

}  // namespace

void keepReward(Account& account, std::int64_t id, WireBytes notice, Payment pay) {
    account.sendBytes(notice);
    account.state<UnclaimedRewards>().byId[id] = {std::move(notice), std::move(pay)};
}

void installNotices(World& world) {
    world.on(claimReward);
    world.loggedIn.add(remindOfRewards);
}

}  // namespace qiv::devserver
