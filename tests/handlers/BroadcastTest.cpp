/*
 * Feeds server broadcasts and a few pushes and replies to the client model, then checks what the
 * player would see and what changed in the managers. Messages go in through receive() as structs
 * or receiveBytes() as raw bytes, and come out as chat lines and pop-ups queued in ChatManager, as
 * notes and hints, or as model fields. The fixture's helpers empty those queues when they read
 * them, so an expectation covers what arrived since the last read, and reading twice finds nothing
 * the second time. The long table test also sends shortened and garbled forms of its messages,
 * while the later tests each follow one rule through the model.
 */
#include <gmock/gmock.h>

#include "model/manager/BossManager.h"
#include "model/manager/ChatManager.h"
#include "model/manager/EscortManager.h"
#include "model/manager/FlowerManager.h"
#include "model/manager/GuildManager.h"
#include "model/manager/NewbieManager.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTournamentManager.h"
#include "protocol/ActivityMessages.h"
#include "protocol/Broadcasts.h"
#include "protocol/ChatMessages.h"
#include "protocol/EscortMessages.h"
#include "protocol/FriendMessages.h"
#include "protocol/GuildMessages.h"
#include "tests/support/Hex.h"
#include "tests/support/HostileReplies.h"
#include "tests/support/ModelTest.h"
#include "tests/support/TestRun.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "ui/richtext/ExternalEventButton.h"
#include "ui/richtext/HtmlParser.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace testing;

// A boss the game tables can name: the wordings below expect "Flood Dragon" for it. Boss 7 in the
// table test is the contrast, where a Leave shows nothing.
constexpr std::int16_t kBoss = 901;

class BroadcastTest : public test::ModelTest {
protected:
    // Pops until the queue is empty and keeps the rich text with its tags, for tests that check
    // colours, icons and escaping. Pop-ups stay queued and need popups().
    static std::vector<std::string> lines() {
        std::vector<std::string> taken;
        while (const auto line = ChatManager::sharedManager().popChatMessage()) taken.push_back(line->getRichText());
        return taken;
    }

    // Copies each notice out whole, so that tests can match kind, tag, text and command
    // separately.
    static std::vector<PopupNotifyMessage> popups() {
        std::vector<PopupNotifyMessage> taken;
        while (const auto notice = ChatManager::sharedManager().popPopupNotify()) taken.push_back(*notice);
        return taken;
    }

    /// The lines and then the pop-ups, without their tags; a pop-up as "kind tag command: text".
    static std::string shown() {
        // Lines are joined with no separator and pop-ups follow in braces, so a notice "Hi" shown
        // both ways gives "Hi{1 normal } Hi", with a gap where the empty command stands. The
        // braces let a pattern ending in [^{]*$ state that no pop-up came after the line.
        std::string all;
        while (const auto line = ChatManager::sharedManager().popChatMessage()) all += line->text;
        for (const auto& notice : popups()) {
            all += formatText("{%d %s %s} %s", notice.kind, notice.tag, notice.command, notice.text);
        }
        // Cuts from each '<' through the next '>', the + 1 taking the bracket itself: in "a<b>c"
        // the tag opens at 1 and closes at 3, so three characters go and "ac" is left. The search
        // restarts from the front because erasing shifts the rest.
        for (std::size_t open; (open = all.find('<')) != std::string::npos;)
            all.erase(open, all.find('>', open) - open + 1);
        return all;
    }
};

// The body announces its length as fa 00, low byte first, which is 250, but only 200 letters are
// shown. The sender's id (2a, or 42) and name come after the body, so the reader has to consume
// all 250 bytes. If it stopped at 200, the other 50 would be taken for the sender.
TEST_F(BroadcastTest, ALongChatBodyIsCutAndTheSenderStillDecodes) {
    receiveBytes(
        hex("26 01 00 00 00 07 01 00  00 00*8  01  fa 00 61*250  2a 00*7  04 00 'Lin 00  02 00 00 00 03 01 00"));

    const auto line = ChatManager::sharedManager().popChatMessage();
    // An ASSERT, because the next expectation dereferences the line.
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getRichText(),
              "<font  color=#fcf7ab>[Guild]</font><img>nan_icon.png</img><img>V3.png</img>"
              "<btn id=42  name=Lin type=0 color=#ff00ff>Lin</btn><font color=#f2ad95>: " +
                  std::string(200, 'a') + "</font>");
    EXPECT_THAT(notes(), ElementsAre(note::NEW_MESSAGE));
}

