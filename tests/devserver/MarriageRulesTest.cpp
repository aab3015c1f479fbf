/*
 * Tests proposals, weddings, care for the marriage tree and divorce between two players, and then
 * friend suggestions and the marks on friends' furnaces. One client sends a request, and the test
 * checks both its reply and what the partner was told. The fixture makes both players old and rich
 * enough to marry, and wed() takes them through proposal and acceptance for tests that start from
 * a marriage. State such as levels, daily counts and stoves is set directly in the accounts.
 */
#include <gmock/gmock.h>

#include "devserver/features/Alchemy.h"
#include "devserver/features/Friends.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Marriage.h"
#include "devserver/features/Users.h"
#include "protocol/Broadcasts.h"
#include "protocol/FriendMessages.h"
#include "protocol/SocialMessages.h"
#include "tests/support/WireClient.h"

namespace qiv::devserver {
namespace {

struct MarriageRules : testing::Test {
    // Runs after all members are built, although they are declared further down, so both accounts
    // exist here. Level 30 passes the age check that level 10 fails below.
    MarriageRules() {
        for (test::WireClient* player : {&anna, &bob}) {
            mainHero(player->account()).level = 30;
            player->account().state<Wallet>()[MoneyType::SpiritStones] = 200;
        }
    }

    void wed() {
        ASSERT_EQ(anna.ask<MarryReply>(MarryRequest{"bob"}).result, 0);
        ASSERT_EQ(bob.ask<ReplyMarryReply>(ReplyMarryRequest{"anna", true}).result, 0);
    }

