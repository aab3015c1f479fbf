/*
 * Feeds server replies of many features (alchemy, arena, leaderboards, friends, flowers, marriage
 * and daily rewards) into the model and checks the state, hints and notes that follow. A test
 * delivers typed messages through receive(), or encoded ones through receiveBytes(), then reads
 * the player's managers. Reading hints() or notes() also empties them, so each check covers what
 * happened since the one before. Countdowns are kept as end times on the game clock; tests compare
 * them with now() and let them run out through advance().
 */
#include <gmock/gmock.h>

#include "model/manager/ChatManager.h"
#include "model/manager/FlowerManager.h"
#include "model/manager/RankInfoNotify.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSocial.h"
#include "model/user/CUserTournamentManager.h"
#include "model/user/RandomUserNotify.h"
#include "protocol/ActivityMessages.h"
#include "protocol/AlchemyMessages.h"
#include "protocol/ArenaMessages.h"
#include "protocol/BattleMessages.h"
#include "protocol/EscortMessages.h"
#include "protocol/GuildMessages.h"
#include "protocol/InstanceMessages.h"
#include "protocol/ItemMessages.h"
#include "protocol/RankMessages.h"
#include "protocol/SocialMessages.h"
#include "protocol/SpiritMessages.h"
#include "protocol/TeamMessages.h"
#include "protocol/UserMessages.h"
#include "services/TimeManager.h"
#include "tests/support/ModelTest.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace testing;

class FeatureRepliesTest : public test::ModelTest {
protected:
    /// The record that `name` carries when `message` arrives.
    template <class Record>
    Record announced(std::string_view name, const auto& message) {
        // Reading the records takes them away, so a second call with the same name returns the
        // record of its own message and not the first one again. If nothing was posted under that
        // name, at(0) fails instead of returning an empty record.
        receive(message);
        return records<Record>(name).at(0);
    }

    std::vector<int> changedStoves() {
        std::vector<int> stoves;
        for (const Payload& stove : payloads(note::ALCHEMY_STOVE_STATE_CHANGE)) stoves.push_back(stove.integer());
        return stoves;
    }

    void showStoves(std::int64_t ownerCode, const Protocol_Stove& first) {
        // The viewed owner has to be set first, because a push of stoves for anyone else is
        // ignored.
        player().alchemy().viewedUserCode = ownerCode;
        receive(AlchemyStoveStatePush{ownerCode, {first}});
    }

    static int now() { return static_cast<int>(TimeManager::sharedManager().getGameTime()); }
};

TEST_F(FeatureRepliesTest, ResultCodesShowTheirTexts) {
    const std::string unknown = tr("STRING_ERROR_UNKNOWN");
    // Messages of different types fit into one table because they are encoded beforehand. An empty
    // text means that the reply must show no hint at all, which covers both plain successes and
    // values the client cannot name, such as hero 999 or cart type 99. In the last row the name
    // travels as the bytes D6 D0 and has to be converted before it is shown as 中.
    const std::pair<WireBytes, std::string> cases[] = {
        {encode(FriendAddReply{.result = 4}), unknown},
        {encode(TournamentBuyFightNumReply{0}), ""},
        {encode(AlchemyStoveUpgradeReply{.result = 2}), tr("ERROR_ALCHEMY_VIPLEVELLACK")},
        {encode(AlchemyReapReply{.pillType = 1, .amount = 50}), " +50 Copper from your Copper Pill"},
        {encode(AlchemyReapReply{.pillType = 2, .heroId = 999}), ""},
        {encode(CardExchangeReply{0}), tr("ERROR_CARD_EXCHANGE0")},
        {encode(CardExchangeReply{6}), unknown},
        {encode(ActivitySendFlowerReply{.result = 2, .moneyType = 2}), "Not enough Spirit Stones for these flowers."},
        {encode(GuildApplyReply{.result = 5}), tr("ERROR_GANG_APPLY_JOIN5_0")},
        {encode(GuildInviteReply{200}), unknown},
        {encode(GuildPunchReply{.result = 2, .moneyType = 1}), "Not enough Copper to sign in that way."},
        {encode(GuildMemberStateUpdatePush{.change = 5}), ""},
        {encode(EscortInviteGuardReply{.result = 5}), unknown},
        {encode(EscortRefreshReply{.escortType = 99}), ""},
        {encode(EscortRobberyClearCdReply{9}), tr("ERROR_COMMON_LACK_GOLD")},
        {encode(JoinTeamReply{3}), tr("ERROR_TEAN_JOIN3")},
        {encode(GrowMarryReply{.moneyType = 1, .flag = true}), tr("ERROR_REQUEST_GROW0_1_0")},
        {encode(ReplyMarryReply{.nickname = "\xD6\xD0"}), "You and 中 are married!"},
    };
    for (const auto& [message, hint] : cases) {
        receiveBytes(message);
        EXPECT_EQ(hints(), hint.empty() ? std::vector<std::string>{} : std::vector{hint});
    }
}

