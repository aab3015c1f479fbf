/*
 * Drives the arena window as a player would, by taps and waits, and compares what is drawn with
 * the client's model and with messages that the tests feed in. Most tests begin with openArena,
 * then use receive to set a standing or a list and look up nodes by their layout names. The
 * helpers turn scene nodes into plain text or a sorted list, so that expectations do not depend on
 * the order of children. Some tests change the client's model or the server's handlers directly to
 * reach a state that play would reach slowly.
 */
#include <cmath>
#include <set>

#include "engine/Label.h"
#include "engine/Notifications.h"
#include "engine/controls/ScrollView.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTournamentManager.h"
#include "protocol/ArenaMessages.h"
#include "services/TimeManager.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/richtext/HtmlParser.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/arena/CDialog_TianTi.h"
#include "windows/arena/CDialog_TianTiRank.h"

namespace qiv::test {
namespace {

using testing::HasSubstr;

constexpr std::string_view kArenaKey = "mNGKeyBtn11";

/// What the server has been asked to clear.
struct ClearRequests {
    // Kept as state of the sender's account, so a test reads zero there as long as no request has
    // come.
    int count = 0;
};

class Arena : public JourneyTest {
protected:
    static CPanelManager& panels() { return CPanelManager::getInstance(); }
    static CUserTournamentManager& arena() { return player().tournament(); }

    /// The shown lines, from the top down.
    std::vector<const HtmlParser*> tickerLines() const {
        std::vector<const HtmlParser*> lines;
        for (const Ref<Node>& child : game->find<ScrollView>("mScrollView")->container().children()) {
            if (const auto* line = dynamic_cast<const HtmlParser*>(child.get())) lines.push_back(line);
        }
        // The y axis points upwards, so the greatest y is the top line. Position decides here, not
        // the order in which the lines were added. The pointers are borrowed from the scene and
        // hold only until the ticker is rebuilt.
        std::ranges::sort(lines, std::ranges::greater{}, [](const HtmlParser* line) { return line->position().y; });
        return lines;
    }
    static std::string textOf(const HtmlParser& line) {
        std::string text;
        // Mark-up splits a line into several labels; their texts are joined in child order and
        // other nodes are skipped.
        for (const Ref<Node>& child : line.children()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get())) text += label->text();
        }
        return text;
    }

    /// The text of a label of the window or of a figure, or "none" when it is not there.
    static std::string textIn(const Node& holder, std::string_view name) {
        // A missing node passes through the casts as null and ends as "none". That differs from a
        // label that is there but blank, which gives an empty string, so a test can tell the two
        // apart.
        const Node* found = holder.findByName(name);
        if (const auto* text = dynamic_cast<const TextNode*>(found)) return text->text();
        // The two large numbers are drawn inside the node that the layout names.
        if (const auto* number = found ? dynamic_cast<const TextNode*>(found->firstChild()) : nullptr)
            return number->text();
        return "none";
    }

    void openArena() {
        logIn();
        game->tap(kArenaKey);
        // Gives the window time to open. The assertion after it leaves only this helper when it
        // fails, not the test that called it.
        game->wait(1);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::TianTi));
    }
};

TEST_F(Arena, TheStaircaseShowsTheRivalsByRankAndOffersAChallengeButNotToOneself) {
    openArena();
    const CUserOwn& self = player();
    // -1 means not found, which the two assertions below turn into a failure before either value
    // is used as an index. A user code of 0 marks a slot without a rival and is passed over.
    int own = -1, rival = -1;
    for (int slot = 0; slot < CUserTournamentManager::kOpponentCount; ++slot) {
        const std::int64_t code = arena().opponents[static_cast<std::size_t>(slot)].userCode;
        if (code == self.userCode) own = slot;
        if (code != 0 && code != self.userCode) rival = slot;
    }
    ASSERT_GE(own, 0) << "the player stands among the rivals";
    ASSERT_GE(rival, 0);
    EXPECT_TRUE(game->sees(self.nickName));
    EXPECT_TRUE(game->sees(formatText("Lv%d", self.level)));

    // The tap on oneself goes first, while no panel is open, so the closed panel proves that this
    // tap opened none.
    game->tapText(self.nickName);
    EXPECT_TRUE(shows("ERROR_TOURNAMENT_FIGHTSELF"));
    EXPECT_FALSE(panels().isOpen(PanelSlot::FriendProperty));
    game->tapText(arena().opponents[static_cast<std::size_t>(rival)].name);
    EXPECT_TRUE(panels().isOpen(PanelSlot::FriendProperty));
}