// The same "/wave" is sent twice to show that the channel decides: a whisper keeps it as typed,
// while the default channel turns it into "waves." Refusals of a sent message also become chat
// lines, and a code without a text of its own falls back to the unknown error.
TEST_F(BroadcastTest, WhispersEmotesGatheringCallsAndErrorsHaveFormsOfTheirOwn) {
    receive(ChatBroadcast{.channel = ChatChannelId::Private, .text = "/wave", .senderName = "Lin"});
    receive(ChatBroadcast{.text = "/wave", .senderName = "Lin"});
    receive(ChatBroadcast{.channel = ChatChannelId::Guild, .text = "-", .senderName = "Lin", .kind = 3});
    receive(ChatSendMsgReply{1});
    receive(ChatSendMsgReply{200});  // a refusal of a kind that this client does not know

    EXPECT_THAT(lines(),
                ElementsAre(AllOf(HasSubstr("</font><img>V0.png</img><btn"), EndsWith(" whispers:\u00a0/wave</font>")),
                            AllOf(HasSubstr("<font color=#ffffff><btn"), EndsWith("</btn> waves.</font>")),
                            EndsWith(tr("GANG_JUYI_NOTIFY_CHAT") + "</font>"),
                            "<font color=#ff8560>" + tr("ERROR_CHAT_SEND_MSG1") + "</font>",
                            "<font color=#ff8560>" + tr("STRING_ERROR_UNKNOWN") + "</font>"));
    // The two refusals must appear in the chat alone, not as floating hints too.
    EXPECT_THAT(hints(), IsEmpty());
}

TEST_F(BroadcastTest, WhatAPlayerTypesOrIsCalledIsNeverMarkup) {
    receive(ChatBroadcast{.text = "<btn id=1 name=GM type=0>x</btn>", .senderName = "Lin"});
    // The rich text is parsed back into nodes, since what matters is what the parser builds from
    // it, not how the escaping is spelled.
    const auto line = HtmlParser::createParserHtml(lines().at(0), 2000);
    const auto isButton = [](const Ref<Node>& piece) {
        return dynamic_cast<ExternalEventButton*>(piece.get()) != nullptr;
    };
    // The sender's name is a button already, so a typed tag that got through would make the count
    // two.
    EXPECT_EQ(std::ranges::count_if(line->children(), isButton), 1) << "the sender's own";

    const std::string name = "<img>x";
    receive(GuildBroadcast{.guildName = name, .level = 1});
    receive(BossBroadcast{.bossId = kBoss, .kind = BossBroadcast::Kind::Kill, .name = name});
    receive(BossBroadcast{.bossId = kBoss, .kind = BossBroadcast::Kind::FinalRanking, .ranking = {{{name, 1}}}});
    receive(EscortBroadcast{
        .kind = EscortBroadcast::Kind::GoodCartRobbed, .name = name, .robberName = name, .escortType = 1});
    receive(FlowerBroadcast{.senderName = name, .text = name, .flowerType = 1});
    receive(MarryBroadcast{.kind = MarryBroadcast::Kind::Wedding, .name = name, .partnerName = name});
    receive(GuildEventNotifyPush{{.text = "7|" + name + "|" + name}});
    // The size is checked along with the content because Each also passes on an empty list: a
    // broadcast that showed nothing would otherwise count as escaped. The names must not appear
    // raw even in the rich text.
    EXPECT_THAT(lines(), AllOf(SizeIs(7), Each(Not(HasSubstr(name)))));

    receive(FlowerBroadcast{.toMe = true, .senderName = name, .flowerType = 1});
    receive(AlchemyStealBroadcast{.thiefName = name});
    receive(EscortInviteNotifyPush{.inviterName = name});
    receive(GuildInviteNotifyPush{{.guildId = 3, .name = name, .leaderName = name}});
    receive(GuildApplyListReply{.newApplication = true, .records = {{.userCode = 4, .nickname = name}}});
    // Only the text is held to this. A command may carry the name as it was received, since it is
    // read by PopupCommand and not by the markup parser.
    EXPECT_THAT(popups(), AllOf(SizeIs(5), Each(Field(&PopupNotifyMessage::text, Not(HasSubstr(name))))));
}