TEST_F(FeatureRepliesTest, ARefusalWithACodeThisClientDoesNotKnowStillTellsThePlayer) {
    // Each reply's table of failures knows a few codes; a newer server may send any other.
    constexpr std::uint8_t kUnknown = 200;
    // Codes differ in type from reply to reply, so kUnknown cannot be used throughout; the others
    // take a value that their own table lacks.
    const WireBytes replies[] = {
        encode(LoginReply{LoginResult{9}}),
        encode(BuyCopperReply{kUnknown}),
        encode(BuyEnergyReply{kUnknown}),
        encode(ItemActionResultPush{.action = 0, .result = 9}),
        encode(ItemComposeReply{kUnknown}),
        encode(ActivityGetOnlineRewardReply{kUnknown}),
        encode(ActivityGetRewardReply{.result = kUnknown}),
        encode(CardExchangeReply{kUnknown}),
        encode(CheckinReply{kUnknown}),
        encode(CheckinRewardReply{kUnknown}),
        encode(EachDayRewardReply{kUnknown}),
        encode(UpgradeDrawReply{kUnknown}),
        encode(DrawLotsReply{.result = 7}),
        encode(EachDayCardReply{.result = kUnknown}),
        encode(ActivitySendFlowerReply{.result = kUnknown, .moneyType = 1}),
        encode(AlchemyStealReply{.result = kUnknown}),
        encode(AlchemyAddWoodReply{.result = kUnknown}),
        encode(BattleBossClearCdReply{kUnknown}),
        encode(InstanceAutoFlushReply{.result = 9}),
        encode(EscortInviteGuardReply{.result = kUnknown}),
        encode(EscortReplyInviteReply{.result = kUnknown}),
        encode(SpiritReadReply{kUnknown}),
        encode(SpiritExpansionReply{.result = kUnknown}),
        encode(TournamentClearCdReply{kUnknown}),
        encode(GuildCreateReply{.result = kUnknown}),
    };
    for (const WireBytes& reply : replies) {
        // All replies fail at the same expectation, so the bytes are added to the message to tell
        // which one it was.
        SCOPED_TRACE(PrintToString(reply));
        receiveBytes(reply);
        // Exactly one hint is required: a silent refusal fails here, and so does one that is
        // reported twice.
        EXPECT_THAT(hints(), ElementsAre(tr("STRING_ERROR_UNKNOWN")));
    }
}