TEST_F(Arena, FourRivalsAndThePlayerStandByRankFromTheTopRightAndTheLowestPlaceIsEmpty) {
    openArena();
    // The player's own rank comes with the standing, not with the list, so it is set first. Rank 6
    // then falls between the rivals' 7 and 5.
    receive(TournamentInfoReply{.rank = 6});
    TournamentUserListPush list;
    for (const auto& [code, name, rank] :
         {std::tuple(901, "Ash", 9), {902, "Birch", 3}, {903, "Cedar", 7}, {904, "Dune", 5}}) {
        list.records.push_back({code, name, rank, 30, 2});
    }
    receive(list);

    std::vector<CDialog_TianTiItem*> figures = game->findAll<CDialog_TianTiItem>();
    ASSERT_EQ(figures.size(), 6u);
    // Sorted by x, the figures must also rise in y. Five people fill six figures, so the leftmost
    // and lowest one keeps its labels but with empty texts; after it come 9, 7, 6, 5 and 3.
    std::ranges::sort(figures, {}, [](const Node* figure) { return figure->position().x; });
    std::vector<std::pair<std::string, std::string>> shown;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        shown.emplace_back(textIn(*figures[i], "mHeroName"), textIn(*figures[i], "mHeroRanking"));
        if (i > 0) {
            EXPECT_GT(figures[i]->position().y, figures[i - 1]->position().y) << "a staircase rising right";
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre(std::pair("", ""), std::pair("Ash", "9"), std::pair("Cedar", "7"),
                                            std::pair(player().nickName, "6"), std::pair("Dune", "5"),
                                            std::pair("Birch", "3")));
}

TEST_F(Arena, TheNumbersShowTheStandingThatTheServerSends) {
    openArena();
    const Node& window = *dialogs().getDialog(DialogTypeId::TianTi);
    // All four values differ, so a number drawn in the wrong place cannot pass by chance.
    receive(TournamentInfoReply{.winCount = 4, .fightsBought = 2, .fightsLeft = 7, .rank = 13});
    for (const auto& [name, shown] : {std::pair("mRandNode", "13"), {"mFightCountNode", "7"}, {"mWinNum", "4"}})
        EXPECT_EQ(textIn(window, name), shown) << name;
}

TEST_F(Arena, TheWaitShowsOnlyWhileItRuns) {
    openArena();
    ASSERT_EQ(arena().fightCdEnd, 0);
    const auto caption = [&] { return game->find<Label>("mNextWarCaption")->text(); };
    EXPECT_FALSE(game->find("mNextWarTime")) << "no wait, nothing shown on opening";
    EXPECT_EQ(caption(), tr("TIANTI_FIGHT_READY")) << "no caption stands without its figure";
    // The wait arrives with the reply to a challenge, without a new standing, and the window must
    // show it all the same.
    receive(TournamentFightReply{.result = 2, .fightCdSeconds = 90});
    ASSERT_TRUE(game->find("mNextWarTime")) << "a refused challenge tells the wait";
    EXPECT_EQ(caption(), tr("TIANTI_NEXT_FIGHT"));
    // A second may tick over between the message and the check, so 89 is as good as 90.
    EXPECT_THAT(game->find<Label>("mNextWarTime")->text(),
                testing::AnyOf(TimeManager::getTimeLeftStr(90), TimeManager::getTimeLeftStr(89)));
    receive(TournamentInfoReply{.fightsLeft = 10, .fightCdSeconds = 0});
    EXPECT_FALSE(game->find("mNextWarTime")) << "the standing says it is over";
    receive(TournamentInfoReply{.fightsLeft = 10, .fightCdSeconds = 2});
    EXPECT_TRUE(game->find("mNextWarTime")) << "the standing tells a wait";
    // Nothing is received here: the window itself has to notice that the two seconds are over and
    // take the figure away.
    game->wait(3);
    EXPECT_FALSE(game->find("mNextWarTime")) << "the wait has run out";
    EXPECT_EQ(caption(), tr("TIANTI_FIGHT_READY"));
}

