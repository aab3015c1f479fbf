/*
 * Tests the cart escort rules by sending requests from three clients to a development server and
 * checking the result codes, pushed messages and balances that come back. The fixture builds a new
 * server for each test, and some tests write straight into account state to reach a case quickly.
 * Stepping the clock ends trips, lets bots answer and brings the payouts.
 */
#include "devserver/features/Escorts.h"

#include "devserver/features/Users.h"
#include "engine/Clock.h"
#include "protocol/Broadcasts.h"
#include "protocol/ChatMessages.h"
#include "protocol/EscortMessages.h"
#include "tests/support/WireClient.h"

namespace qiv::devserver {
namespace {

using test::WireClient;

// The server is declared first because the clients are built with it; members are built in
// declaration order and destroyed in reverse.
struct Escorts : testing::Test {
    DevServer server{{.livelyBots = false}};
    WireClient anna{server, "anna"};
    WireClient bob{server, "bob"};
    WireClient veteran{server, "veteran"};

    static Wallet& money(WireClient& client) { return client.account().state<Wallet>(); }
    int rob(WireClient& robber, const Account& owner) {
        return robber.ask<EscortRobberyReply>(EscortRobberyRequest{owner.code}).result;
    }
    // The inviter is fixed as anna, so this only suits tests in which she is the one looking for a
    // guard.
    int answer(WireClient& guard, bool accept) {
        return guard.ask<EscortReplyInviteReply>(EscortReplyInviteRequest{"anna", accept}).result;
    }
};

TEST_F(Escorts, NothingIsSoldToThePenniless) {
    money(anna)[MoneyType::SpiritStones] = 1;
    EXPECT_EQ(anna.ask<EscortRefreshReply>(EscortRefreshRequest{}).result, 1);
    EXPECT_EQ(anna.ask<EscortRefreshReply>(EscortRefreshRequest{true}).result, 2) << "that is for VIPs";
    EXPECT_EQ(anna.ask<EscortAddFightLevelReply>(EscortAddFightLevelRequest{}).result, 1);
    // With no cart on the road the refusal is 2; once one has started it is 1, for the single
    // stone.
    EXPECT_EQ(anna.ask<EscortSpeedUpReply>(EscortSpeedUpRequest{}).result, 2);
    anna.send(EscortStartRequest{});
    EXPECT_EQ(anna.ask<EscortSpeedUpReply>(EscortSpeedUpRequest{true}).result, 1);
    EXPECT_EQ(money(anna)[MoneyType::SpiritStones], 1);
}

TEST_F(Escorts, OneCartAtATimeAndThreeADay) {
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(anna.ask<EscortStartReply>(EscortStartRequest{}).result, 0);
        EXPECT_EQ(anna.ask<EscortStartReply>(EscortStartRequest{}).result, 2);
        // Ends the trip. Without it the next round's first start would get 2, as the one above
        // does.
        advanceSteppedClock(600);
    }
    EXPECT_EQ(anna.ask<EscortStartReply>(EscortStartRequest{}).result, 1);
    EXPECT_EQ(anna.ask<EscortPlayerListPush>(EscortEnterRequest{true}).records.size(), 5U) << "bots set out again";
    server.world().dayBegan(anna.account());
    EXPECT_EQ(anna.ask<EscortStartReply>(EscortStartRequest{}).result, 0);
}

TEST_F(Escorts, OnlyAnInvitationMakesAGuard) {
    EXPECT_EQ(answer(bob, true), 1);
    EXPECT_EQ(anna.ask<EscortInviteGuardReply>(EscortInviteGuardRequest{false, "Old Pine"}).result, 1);
    anna.send(EscortInviteGuardRequest{false, "bob"});
    bob.send(EscortReplyInviteRequest{"anna", false});
    EXPECT_EQ(anna.last<EscortInviteGuardReply>().result, 3);

    anna.send(EscortInviteGuardRequest{false, "bob"});
    // Two invitations are open at once. The clock is not stepped, so the bot has not answered when
    // bob accepts.
    anna.send(EscortInviteGuardRequest{false, "Master Yun"});
    EXPECT_EQ(answer(bob, true), 0);
    EXPECT_EQ(anna.last<EscortInviteGuardReply>().guardName, "bob");
    // The veteran was never invited, yet gets 3 and not the 1 that bob got above: a filled guard's
    // place is reported before a missing invitation.
    EXPECT_EQ(answer(veteran, true), 3);
    EXPECT_EQ(anna.ask<EscortInviteGuardReply>(EscortInviteGuardRequest{false, "Master Yun"}).result, 4);
}

TEST_F(Escorts, ABotThinksBeforeItAnswersAndMayAcceptLikeAPlayer) {
    std::vector<int> answers;
    while (answers.empty() || answers.back() != 0) {
        ASSERT_LT(answers.size(), 12U) << "no bot ever accepts";
        // Old replies are dropped so that the check for an instant answer sees this round's
        // messages alone.
        veteran.clear();
        veteran.send(EscortInviteGuardRequest{false, "Old Pine"});
        EXPECT_TRUE(veteran.all<EscortInviteGuardReply>().empty()) << "a bot answers at once";
        advanceSteppedClock(6);
        answers.push_back(veteran.last<EscortInviteGuardReply>().result);
        EXPECT_TRUE(answers.back() == 0 || answers.back() == 3) << answers.back();
    }
    EXPECT_EQ(veteran.last<EscortInviteGuardReply>().guardName, "Old Pine");
    EXPECT_EQ(veteran.ask<EscortInviteGuardReply>(EscortInviteGuardRequest{false, "Nightshade"}).result, 4);
}

TEST_F(Escorts, RobberiesAreLimitedAndCostOwnerAndGuard) {
    putOnRoad(anna.account(), {.kind = 5, .guard = &bob.account()});
    EXPECT_EQ(rob(anna, anna.account()), 4);
    EXPECT_EQ(rob(bob, anna.account()), 4);
    EXPECT_EQ(rob(veteran, bob.account()), 4);
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(rob(veteran, anna.account()), 0);
        EXPECT_EQ(rob(veteran, anna.account()), 2);
        veteran.send(EscortRobberyClearCdRequest{});
    }
    EXPECT_EQ(rob(veteran, anna.account()), 3);
    EXPECT_TRUE(anna.last<EscortBroadcast>().kind == EscortBroadcast::Kind::GoodCartRobbed);
    EXPECT_EQ(anna.all<EscortBroadcast>().front().copper, 56);
    // The same cart gave 3 just above. Now 1 comes back, so the robber's daily limit is checked
    // before the cart's own.
    veteran.account().state<Escorting>().today.robberies = 4;
    EXPECT_EQ(rob(veteran, anna.account()), 1);

    advanceSteppedClock(1800);
    for (const auto& [client, share] : {std::pair(&anna, 448), {&bob, 56}}) {
        const int before = money(*client)[MoneyType::Copper];
        // The share is credited by this claim, which names the player's latest broadcast; the
        // balance is read after the clock step so that the difference is the claim alone.
        client->send(ChatGetRewardRequest{client->last<EscortBroadcast>().id});
        EXPECT_EQ(money(*client)[MoneyType::Copper] - before, share);
    }
}

}  // namespace
}  // namespace qiv::devserver