// Each row pairs an encoded message with a regular expression for the output of shown(), which is
// why braces and bars are escaped. "^$" means the message must show nothing, as for a composition
// without items. To cover a new kind, add a row; the cutting and garbling below then apply to it
// as well.
TEST_F(BroadcastTest, EachKindIsWordedWithItsValuesAndDoesNothingWhenCut) {
    using Boss = BossBroadcast::Kind;
    using Escort = EscortBroadcast::Kind;
    using Item = ItemBroadcast::Kind;
    using Marry = MarryBroadcast::Kind;
    // Item 101, whose name contains "Peachwood" in the wordings. Rows that take a single reward
    // use sword[0].
    const std::vector<Protocol_ItemCount> sword{{101, 1}};
    // Values are picked for their edges. The reward id 1 << 40 does not fit 32 bits and must reach
    // both tag and command whole. Boss damage counts in tenths of a percent, so 505 reads 50.5%
    // and 5 reads 0.5%. An empty second rank is left out, yet C keeps its number 3. Among the
    // spirits, the unknown 999 must not keep 22 from being named. A boss kill under the player's
    // own name brings a pop-up.
    const std::pair<WireBytes, std::string> cases[] = {
        {encode(NoticeBroadcast{.flags = 5, .text = "Hi"}), "^Hi\\{1 normal \\} Hi$"},
        {encode(NoticeBroadcast{.flags = 2, .text = "Hi"}), "^$"},
        {encode(AlchemyStealBroadcast{.thiefName = "Lin", .pillType = 1, .amount = 70}),
         "1 Alchemy .*Lin.* 70 Copper from your Copper Pill"},
        {encode(SitDownBroadcast{.seconds = 61, .gain = 9}), "1 sitdown .*1m1s.* 9 "},
        {encode(GuildRewardBroadcast{.id = 1LL << 40, .amount = 9}),
         "2 chatReward_1099511627776 1\\|1099511627776.* 9 "},
        {encode(BossBroadcast{.bossId = kBoss, .kind = Boss::Countdown, .value = 59}), "Flood Dragon.* 1 min"},
        {encode(BossBroadcast{.bossId = 7, .kind = Boss::Leave}), "^$"},
        {encode(BossBroadcast{.bossId = kBoss, .kind = Boss::FirstBlood, .name = "Lin"}), "^Lin.*Flood Dragon[^{]*$"},
        {encode(BossBroadcast{.bossId = kBoss, .kind = Boss::Kill, .name = player().rawNickName}),
         "\\{1 boss_reward_tips"},
        {encode(BossBroadcast{
             .bossId = kBoss, .kind = Boss::Damage, .value = 505, .ranking = {{{"A", 300}, {}, {"C", 5}}}}),
         "50.5%.* 1. A .30.0%. 3. C .0.5%"},
        {encode(BossBroadcast{.id = 8, .bossId = kBoss, .kind = Boss::DamageReward, .value = 2, .reward = sword[0]}),
         "2 chatReward_8 1\\|8.*place 2.*Peachwood"},
        {encode(EscortBroadcast{.kind = Escort::EventEnded}), "is over"},
        {encode(EscortBroadcast{.id = 8, .kind = Escort::GuardFinished, .prestige = 1, .copper = 2}),
         "1\\|8.*guarded.*2 Copper and 1 Prestige"},
        {encode(EscortBroadcast{.kind = Escort::Attacked, .prestige = 1, .copper = 2, .name = "Lin", .lost = true}),
         "Lin has robbed your cart.*2 Copper"},
        {encode(EscortBroadcast{.kind = Escort::GoodCart, .name = "Lin", .escortType = 5}),
         "fortune! Lin.*Phoenix Coach"},
        {encode(EscortBroadcast{.kind = Escort::GoodCartRobbed, .name = "A", .robberName = "B", .escortType = 4}),
         "^B waylaid A.*Jade Carriage.* A!"},
        {encode(FirstChargeBroadcast{.id = 8}), "2 chatReward_8 1\\|8"},
        {encode(ItemBroadcast{.kind = Item::InstanceDrop, .name = "Lin", .subjectId = 1, .floor = 1, .items = sword}),
         "Lin.*Whispering Bamboo.*Wolf Trail.*Peachwood"},
        {encode(ItemBroadcast{.kind = Item::Compose, .subjectId = 102, .items = sword}), "Straw Hat into Peachwood"},
        {encode(ItemBroadcast{.kind = Item::Compose}), "^$"},
        {encode(ItemBroadcast{.kind = Item::Spirit, .items = {{11, 1}, {999, 1}, {22, 1}}}),
         "the spirit Terrapin.*rare spirit Elder Tiger"},
        {encode(ItemBroadcast{.kind = Item::TeamInstanceDrop, .subjectId = 6, .items = sword}),
         "Hall of Echoes.*Peachwood"},
        {encode(GuildBroadcast{.guildName = "Pine", .level = 4}), "Pine has risen to level 4"},
        {encode(InstanceBroadcast{.name = "Lin", .instanceId = 2, .floor = 2}), "Lin.*Drowned Shrine, Jade Altar"},
        {encode(ArenaBroadcast{.loserName = "A", .winnerName = "B"}), "^B has beaten A.*champion"},
        {encode(FlowerBroadcast{.toMe = true, .senderName = "Lin", .text = "hi", .flowerType = 1}),
         "4 flower 4\\|Lin\\|1\\|hi. Lin sent you a Lotus Bouquet,.+may"},
        {encode(RankRewardBroadcast{.id = 8, .rankKind = 2, .rank = 3, .reward = sword[0]}),
         "1\\|8.*Power.* 3.*Peachwood"},
        {encode(MarryBroadcast{.kind = Marry::Proposal, .name = "Lin"}), "4 marry_request 8\\|Lin"},
        {encode(MarryBroadcast{.kind = Marry::LevelUp, .name = "A", .partnerName = "B", .level = 3}),
         "A and B.*level 3"},
    };

    for (const auto& [message, wording] : cases) {
        // Every shortened form is received before the whole message. Should one of them show
        // something, it would also pile up in front of the text that shown() returns below.
        test::HostileReplies::cutAtEachLength(message, [this](const WireBytes& cut) { receiveBytes(cut); });
        EXPECT_THAT(notes(), IsEmpty()) << wording;
        receiveBytes(message);
        EXPECT_THAT(shown(), ContainsRegex(wording));
        // Called to throw away the notes of the whole message, which would otherwise fail the next
        // row's check that its cuts left none.
        notes();
    }
    // Entries in the Missing log are allowed in themselves; one that mentions text fails.
    EXPECT_THAT(test::takeLog(LogLevel::Missing), Each(Not(HasSubstr("text"))));

    // Noise seldom names a row of a table, so these go on to meet the sanitizers with some of their values garbled.
    // Whatever a garbled broadcast says, it says in words, and no more often than the most that a sound one says.
    std::size_t mostLines = 0;
    std::size_t mostPopups = 0;
    // Sound messages are measured first. The limits are the highest over all rows, not one per
    // row, because a garbled byte can turn a message into another kind that rightly says more.
    for (const auto& [message, wording] : cases) {
        receiveBytes(message);
        mostLines = std::max(mostLines, lines().size());
        mostPopups = std::max(mostPopups, popups().size());
    }
    test::HostileReplies server(7);
    for (const auto& [message, wording] : cases) {
        for (int i = 0; i < 100; ++i) {
            receiveBytes(server.mutated(message));
            // Kept in a variable because lines() empties the queue and two checks need the result.
            const std::vector<std::string> said = lines();
            EXPECT_LE(said.size(), mostLines) << wording;
            // Reading the pop-ups here also clears them, so that the next garbled message is
            // counted alone.
            EXPECT_LE(popups().size(), mostPopups) << wording;
            EXPECT_THAT(said, Each(Not(IsEmpty()))) << wording;
        }
    }
    // Checked once for the whole run: garbled values may trip other assertions, but no wording may
    // be given arguments it does not fit.
    EXPECT_THAT(test::takeLog(LogLevel::Assertion), Each(Not(HasSubstr("does not fit its arguments"))));
}