TEST_F(Arena, ClearingTheWaitCostsOneForEachMinuteBegun) {
    openArena();
    EXPECT_FALSE(game->find("mClearCdBtn")) << "there is nothing to clear";
    // The price is the wait in minutes, rounded up: 61 seconds cost 2 and 60 cost 1. Cancelling
    // closes the question, so the next round asks afresh with its own price.
    for (const auto& [seconds, price] : {std::pair(61, 2), {60, 1}}) {
        receive(TournamentInfoReply{.fightsLeft = 10, .fightCdSeconds = seconds});
        game->tap("mClearCdBtn");
        ASSERT_TRUE(dialogs().alertDialog()) << seconds;
        EXPECT_EQ(dialogs().alertDialog()->message(), tr("TOURNAMENT_CLEARCD_NOW", price));
        game->tap("OnClickCancelCallBack");
    }
    // Ending the wait in the model sends no message, so the button is still there to be tapped.
    // Only the standing received afterwards removes it.
    arena().fightCdEnd = TimeManager::sharedManager().getGameTime();
    game->tap("mClearCdBtn");
    EXPECT_FALSE(dialogs().alertDialog()) << "a wait just run out asks no price";
    receive(TournamentInfoReply{.fightsLeft = 10, .fightCdSeconds = 0});
    EXPECT_FALSE(game->find("mClearCdBtn"));
}

TEST_F(Arena, ABoughtFightIsPaidForAndAHundredAreEnough) {
    openArena();
    // Both values are read before the purchase, since the checks are on the change: one more fight
    // for ten stones.
    const int stones = player().spiritStones;
    const int fights = arena().fightsLeft;
    game->tap("OnClickFlushFightNumCallBack");
    ASSERT_TRUE(game->waitUntil([&] { return arena().fightsLeft == fights + 1; }, 2));
    EXPECT_EQ(player().spiritStones, stones - 10);
    EXPECT_EQ(textIn(*dialogs().getDialog(DialogTypeId::TianTi), "mFightCountNode"), std::to_string(fights + 1))
        << "the bought fight is counted on the screen";

    // Only the client's count is raised, which spares the test some hundred purchases.
    arena().fightsLeft = 100;
    game->tap("OnClickFlushFightNumCallBack");
    EXPECT_TRUE(shows("ERROR_TOURNAMENT_BUY_FIGHT1"));
}

TEST_F(Arena, TheTickerKeepsTheNewestSixStackedFromTheBottomAndIsAsHighAsThey) {
    openArena();
    arena().clearHistory();
    // Every third name is long enough to take more than one line.
    for (int i = 0; i < 10; ++i) {
        // Of the ten names, numbers 4 to 9 stay. Among them 6 and 9 are long, so the six shown
        // lines are sure to include both kinds.
        const std::string name = i % 3 == 0 ? fmt::format("Rival{} of the Clan of the Long and Winding River Roads", i)
                                            : fmt::format("Rival{}", i);
        arena().addHistory({.attackerNickName = name, .playerAttacked = false});
    }
    // The entries went straight into the model, so the change is announced by hand and one step
    // lets the window redraw.
    post(note::TOURNAMENT_HISTORY_CHANGE);
    game->step();

    const std::vector<const HtmlParser*> lines = tickerLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_THAT(textOf(*lines.front()), HasSubstr("Rival4"));
    EXPECT_THAT(textOf(*lines.back()), HasSubstr("Rival9")) << "the newest is at the bottom";
    float below = 0;
    std::set<float> heights;
    // Walks from the bottom line upwards. A line's y is its top edge, so it equals the summed
    // heights of itself and all lines under it: with heights of 40 and 20 the two lowest stand at
    // 40 and 60. Heights are rounded up as whole units, which lets the sums be compared exactly.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const float height = std::ceil((*line)->getHtmlParserHeight());
        heights.insert(height);
        below += height;
        EXPECT_EQ((*line)->position().y, below) << textOf(**line) << ": each stands on the one after it";
    }
    ASSERT_GT(heights.size(), 1u) << "the lines differ in height";
    const float room = game->find("mTipNode")->height();
    // The lines must overflow the visible room; otherwise the container's height could come from
    // the room and the next check would prove nothing.
    ASSERT_GT(below + 10, room);
    EXPECT_EQ(game->find<ScrollView>("mScrollView")->containerSize().height, below + 10)
        << "a margin above the six lines, and no more";
}

TEST_F(Arena, TheHistoryFromTheWebShowsTheLastSixBattlesWithNamesAsTheyAre) {
    logIn();
    // Each rival challenges the player once; the server remembers ten battles, the ticker shows six.
    std::vector<WireClient> rivals;
    for (int i = 0; i < 8; ++i) {
        // The reference is used only within this round, because the next emplace_back may move the
        // elements. The name is set before the challenge, so that the battle is recorded under it.
        WireClient& rival = rivals.emplace_back(server(), fmt::format("rival{}", i));
        rival.account().name = i == 7 ? "<b>Sly</b>" : fmt::format("Rival{}", i);
        rival.send(TournamentFightRequest{player().userCode});
    }
    game->tap(kArenaKey);
    // Eight of the ten battles are these challenges and the other two are older. The last six are
    // therefore those of rivals 2 to 7.
    ASSERT_TRUE(game->waitUntil([] { return arena().history.size() == 10; }, 5));
    game->step();

    const std::vector<const HtmlParser*> lines = tickerLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_THAT(textOf(*lines.front()), HasSubstr("Rival2"));
    EXPECT_THAT(textOf(*lines.back()), HasSubstr("<b>Sly</b>")) << "the latest battle, its name not read as mark-up";
    EXPECT_TRUE(game->sees("<b>Sly</b>"));
}