TEST_F(FeatureRepliesTest, StovesAreAnnouncedOneByOneAndOnlyForTheViewedOwner) {
    // One record is sent, yet all nine stoves are announced, followed by a single note for the
    // whole. These stoves belong to user 77, so the player's own count of empty stoves stays at 0.
    showStoves(77, {.level = 2});
    EXPECT_THAT(changedStoves(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(notes().back(), note::ALCHEMY_STATE_CHANGE);
    EXPECT_EQ(player().alchemy().viewedStoves[0].level, 2);
    EXPECT_EQ(player().alchemy().getEmptyCount(), 0);

    // Three messages that must change nothing on screen: stoves of an owner who is not being
    // viewed, a stove number past the last one, 8, and a pill type beyond the two that exist.
    receive(AlchemyStoveStatePush{.ownerCode = 78});
    receive(AlchemyBeginReply{.stove = 9, .pillType = 1});
    receive(AlchemyRefreshReply{.pillType = 3});
    EXPECT_THAT(notes(), IsEmpty());

    // The first upgrade of stove 3 announces stove 4 as well, the second one stove 3 alone. Stove
    // 8 is the last and has no neighbour to announce, so an upgrade there must not reach for
    // number 9.
    receive(AlchemyStoveUpgradeReply{.stove = 3});
    receive(AlchemyStoveUpgradeReply{.stove = 3});
    receive(AlchemyStoveUpgradeReply{.stove = 8});
    EXPECT_THAT(changedStoves(), ElementsAre(3, 4, 3, 8));
}

TEST_F(FeatureRepliesTest, APillRipensAndItsFireComesBackWithoutAReply) {
    CUserAlchemyManager& alchemy = player().alchemy();
    // Ten fires are the full store, so no refill is running yet. Beginning a pill takes one fire,
    // which starts the refill of 1800 seconds, and uses up the quality rolled for pill type 1.
    receive(AlchemyStateReply{.pillQuality = {3, 4}, .fireCount = 10});
    showStoves(player().userCode, {.level = 1});
    receive(AlchemyBeginReply{.pillType = 1, .pillQuality = 3, .pillSeconds = 5});
    EXPECT_EQ(alchemy.pillQuality(1), 0);
    EXPECT_EQ(alchemy.fireCount, 9);
    EXPECT_EQ(alchemy.fireRefillEnd, now() + 1800);
    EXPECT_TRUE(alchemy.ownStoves[0].canAddFire());

    notes();
    // The pill needs 5 seconds, so 8 carry it well past the end. Its stove and the spark are
    // announced once each, although the clock runs on after the pill is ready.
    advance(8);
    EXPECT_THAT(notes(), ElementsAre(note::ALCHEMY_STOVE_STATE_CHANGE, note::DRAG_SPARK_CHANGE));
    EXPECT_EQ(alchemy.getGainCount(), 1);

    // Starting from 8, one refill brings 9 and the next countdown begins at once. Starting from 9,
    // the refill fills the store to 10, and the end time goes back to 0 because nothing is left to
    // wait for.
    receive(AlchemyStateReply{.fireCount = 8, .fireRefillSeconds = 2});
    advance(4);
    EXPECT_EQ(alchemy.fireCount, 9);
    EXPECT_GT(alchemy.fireRefillEnd, now());
    receive(AlchemyStateReply{.fireCount = 9, .fireRefillSeconds = 2});
    advance(4);
    EXPECT_EQ(alchemy.fireCount, 10);
    EXPECT_EQ(alchemy.fireRefillEnd, 0);
}

TEST_F(FeatureRepliesTest, RefusedStealsAndFirewoodStillUpdateTheCountsAndTheFurnace) {
    CUserAlchemyManager& alchemy = player().alchemy();
    // This reference is taken before the first push and read until the end, so replies have to
    // write into the existing stove and not replace the storage around it.
    const AlchemyTripod& stove = alchemy.viewedStoves[0];
    showStoves(77, {.level = 1, .pillType = 1});
    EXPECT_TRUE(stove.canSteal());

    receive(AlchemyStealReply{.result = 1, .stealsLeft = 2, .protectSeconds = 60});
    EXPECT_EQ(alchemy.stealsLeft, 2);
    receive(AlchemyStealReply{.stealCount = 3, .protectSeconds = 60});
    EXPECT_FALSE(stove.canSteal() || stove.canStealCD()) << "robbed bare, so it needs no protection";
    // Refusals carry news too: result 1 still updates the steals left, result 2 starts the
    // protection of the stove, and result 3 means there is no pill in it any more, so the pill is
    // cleared.
    receive(AlchemyStealReply{.result = 2, .protectSeconds = 60});
    EXPECT_TRUE(stove.canStealCD());
    receive(AlchemyStealReply{.result = 3});
    EXPECT_EQ(stove.pillType, AlchemyTripod::kNoPill);

    // Result 1 brings valid counts and a cooldown. Result 2 leaves both alone, so its 1 must not
    // replace the 4, nor its missing cooldown the 30 seconds.
    receive(AlchemyAddWoodReply{.result = 1, .addWoodLeft = 4, .firewoodCdSeconds = 30});
    receive(AlchemyAddWoodReply{.result = 2, .addWoodLeft = 1});
    EXPECT_EQ(alchemy.addWoodLeft, 4);
    EXPECT_EQ(stove.firewoodCdEnd, now() + 30);
}

TEST_F(FeatureRepliesTest, OpponentsAreOrderedByRankWithThePlayerAmongThem) {
    const CUserTournamentManager& arena = player().tournament();
    // The player's rank comes from this reply and not from the list, so it has to be known before
    // the opponents arrive.
    receive(TournamentInfoReply{.rank = 5});
    // The player is added behind the three opponents, at index 3. Sorted by rank this gives 5
    // (index 3), 12 (index 1) and 30 twice (indices 0 and 2); equal ranks keep the order of the
    // list. Unused places hold -1.
    receive(TournamentUserListPush{
        {{.userCode = 71, .rank = 30}, {.userCode = 72, .rank = 12}, {.userCode = 73, .rank = 30}}});
    EXPECT_THAT(arena.rankOrder, ElementsAre(3, 1, 0, 2, -1, -1));
    EXPECT_EQ(arena.opponents[3].userCode, player().userCode);

    // Nine records meet six places. The surplus is dropped, and with no place free the player is
    // not added, so the last one still holds user 71.
    receive(TournamentUserListPush{std::vector(9, Protocol_TournamentUser{.userCode = 71})});
    EXPECT_THAT(arena.rankOrder, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(arena.opponents[5].userCode, 71);
}

TEST_F(FeatureRepliesTest, ARefusedChallengeStartsTheCooldownWhichEndsOnce) {
    receive(TournamentInfoReply{});
    // The refusal brings the 3 seconds of cooldown. The accepted reply after it carries none and
    // must not wipe out the countdown that is running.
    receive(TournamentFightReply{.result = 2, .fightCdSeconds = 3});
    receive(TournamentFightReply{});
    EXPECT_THAT(hints(), ElementsAre(tr("ERROR_TOURNAMENT_FIGHT2")));
    EXPECT_EQ(player().tournament().fightCdEnd, now() + 3);
    notes();
    advance(10);
    EXPECT_THAT(notes(), ElementsAre(note::TOURNAMENT_FIGHTTIME_CHANGE, note::TOURNAMENT_SPARK_CHANGE));
}

TEST_F(FeatureRepliesTest, ArenaHistoryTellsAgeAndOutcome) {
    constexpr int kDay = 86400;
    // A negative age, from a battle dated after the client's clock, counts as just now. Longer
    // ages are counted in months of 30 days: 365 / 30 gives 12 and 400 / 30 gives 13, and beyond
    // twelve the wording changes.
    const std::pair<int, std::string> ages[] = {{-9, "Just now"},          {45, "Just now"},
                                                {61 * 60, "1h ago"},       {29 * kDay, "29d ago"},
                                                {365 * kDay, "12 mo ago"}, {400 * kDay, "13 months ago"}};
    TournamentHistory battle{"<b>", "", 0, true, false, 1, -1, 4};
    for (const auto& [age, text] : ages) {
        battle.date = now() - age;
        EXPECT_EQ(battle.getBattleTime(), text);
    }
    EXPECT_THAT(battle.getRichText(), ContainsRegex("&lt;b&gt;.*you.*Victory.*Rank \\+4"));
    // The id is joined from two 32-bit halves, here 1 and -1. The lower half must be widened
    // without its sign: 0x1 and 0xFFFFFFFF make 0x1FFFFFFFF, whereas a sign-extended -1 would
    // overwrite the upper half.
    EXPECT_EQ(battle.getBattleId(), 0x1FFFFFFFF);
}

TEST_F(FeatureRepliesTest, LeaderboardRowsAreReadByTheirBoard) {
    // The details of a row are one comma-separated text whose fields mean different things on
    // different boards. The second row has too few of them and is left out on both boards.
    const std::vector<Protocol_RankInfo> rows{
        {1, 71, "\xD6\xD0,3,1200"}, {2, 72, "short,1"}, {3, 73, "Lin,2,900,Pine"}};
    const auto players = announced<RankInfoNotify>(note::RANK_LIST_UPDATE, RankListReply{RankListType{2}, 11, rows});
    // A page holds ten rows, so a total of 11 needs two pages and the 10 below just one.
    EXPECT_EQ(players.pages, 2);
    EXPECT_THAT(players.rows,
                ElementsAre(FieldsAre(1, 71, "中", 3, 1200, "", ""), FieldsAre(3, 73, "Lin", 2, 900, "", "Pine")));

    const auto guilds = announced<RankInfoNotify>(note::RANK_LIST_UPDATE, RankListReply{RankListType::Guild, 10, rows});
    EXPECT_EQ(guilds.pages, 1);
    // The text that gave a player's 2 and 900 as numbers now fills a later number with 2 and keeps
    // 900 as text.
    EXPECT_THAT(guilds.rows.at(1), FieldsAre(3, 73, "Lin", 0, 2, "900", "Pine"));
}

TEST_F(FeatureRepliesTest, FriendsAreListedOnceUpdatedInPlaceAndNotProposedAgain) {
    CUserFriendManager& friends = player().friends();
    // User 71 is listed twice in one push and must end up as a single friend.
    receive(
        FriendListPush{{{.userCode = 71, .nickname = "Lin", .relationType = 1}, {.userCode = 71, .nickname = "Twin"}}});
    receive(FriendAlchemyStateReply{{{71, FriendInfo::kHandMark}}});
    // An add reply for a known friend changes the relation but says nothing of the stoves, so the
    // hand mark set before has to survive the update.
    receive(FriendAddReply{.record = {.userCode = 71, .nickname = "Lin", .relationType = 2}});
    EXPECT_THAT(friends.friends(), SizeIs(1));
    EXPECT_EQ(friends.getTypeByName("Lin"), FriendRelation::Blacklist);
    EXPECT_EQ(friends.getFriend(71)->alchemyState, FriendInfo::kHandMark);
    EXPECT_THAT(hints(), ElementsAre("Lin is now on your black list."));

    const std::vector<Protocol_RandomUserInfo> users{{.userCode = 71}, {.userCode = 72}};
    // Friend 71 is filtered out of the random users, which leaves 72. The unmarried users below
    // are passed on unfiltered, friends included.
    EXPECT_THAT(announced<RandomUserNotify>(note::RANDOM_USERS, RandomUsersReply{users}).users, SizeIs(1));
    EXPECT_THAT(announced<RandomUserNotify>(note::RANDOM_UNMARRIED_USERS, RandomUnmarriedUsersReply{users}).users,
                SizeIs(2));
}

TEST_F(FeatureRepliesTest, TheOnlineRewardAndTheNextCardComeDueOnce) {
    receive(ActivityOnlineUpdatePush{.onlineAwardSeconds = 2});
    // The last card was turned 595 seconds ago and the next comes due within the ten seconds that
    // follow, after the online reward, which is due at 2.
    receive(EachDayStateReply{.cardFlipsUsed = 9, .lastCardTime = now() - 595});
    notes();
    advance(10);
    EXPECT_THAT(notes(), ElementsAre(note::ONLINE_SPARK_CHANGE, note::EACHDAY_SPARK_CHANGE));

    // After the tenth flip no further card is coming, which a time of 0 expresses.
    receive(EachDayStateReply{.cardFlipsUsed = 10, .lastCardTime = now()});
    EXPECT_EQ(player().activities().nextCardTime, 0);
}

TEST_F(FeatureRepliesTest, TheDailyArenaRewardIsOfferedOnceTheArenaIsOpen) {
    ChatManager& chat = ChatManager::sharedManager();
    // The same reply is sent before and after the main hero reaches level 30. The first must not
    // be kept for later, or the check for an empty popup queue below would find it.
    receive(ActivityDayRewardInfoReply{1, 5});
    receive(UserHeroInfoPush{{heroRecord(kMainHero, 30)}});
    receive(ActivityDayRewardInfoReply{6, 5});
    EXPECT_FALSE(chat.popPopupNotify());
    receive(ActivityDayRewardInfoReply{1, 5});
    EXPECT_THAT(chat.popPopupNotify().value(), FieldsAre(PopupKind::Reward, "dayReward_1", HasSubstr("rank 5"), "2|1"));
}

TEST_F(FeatureRepliesTest, FlowersSentRefreshTheReceiversCountOnly) {
    FlowerManager& flowers = FlowerManager::sharedManager();
    // The reply to sent flowers does not name the receiver, so the count is asked for the target
    // chosen here.
    flowers.targetCode = 71;
    receive(ActivitySendFlowerReply{});
    EXPECT_THAT(sent<ActivityGetFlowerCountRequest>(), ElementsAre(FieldsAre(71)));

    receive(ActivityGetFlowerCountReply{"Lin", 0, 9});
    // Count replies carry a name and no code. The player's own is recognised by the raw nickname,
    // and any other name is taken for the other user.
    receive(ActivityGetFlowerCountReply{player().rawNickName, 0, 4});
    EXPECT_EQ(flowers.otherFlowerCount, 9);
    EXPECT_EQ(flowers.myFlowerCount, 4);
}

TEST_F(FeatureRepliesTest, ThePartnerIsTheOtherSpouseAndADivorceKeepsTheGrowCount) {
    const CUserSocial& social = player().social();
    const Protocol_Spouse self{.userCode = player().userCode};
    const Protocol_Spouse lin{.userCode = 71, .nickname = "Lin"};
    receive(UserSocialInfoPush{.marriageId = 3, .growCount = 2});
    // The server may list the spouses in either order, so the partner is whichever of them is not
    // the player. An empty reply is a divorce; the second round shows that a new marriage can grow
    // again with the count that was kept.
    for (const auto& spouses : {std::array{self, lin}, std::array{lin, self}}) {
        receive(MarriageInfoReply{.marriageId = 3, .spouses = spouses});
        EXPECT_EQ(social.partnerName, "Lin");
        EXPECT_TRUE(social.canGrow());
        receive(MarriageInfoReply{});
        EXPECT_EQ(social.partnerCode, 0);
        EXPECT_FALSE(social.canGrow());
    }
    EXPECT_EQ(social.growCount, 2);
}

}  // namespace
}  // namespace qiv
