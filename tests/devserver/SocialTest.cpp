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
    EXPECT_EQ(add("Master Yun", true), 1);
    EXPECT_EQ(add("anna", false), 0);
    EXPECT_TRUE(anna.all<FriendFollowBroadcast>().empty());
    EXPECT_EQ(add("anna", true), 0);
    EXPECT_EQ(anna.last<FriendFollowBroadcast>().name, "Master Yun");
}

TEST_F(Social, AGuildIsJoinedOnlyByInvitation) {
    const std::int64_t guildId = guildOf(veteran.account())->id;
    const auto invite = [&](const char* name) {
        return veteran.ask<GuildInviteReply>(GuildInviteRequest{name}).result;
    };
    mainHero(anna.account()).level = 30;

    EXPECT_EQ(anna.ask<GuildInviteReply>(GuildInviteRequest{"Stonefist"}).result, 4);
    EXPECT_EQ(invite("Old Pine"), 2);
    EXPECT_EQ(invite("anna"), 0);
    EXPECT_EQ(invite("anna"), 5);
    EXPECT_EQ(anna.last<GuildInviteNotifyPush>().record.leaderName, "Master Yun");
    anna.send(GuildReplyInviteRequest{guildId, false});
    EXPECT_EQ(anna.ask<GuildReplyInviteReply>(GuildReplyInviteRequest{guildId, true}).result, 1);

    EXPECT_EQ(invite("anna"), 0);
    EXPECT_EQ(anna.ask<GuildMemberStateUpdatePush>(GuildReplyInviteRequest{guildId, true}).guildId, guildId);
    EXPECT_EQ(veteran.last<GuildEventNotifyPush>().record.text, "3|anna");
    EXPECT_EQ(anna.ask<GuildSetPostReply>(GuildSetPostRequest{veteran.account().code, GuildJob::None}).result, 1);
    veteran.send(GuildSetPostRequest{anna.account().code, GuildJob::None});
    EXPECT_EQ(anna.last<GuildMemberStateUpdatePush>().change, 3);
}

TEST_F(Social, AChallengerTakesTheLosersRankAndMustRest) {
    const TournamentFightRequest challenge{server.world().findByName("Willow")->code};
    EXPECT_EQ(veteran.ask<TournamentFightReply>(TournamentFightRequest{veteran.account().code}).result, 3);
    EXPECT_EQ(veteran.ask<TournamentInfoReply>(challenge).rank, 1);
    EXPECT_EQ(anna.last<ArenaBroadcast>().winnerName, "Master Yun");
    EXPECT_EQ(veteran.ask<TournamentFightReply>(challenge).result, 2);
    EXPECT_EQ(anna.ask<TournamentInfoReply>(challenge).rank, 12);
}

TEST_F(Social, TheRestIsClearedByTheMinuteAndFightsAreBoughtUpToTheVipLimit) {
    Wallet& money = veteran.account().state<Wallet>();
    money[MoneyType::SpiritStones] = 1000;
    veteran.send(TournamentFightRequest{server.world().findByName("Willow")->code});
    // Ten minutes of rest, one stone for each.
    EXPECT_EQ(veteran.ask<TournamentClearCdReply>(TournamentClearCdRequest{}).result, 0);
    EXPECT_EQ(money[MoneyType::SpiritStones], 990);
    EXPECT_EQ(veteran.ask<TournamentClearCdReply>(TournamentClearCdRequest{}).result, 2) << "already rested";

    constexpr int kVipSixBuys = 12;
    for (int i = 0; i < kVipSixBuys; ++i) veteran.send(TournamentBuyFightNumRequest{});
    EXPECT_EQ(veteran.ask<TournamentInfoReply>(TournamentInfoRequest{}).fightsBought, kVipSixBuys);
    EXPECT_EQ(veteran.ask<TournamentBuyFightNumReply>(TournamentBuyFightNumRequest{}).result, 2);
    money[MoneyType::SpiritStones] = 0;
    EXPECT_EQ(anna.ask<TournamentBuyFightNumReply>(TournamentBuyFightNumRequest{}).result, 2)
        << "a new player may buy none";

    const auto opponents = veteran.ask<TournamentUserListPush>(TournamentInfoRequest{}).records;
    EXPECT_THAT(opponents, testing::SizeIs(5));
    EXPECT_TRUE(
        std::ranges::none_of(opponents, [&](const auto& user) { return user.userCode == veteran.account().code; }));
    const auto top = veteran.ask<TournamentTopUserReply>(TournamentTopUserRequest{}).records;
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front().rank, 1);
}

}  // namespace
}  // namespace qiv::devserver
