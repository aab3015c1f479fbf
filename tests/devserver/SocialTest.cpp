/*
 * Plays two accounts against one server to check friends, guilds and the tournament. The veteran
 * comes with a guild and the rank of its leader, while anna starts as a newcomer with neither. A
 * request by one is checked through its own reply and through what the other is sent. Some tests
 * set levels or money directly in the server's state to reach the case they need.
 */
#include <gmock/gmock.h>

#include "devserver/features/Guilds.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Users.h"
#include "protocol/ArenaMessages.h"
#include "protocol/Broadcasts.h"
#include "protocol/FriendMessages.h"
#include "protocol/GuildMessages.h"
#include "tests/support/WireClient.h"

namespace qiv::devserver {
namespace {

// The server is declared first, so it is built before the clients that connect to it and destroyed
// after them.
struct Social : testing::Test {
    DevServer server{{.livelyBots = false}};
    test::WireClient veteran{server, "veteran"};
    test::WireClient anna{server, "anna"};
};

TEST_F(Social, OnlyANewFriendIsTold) {
    const auto add = [&](const char* name, bool asFriend) {
        return veteran.ask<FriendAddReply>(FriendAddRequest{name, asFriend}).result;
    };
    EXPECT_EQ(add("nobody", true), 1);
    // This is the veteran's own name. Adding oneself gets the same result as adding a stranger.
    EXPECT_EQ(add("Master Yun", true), 1);
    EXPECT_EQ(add("anna", false), 0);
    EXPECT_TRUE(anna.all<FriendFollowBroadcast>().empty());
    // The name is already listed, but not as a friend. Asking again with the flag set is accepted,
    // and this time she is told.
    EXPECT_EQ(add("anna", true), 0);
    EXPECT_EQ(anna.last<FriendFollowBroadcast>().name, "Master Yun");
}

TEST_F(Social, AGuildIsJoinedOnlyByInvitation) {
    const std::int64_t guildId = guildOf(veteran.account())->id;
    const auto invite = [&](const char* name) {
        return veteran.ask<GuildInviteReply>(GuildInviteRequest{name}).result;
    };
    mainHero(anna.account()).level = 30;

    // She has no guild to invite anybody to, so the invited name does not matter.
    EXPECT_EQ(anna.ask<GuildInviteReply>(GuildInviteRequest{"Stonefist"}).result, 4);
    EXPECT_EQ(invite("Old Pine"), 2);
    EXPECT_EQ(invite("anna"), 0);
    // The first invitation is still open, and a second one is not stacked on it.
    EXPECT_EQ(invite("anna"), 5);
    EXPECT_EQ(anna.last<GuildInviteNotifyPush>().record.leaderName, "Master Yun");
    // A refusal uses the invitation up. The yes that follows finds nothing to accept, and the
    // leader must invite her again before she can join.
    anna.send(GuildReplyInviteRequest{guildId, false});
    EXPECT_EQ(anna.ask<GuildReplyInviteReply>(GuildReplyInviteRequest{guildId, true}).result, 1);

    EXPECT_EQ(invite("anna"), 0);
    // A successful answer shows as a change of her membership, so the test waits for that message
    // and not for the reply type used above.
    EXPECT_EQ(anna.ask<GuildMemberStateUpdatePush>(GuildReplyInviteRequest{guildId, true}).guildId, guildId);
    EXPECT_EQ(veteran.last<GuildEventNotifyPush>().record.text, "3|anna");
    // An ordinary member may not change posts. The same kind of request from the leader goes
    // through and reaches her as a membership change.
    EXPECT_EQ(anna.ask<GuildSetPostReply>(GuildSetPostRequest{veteran.account().code, GuildJob::None}).result, 1);
    veteran.send(GuildSetPostRequest{anna.account().code, GuildJob::None});
    EXPECT_EQ(anna.last<GuildMemberStateUpdatePush>().change, 3);
}

TEST_F(Social, OfficersHearOfApplicationsAndSeeWhatTheirAnswersChange) {
    const std::int64_t guildId = guildOf(veteran.account())->id;
    EXPECT_EQ(anna.ask<GuildApplyReply>(GuildApplyRequest{guildId}).result, 0);
    // One application to a guild may wait at a time. An unknown guild is told apart by result 4.
    EXPECT_EQ(anna.ask<GuildApplyReply>(GuildApplyRequest{guildId}).result, 1);
    EXPECT_EQ(anna.ask<GuildApplyReply>(GuildApplyRequest{-5}).result, 4);
    // The leader did not ask for this. The list message is also used to announce an application,
    // with the flag set and just the new record in it.
    const auto told = veteran.last<GuildApplyListReply>();
    EXPECT_TRUE(told.newApplication);
    ASSERT_EQ(told.records.size(), 1u);
    EXPECT_EQ(told.records[0].nickname, "anna");

    // A refusal is followed by the applications that remain.
    veteran.send(GuildReplyApplyRequest{anna.account().code, false});
    EXPECT_EQ(veteran.last<GuildReplyApplyReply>().result, 0);
    // Two other applications were waiting before hers, which the announcement with its single
    // record did not show.
    EXPECT_EQ(veteran.last<GuildApplyListReply>().records.size(), 2u);
    EXPECT_EQ(anna.ask<GuildReplyApplyReply>(GuildReplyApplyRequest{0, false}).result, 3);

    // Publishing a notice sends every member the guild's information.
    veteran.send(GuildSetNoticeRequest{"Gather at the well."});
    EXPECT_EQ(veteran.last<GuildInfoReply>().notice, "Gather at the well.");
    EXPECT_EQ(anna.ask<GuildSetNoticeReply>(GuildSetNoticeRequest{"mine"}).result, 1);

    // The code 0 answers all the waiting applications at once, so the list that follows is empty.
    veteran.send(GuildReplyApplyRequest{0, false});
    EXPECT_TRUE(veteran.last<GuildApplyListReply>().records.empty());
}

TEST_F(Social, ALeaderDismissesButDoesNotQuitAndAFoundedGuildIsPaidFor) {
    // A leader cannot walk out and leave the guild without a head. He has to dismiss it, which a
    // person without a guild cannot do.
    EXPECT_EQ(veteran.ask<GuildQuitReply>(GuildQuitRequest{}).result, 1);
    EXPECT_EQ(anna.ask<GuildDismissReply>(GuildDismissRequest{}).result, 1);
    EXPECT_EQ(veteran.ask<GuildDismissReply>(GuildDismissRequest{}).result, 0);
    EXPECT_FALSE(guildOf(veteran.account()));

    // The name is good and unused, so this refusal is about the money.
    EXPECT_EQ(anna.ask<GuildCreateReply>(GuildCreateRequest{"Cloud Hall"}).result, 3);
    anna.account().state<Wallet>()[MoneyType::Copper] = 100000;
    // The two refusals for the name must cost nothing. If either took copper, the founding below
    // could not be paid.
    EXPECT_EQ(anna.ask<GuildCreateReply>(GuildCreateRequest{""}).result, 4);
    EXPECT_EQ(anna.ask<GuildCreateReply>(GuildCreateRequest{"Iron Gate"}).result, 2);
    const auto founded = anna.ask<GuildCreateReply>(GuildCreateRequest{"Cloud Hall"});
    EXPECT_EQ(founded.result, 0);
    // The whole 100000 is gone, which is the price of a founding.
    EXPECT_EQ(anna.account().state<Wallet>()[MoneyType::Copper], 0);
    // Her purse is empty now, yet the result is 1 and not the 3 of a poor founder: belonging to a
    // guild is looked at before the money.
    EXPECT_EQ(anna.ask<GuildCreateReply>(GuildCreateRequest{"Other"}).result, 1);
    // A new guild is at the bottom of the ranking, and a search finds it by part of its name.
    const auto found = anna.ask<GuildListReply>(GuildListRequest{0, true, "Cloud"});
    ASSERT_EQ(found.records.size(), 1u);
    EXPECT_EQ(found.records[0].guild.guildId, founded.guildId);
    // Three guilds are left above hers after the veteran's was dismissed.
    EXPECT_EQ(found.records[0].guild.rank, 4);
}

TEST_F(Social, AChallengerTakesTheLosersRankAndMustRest) {
    const TournamentFightRequest challenge{server.world().findByName("Willow")->code};
    // A player cannot fight himself. This gives 3, and it does not start a rest, since the next
    // challenge goes through.
    EXPECT_EQ(veteran.ask<TournamentFightReply>(TournamentFightRequest{veteran.account().code}).result, 3);
    // A fight that takes place is answered with the new standing and not with the fight reply,
    // which carries the refusals.
    EXPECT_EQ(veteran.ask<TournamentInfoReply>(challenge).rank, 1);
    EXPECT_EQ(anna.last<ArenaBroadcast>().winnerName, "Master Yun");
    EXPECT_EQ(veteran.ask<TournamentFightReply>(challenge).result, 2);
    // A newcomer starts at the bottom, below every account that there is.
    EXPECT_EQ(anna.ask<TournamentInfoReply>(challenge).rank, std::ssize(server.world().accounts()));
}

TEST_F(Social, TheRestIsClearedByTheMinuteAndFightsAreBoughtUpToTheVipLimit) {
    // A reference into the server's own state, so payments made by later requests show here
    // without another lookup.
    Wallet& money = veteran.account().state<Wallet>();
    money[MoneyType::SpiritStones] = 1000;
    veteran.send(TournamentFightRequest{server.world().findByName("Willow")->code});
    // Ten minutes of rest, one stone for each.
    EXPECT_EQ(veteran.ask<TournamentClearCdReply>(TournamentClearCdRequest{}).result, 0);
    // 1000 less ten minutes at one stone each leaves 990. The second attempt finds no rest to
    // clear and must not charge again.
    EXPECT_EQ(money[MoneyType::SpiritStones], 990);
    EXPECT_EQ(veteran.ask<TournamentClearCdReply>(TournamentClearCdRequest{}).result, 2) << "already rested";

    constexpr int kVipSixBuys = 12;
    // The 990 stones left must cover all twelve purchases, otherwise the money would stop them
    // before the limit does.
    for (int i = 0; i < kVipSixBuys; ++i) veteran.send(TournamentBuyFightNumRequest{});
    EXPECT_EQ(veteran.ask<TournamentInfoReply>(TournamentInfoRequest{}).fightsBought, kVipSixBuys);
    EXPECT_EQ(veteran.ask<TournamentBuyFightNumReply>(TournamentBuyFightNumRequest{}).result, 2);
    money[MoneyType::SpiritStones] = 0;
    EXPECT_EQ(anna.ask<TournamentBuyFightNumReply>(TournamentBuyFightNumRequest{}).result, 2)
        << "a new player may buy none";

    // One request brings both the player's standing, read above, and this list of opponents.
    const auto opponents = veteran.ask<TournamentUserListPush>(TournamentInfoRequest{}).records;
    EXPECT_THAT(opponents, testing::SizeIs(5));
    EXPECT_TRUE(
        std::ranges::none_of(opponents, [&](const auto& user) { return user.userCode == veteran.account().code; }));
    const auto top = veteran.ask<TournamentTopUserReply>(TournamentTopUserRequest{}).records;
    // Ends the test here if the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front().rank, 1);
}

}  // namespace
}  // namespace qiv::devserver