    DevServer server{{.livelyBots = false}};
    test::WireClient anna{server, "anna"};
    test::WireClient bob{server, "bob"};
};

TEST_F(MarriageRules, AProposalIsAnsweredOnceAndBothHearOfTheWedding) {
    mainHero(bob.account()).level = 10;
    EXPECT_EQ(anna.ask<MarryReply>(MarryRequest{"bob"}).result, 4) << "too young";
    EXPECT_EQ(anna.ask<MarryReply>(MarryRequest{"nobody"}).result, 1);
    mainHero(bob.account()).level = 30;
    // Also shows that the refused proposal to bob left nothing behind that he could accept.
    EXPECT_EQ(bob.ask<ReplyMarryReply>(ReplyMarryRequest{"anna", true}).result, 6) << "nothing was proposed";

    EXPECT_EQ(anna.ask<MarryReply>(MarryRequest{"bob"}).result, 0);
    EXPECT_EQ(bob.last<MarryBroadcast>().kind, MarryBroadcast::Kind::Proposal);
    EXPECT_EQ(bob.last<MarryBroadcast>().name, "anna");
    EXPECT_EQ(bob.ask<ReplyMarryReply>(ReplyMarryRequest{"anna", true}).result, 0);
    // Kept as a copy, so that bob's marriage id can be compared with it after more messages
    // arrive.
    const MarriageInfoReply info = anna.last<MarriageInfoReply>();
    EXPECT_NE(info.marriageId, 0);
    EXPECT_EQ(info.level, 1);
    EXPECT_EQ(info.spouses[1].nickname, "bob");
    EXPECT_EQ(bob.last<MarriageInfoReply>().marriageId, info.marriageId);
    // Contains is used because anna may have received broadcasts of other kinds as well.
    EXPECT_THAT(anna.all<MarryBroadcast>(),
                testing::Contains(testing::Field(&MarryBroadcast::kind, MarryBroadcast::Kind::Answer)));
    EXPECT_EQ(bob.ask<ReplyMarryReply>(ReplyMarryRequest{"anna", true}).result, 6) << "answered already";
    EXPECT_EQ(anna.ask<MarryReply>(MarryRequest{"Willow"}).result, 2);

    // The married are no longer candidates.
    for (const auto& candidate : anna.ask<RandomUnmarriedUsersReply>(RandomUnmarriedUsersRequest{}).records) {
        EXPECT_NE(candidate.nickname, "bob");
        EXPECT_GE(candidate.level, 20);
    }
}

TEST_F(MarriageRules, CareCostsWhatTheWindowShowsUntilTheDayIsSpent) {
    wed();
    // One coin below the price of watering, so the reply must name copper as the money that is
    // short.
    anna.account().state<Wallet>()[MoneyType::Copper] = 4999;
    GrowMarryReply watered = anna.ask<GrowMarryReply>(GrowMarryRequest{0});
    EXPECT_EQ(watered.result, 3);
    EXPECT_EQ(watered.moneyType, static_cast<std::uint8_t>(MoneyType::Copper));

    // Each paid care costs 2 stones more than the one before, 30 for the five together. The
    // balance is read again each round, so a wrong step shows at its own price.
    for (const int price : {2, 4, 6, 8, 10}) {
        const int before = anna.account().state<Wallet>()[MoneyType::SpiritStones];
        EXPECT_EQ(anna.ask<GrowMarryReply>(GrowMarryRequest{1}).result, 0);
        EXPECT_EQ(anna.account().state<Wallet>()[MoneyType::SpiritStones], before - price);
    }
    // Six requests were sent, but the watering refused for lack of copper does not count.
    EXPECT_EQ(anna.last<UserSocialInfoPush>().growCount, 5);
    EXPECT_EQ(bob.last<MarriageInfoReply>().exp, anna.last<MarriageInfoReply>().exp) << "the partner sees the tree";
    // Puts anna at the end of her day without a dozen requests. The count belongs to her account,
    // which is why bob can still use his.
    anna.account().state<Wedlock>().growCount = 12;
    EXPECT_EQ(anna.ask<FastGrowMarryReply>(FastGrowMarryRequest{}).result, 2);
    EXPECT_EQ(bob.ask<FastGrowMarryReply>(FastGrowMarryRequest{}).result, 0) << "each partner has a day of care";
}

TEST_F(MarriageRules, ADivorceByAgreementWaitsForThePartnersWord) {
    wed();
    EXPECT_EQ(bob.ask<ReplyDivorceReply>(ReplyDivorceRequest{true}).result, 2) << "nobody asked";
    const DivorceReply asked = anna.ask<DivorceReply>(DivorceRequest{0});
    EXPECT_EQ(asked.result, 0);
    // The flag stays false while the partner has yet to answer; the two divorceState values below
    // tell the asker (1) from the asked (2).
    EXPECT_FALSE(asked.flag);
    EXPECT_EQ(anna.account().state<Wallet>()[MoneyType::SpiritStones], 180);
    EXPECT_EQ(anna.last<MarriageInfoReply>().divorceState, 1);
    EXPECT_EQ(bob.last<MarriageInfoReply>().divorceState, 2);

    EXPECT_EQ(bob.ask<ReplyDivorceReply>(ReplyDivorceRequest{true}).result, 0);
    // A marriage id of 0 stands for no marriage, and both partners must be sent it.
    EXPECT_EQ(bob.last<MarriageInfoReply>().marriageId, 0);
    EXPECT_EQ(anna.last<MarriageInfoReply>().marriageId, 0);
    EXPECT_EQ(anna.last<MarryBroadcast>().name, "bob");
    EXPECT_EQ(anna.ask<DivorceReply>(DivorceRequest{1}).result, 1);
}

TEST_F(MarriageRules, SuggestionsLeaveOutTheListedAndFriendsFurnacesTellWhatTheyOffer) {
    auto& relations = anna.account().state<Contacts>().relations;
    relations[bob.account().code] = FriendRelation::Friend;
    relations[server.world().findByName("Willow")->code] = FriendRelation::Blacklist;
    // The suggestions may differ from one request to the next, so several rounds give a listed
    // player more chances to slip in.
    for (int round = 0; round < 5; ++round) {
        const auto records = anna.ask<RandomUsersReply>(RandomUsersRequest{}).records;
        EXPECT_EQ(records.size(), 3u);
        for (const auto& record : records) {
            EXPECT_FALSE(relations.contains(record.userCode));
            EXPECT_NE(record.userCode, anna.account().code);
        }
    }

    auto& stoves = bob.account().state<Furnaces>().stoves;
    const auto marks = [&] { return anna.ask<FriendAlchemyStateReply>(FriendAlchemyStateRequest{}).records; };
    // Exactly one record is expected: bob is a friend, while Willow, who is on the blacklist, must
    // not appear.
    EXPECT_THAT(marks(), testing::ElementsAre(testing::Field(&Protocol_FriendAlchemyState::state, 0)));
    stoves[1] = {.level = 1, .pillType = 2, .pillEnd = World::now() + 600};
    // This pill ended a second ago, while the one on stove 1 has 600 seconds to go. Together they
    // give the mark 3.
    stoves[2] = {.level = 1, .pillType = 1, .pillEnd = World::now() - 1};
    EXPECT_EQ(marks().at(0).state, 3);
    // Protection on the finished pill and firewood under the unfinished one take away both offers,
    // so the mark falls from 3 to 0.
    stoves[2].protectEnd = World::now() + 600;
    stoves[1].firewoodEnd = World::now() + 600;
    EXPECT_EQ(marks().at(0).state, 0);
}

}  // namespace
}  // namespace qiv::devserver