TEST_F(Arena, AWaitThatRunsOutUnderTheQuestionIsNotPaidFor) {
    openArena();
    // This handler counts and clears nothing, so the count shows exactly how many requests the
    // client sent.
    server().world().on<TournamentClearCdRequest>(
        [](devserver::Account& sender, const TournamentClearCdRequest&) { ++sender.state<ClearRequests>().count; });
    // The count is never reset, so the order matters: the 2 second wait runs out under the
    // question and leaves it at 0, then the 100 second wait still has time left and brings it to
    // 1.
    for (const auto& [seconds, sent] : {std::pair(2, 0), {100, 1}}) {
        receive(TournamentInfoReply{.fightsLeft = 10, .fightCdSeconds = seconds});
        game->tap("mClearCdBtn");
        ASSERT_TRUE(dialogs().alertDialog());
        game->wait(3);
        game->tap("OnClickConfirmCallBack");
        game->wait(0.5f);
        EXPECT_FALSE(dialogs().alertDialog());
        EXPECT_EQ(account().state<ClearRequests>().count, sent) << "a wait of " << seconds << " s";
    }
}

TEST_F(Arena, TheTopPlayersToggleCloseWithTheArenaAndATapOffersTheMenu) {
    openArena();
    std::vector<TournamentTopUser> sent;
    // Keeps what the server sent, to compare the rows with. The subscription is declared after the
    // list it writes to and so is destroyed before it.
    const Subscription watching = watchNotifications([&sent](std::string_view name, const Payload& payload) {
        if (const auto* top = name == note::TOURNAMENT_TOPUSER ? payload.record<TournamentTopUserNotify>() : nullptr)
            sent = top->users;
    });
    game->tap("OnClickViewXianBtnCallBack");
    ASSERT_TRUE(game->waitUntil([this] { return game->sees("No. 1"); }, 2));
    ASSERT_GE(sent.size(), 2u);

    // Each shown row tells its player's level, power and rise or fall.
    const auto rows = game->findAll<CDialog_TianTiRankItem>();
    ASSERT_FALSE(rows.empty());
    for (const CDialog_TianTiRankItem* row : rows) {
        const std::string rank = textIn(*row, "mIdStr");
        // A row is matched to its user by the rank text, so the rows may come in any order.
        const auto user =
            std::ranges::find_if(sent, [&](const auto& user) { return tr("TIANTI_RANKING_STR", user.rank) == rank; });
        ASSERT_NE(user, sent.end()) << rank;
        EXPECT_EQ(textIn(*row, "mName"), user->name);
        EXPECT_EQ(textIn(*row, "mLevelStr"), std::to_string(user->level)) << rank;
        EXPECT_EQ(textIn(*row, "mFightStr"), std::to_string(user->fightPower)) << rank;
        EXPECT_EQ(textIn(*row, "mChiPingStr"), I18N::getRankStateName(user->rankState)) << rank;
    }
    // If every row had equal level and power or an empty rise or fall, swapped columns would go
    // unnoticed; one telling row is enough to rule that out.
    EXPECT_TRUE(std::ranges::any_of(rows, [](const CDialog_TianTiRankItem* row) {
        return textIn(*row, "mLevelStr") != textIn(*row, "mFightStr") && !textIn(*row, "mChiPingStr").empty();
    })) << "the columns are told apart";

    game->tapText("No. 2");
    EXPECT_TRUE(panels().isOpen(PanelSlot::FriendProperty));
    EXPECT_TRUE(game->sees("Give Flowers")) << "the menu of the list, which offers no challenge";
    // The menu is put away first, so that the next taps reach the arena window.
    panels().closeAll();

    game->tap("OnClickViewXianBtnCallBack");
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::TianTiRank)) << "a second press closes the list";
    game->tap("OnClickViewXianBtnCallBack");
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::TianTiRank));
    dialogs().closeDialog(DialogTypeId::TianTi);
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::TianTiRank));
}

}  // namespace
}  // namespace qiv::test