// An exception to the rule that a cut message does nothing: this one is still understood when its
// end is missing, but it means something else.
TEST_F(BroadcastTest, AnArenaResultWithoutItsRankIsTakenForANewChampion) {
    WireBytes message =
        encode(ArenaBroadcast{.winnerName = "B", .change = ArenaBroadcast::Change::RankDown, .rank = 12});
    receiveBytes(message);
    EXPECT_THAT(shown(), ContainsRegex("1 arena_notify_lost .*B.*rank 12"));
    // The rank is encoded last, so losing one byte makes it unreadable. The same message that told
    // of a fall to rank 12 now announces a champion.
    message.pop_back();
    receiveBytes(message);
    EXPECT_THAT(shown(), HasSubstr("champion"));
}

// In the encoding the server uses for names, the bytes 0x96 and '|' together make one character,
// shown as 東. The bar is also what separates the fields of a command, so splitting at every such
// byte would cut the character in half.
TEST_F(BroadcastTest, ANameWhoseSecondByteIsABarSurvivesInACommand) {
    receive(EscortInviteNotifyPush{.inviterName = "\x96|a"});
    const PopupNotifyMessage notice = popups().at(0);
    EXPECT_THAT(notice.text, StartsWith("東a"));
    const auto command = PopupCommand::parse(notice.command);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->action, PopupCommand::Action::GuardEscort);
    // The argument comes back in the bytes of the wire, not in the converted form used for the
    // text.
    EXPECT_EQ(command->argument, "\x96|a");
}

