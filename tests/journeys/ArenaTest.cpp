#include "engine/controls/ScrollView.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTournamentManager.h"
#include "services/TimeManager.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/richtext/HtmlParser.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv::test {
namespace {

constexpr std::string_view kArenaKey = "mNGKeyBtn11";

class Arena : public JourneyTest {
protected:
    static CPanelManager& panels() { return CPanelManager::getInstance(); }
    static CUserTournamentManager& arena() { return player().tournament(); }

    void openArena() {
        logIn();
        game->tap(kArenaKey);
        game->wait(1);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::TianTi));
    }
};

TEST_F(Arena, TheStaircaseShowsTheRivalsByRankAndOffersAChallengeButNotToOneself) {
    openArena();
    const CUserOwn& self = player();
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

    game->tapText(self.nickName);
    EXPECT_TRUE(shows("ERROR_TOURNAMENT_FIGHTSELF"));
    EXPECT_FALSE(panels().isOpen(PanelSlot::FriendProperty));
    game->tapText(arena().opponents[static_cast<std::size_t>(rival)].name);
    EXPECT_TRUE(panels().isOpen(PanelSlot::FriendProperty));
}

TEST_F(Arena, ClearingTheWaitCostsOneForEachMinuteBegun) {
    openArena();
    for (const auto& [seconds, price] : {std::pair(61, 2), {60, 1}}) {
        arena().fightCdEnd = TimeManager::sharedManager().getGameTime() + seconds;
        game->tap("mClearCdBtn");
        ASSERT_TRUE(dialogs().alertDialog()) << seconds;
        EXPECT_EQ(dialogs().alertDialog()->message(), tr("TOURNAMENT_CLEARCD_NOW", price));
        game->tap("OnClickCancelCallBack");
    }
    arena().fightCdEnd = 0;
    game->tap("mClearCdBtn");
    EXPECT_FALSE(dialogs().alertDialog()) << "there is nothing to clear";
}

TEST_F(Arena, ABoughtFightIsPaidForAndAHundredAreEnough) {
    openArena();
    const int stones = player().spiritStones;
    const int fights = arena().fightsLeft;
    game->tap("OnClickFlushFightNumCallBack");
    ASSERT_TRUE(game->waitUntil([&] { return arena().fightsLeft == fights + 1; }, 2));
    EXPECT_EQ(player().spiritStones, stones - 10);

    arena().fightsLeft = 100;
    game->tap("OnClickFlushFightNumCallBack");
    EXPECT_TRUE(shows("ERROR_TOURNAMENT_BUY_FIGHT1"));
}

TEST_F(Arena, OfEightBattlesTheLastSixStayInTheTicker) {
    openArena();
    arena().clearHistory();
    for (int i = 0; i < 8; ++i) {
        arena().addHistory({.attackerNickName = fmt::format("Rival{}", i), .playerAttacked = false});
    }
    post(note::TOURNAMENT_HISTORY_CHANGE);
    game->step();
    const auto* ticker = game->find<ScrollView>("mScrollView");
    ASSERT_TRUE(ticker);
    std::vector<const HtmlParser*> lines;
    for (const Ref<Node>& child : ticker->container().children()) {
        if (const auto* line = dynamic_cast<const HtmlParser*>(child.get()); line && child->parent()) {
            lines.push_back(line);
        }
    }
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_FALSE(game->sees("Rival1"));
    EXPECT_TRUE(game->sees("Rival7")) << "the newest shows, at the bottom";
    EXPECT_LT(lines.back()->position().y, lines.front()->position().y);
}

TEST_F(Arena, TheTopPlayersToggleCloseWithTheArenaAndATapOffersTheMenu) {
    openArena();
    game->tap("OnClickViewXianBtnCallBack");
    ASSERT_TRUE(game->waitUntil([this] { return game->sees("No. 1"); }, 2));
    game->tapText("No. 2");
    EXPECT_TRUE(panels().isOpen(PanelSlot::FriendProperty));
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
