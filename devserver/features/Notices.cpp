/*
 * Keeps each offered reward in the player's account state, as an encoded notice and the function
 * that pays it, until a claim removes it. keepReward sends and stores the notice, each login sends
 * the stored ones again, and a claim pays. A one-off timer also offers one reward to a single
 * account.
 */
#include "devserver/features/Notices.h"

#include "devserver/features/Chat.h"
#include "devserver/features/Features.h"
#include "devserver/features/Users.h"
#include "protocol/Broadcasts.h"
#include "protocol/ChatMessages.h"

namespace qiv::devserver {
namespace {

constexpr double kSecondsUntilReward = 45;
constexpr int kGatheringPrestige = 120;

struct UnclaimedRewards {
    struct Reward {
        WireBytes notice;
        Payment pay;
    };
    std::map<std::int64_t, Reward> byId;
};

void claimReward(Account& account, const ChatGetRewardRequest& request) {
    // Extracting removes the entry before it pays, so a second claim of the same id pays nothing
    // but still gets its reply.
    const auto claimed = account.state<UnclaimedRewards>().byId.extract(request.rewardId);
    if (claimed) claimed.mapped().pay(account);
    account.send(ChatGetRewardReply{});
}

void remindOfRewards(Account& account) {
    for (const auto& [id, reward] : account.state<UnclaimedRewards>().byId) account.sendBytes(reward.notice);
}

}  // namespace

void keepReward(Account& account, std::int64_t id, WireBytes notice, Payment pay) {
    // Sent first, because the next line moves the notice away.
    account.sendBytes(notice);
    account.state<UnclaimedRewards>().byId[id] = {std::move(notice), std::move(pay)};
}

void greetPlayers(World& world) {
    world.loggedIn.add([](Account& account) { tellPlayer(account, "Welcome, traveller, and safe roads!"); });

    world.after(kSecondsUntilReward, [&world] {
        offerReward(*world.findByLogin("veteran"),
                    GuildRewardBroadcast{.time = World::now(), .amount = kGatheringPrestige},
                    [](Account& veteran) { earn(veteran, MoneyType::Prestige, kGatheringPrestige); });
    });
}

void installNotices(World& world) {
    world.on(claimReward);
    world.loggedIn.add(remindOfRewards);
}

}  // namespace qiv::devserver