TEST_F(BroadcastTest, AStrangerWhoFollowsCanBeFollowedBack) {
    receive(FriendListPush{{{.userCode = 9, .nickname = "Lin", .relationType = 1}}});
    receive(FriendFollowBroadcast{.name = "Lin"});
    receive(FriendFollowBroadcast{.name = "Wu"});
    // Lin is already in the friend list and gets a plain notice with an empty command; Wu is not
    // and gets a request whose command can follow back. FieldsAre matches by position, in the
    // order kind, tag, text, command, so adding or moving a field of PopupNotifyMessage breaks
    // this.
    EXPECT_THAT(popups(), ElementsAre(FieldsAre(PopupKind::Notice, "Friend", StartsWith("Lin"), ""),
                                      FieldsAre(PopupKind::Request, "Friend", StartsWith("Wu"), "3|Wu")));
}

TEST_F(BroadcastTest, NobodyIsHeardToFollowWhileFriendsAreLocked) {
    // This registration is what makes the difference: in the test above, the same broadcast from
    // Wu does raise a pop-up.
    NewbieManager::sharedManager().registerUI(GuideUiId::Friends, *scene().add<Node>());
    receive(FriendFollowBroadcast{.name = "Wu"});
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(BroadcastTest, ATheftIsCountedOnlyWhileTheFurnacesAreOnScreen) {
    receive(AlchemyStealBroadcast{.stove = 2});
    EXPECT_EQ(player().alchemy().ownStoves[2].stealCount, 0);

    struct Furnaces : CDialog {
        Furnaces() : CDialog(DialogTypeId::LianDan) {}
    };
    CDialogManager& dialogs = CDialogManager::getInstance();
    dialogs.registerDialog(DialogTypeId::LianDan, [](int, int) -> Ref<CDialog> { return make<Furnaces>(); });
    dialogs.openDialog(DialogTypeId::LianDan, 0, 0);
    receive(AlchemyStealBroadcast{.stove = 2});
    receive(AlchemyStealBroadcast{.stove = 9});
    EXPECT_EQ(player().alchemy().ownStoves[2].stealCount, 1);
    // Three thefts were received, but only the one on stove 2 with the dialog open may announce a
    // change; stove 9 must pass without a note.
    EXPECT_THAT(payloads(note::ALCHEMY_STOVE_STATE_CHANGE), SizeIs(1));
}

TEST_F(BroadcastTest, BossesFlowersAndPresenceChangeTheModel) {
    receive(BossBroadcast{.bossId = kBoss, .kind = BossBroadcast::Kind::Start, .value = 4});
    // For a Start, value carries the map where the boss appears.
    EXPECT_EQ(BossManager::sharedManager().getBossMapId(kBoss), 4);
    receive(BossBroadcast{.bossId = kBoss, .kind = BossBroadcast::Kind::Leave});
    EXPECT_FALSE(BossManager::sharedManager().hasBoss());

    receive(FlowerBroadcast{.flowerType = 1});
    // Flower type 1 leaves nothing pending, while type 2 is kept for display.
    EXPECT_EQ(FlowerManager::sharedManager().pendingFlower, FlowerManager::kNoFlower);
    receive(FlowerBroadcast{.flowerType = 2});
    EXPECT_EQ(FlowerManager::sharedManager().pendingFlower, 2);

    receive(FriendListPush{{{.userCode = 9, .nickname = "Lin", .relationType = 1, .online = true}}});
    receive(GuildMemberListReply{.records = {{.userCode = 9, .nickname = "Lin", .job = GuildJob::Member}}});
    // Presence comes with a name only, and must reach both records of Lin: the friend and the
    // guild member.
    receive(PresenceBroadcast{.name = "Lin", .online = false});
    advance(130);
    EXPECT_FALSE(player().friends().getFriend(9)->online);
    // 130 seconds are 2 minutes and 10 seconds, and the remainder is dropped.
    EXPECT_EQ(GuildManager::sharedManager().findMyMember(9)->getOnlineState(), "2m ago");
}

TEST_F(BroadcastTest, TheDayResetRunsInItsOrderAndSkipsTeamInstances) {
    // The counters start away from their reset values, so that the zeros expected below can only
    // come from the reset.
    player().copperBoughtToday = 3;
    player().energyBoughtToday = 1;
    player().instances().eliteResetsUsed = 2;
    player().alchemy().fireBought = 2;
    GuildManager::sharedManager().signedInToday = true;
    TeamInstanceManager::sharedManager().paidResetsUsed = 1;

    receive(DayResetBroadcast{});

    EXPECT_THAT(hints(), ElementsAre(tr("DAY_RESET_NOTIFY")));
    // ElementsAre fixes the order as well as the set, so moving a step of the reset, or announcing
    // one twice, fails here.
    EXPECT_THAT(notes(), ElementsAre(note::ALCHEMY_STATE_CHANGE, note::BUYCOUNT_CHANGE, note::TOURNAMENT_SPARK_CHANGE,
                                     note::ESCORTINFO_UPDATE, note::ESCORT_SPARK_CHANGE));
    EXPECT_THAT(sent<ActivityDayRewardInfoRequest>(), SizeIs(1));
    EXPECT_EQ(player().copperBoughtToday, 0);
    EXPECT_EQ(player().energyBoughtToday, 0);
    EXPECT_EQ(player().instances().eliteResetsUsed, 0);
    EXPECT_EQ(player().alchemy().fireBought, 0);
    // Counters of what is left go back up to a full allowance, here 5, 10 and 4, where counters of
    // what was used go to 0.
    EXPECT_EQ(player().alchemy().addWoodLeft, 5);
    EXPECT_EQ(player().tournament().fightsLeft, 10);
    EXPECT_FALSE(GuildManager::sharedManager().signedInToday);
    EXPECT_EQ(EscortManager::sharedManager().robberiesLeft, 4);
    // Still the 1 set above: the day reset must leave the paid resets of team instances alone.
    EXPECT_EQ(TeamInstanceManager::sharedManager().paidResetsUsed, 1);
}

}  // namespace
}  // namespace qiv
