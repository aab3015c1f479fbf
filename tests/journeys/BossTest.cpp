/*
 * Plays the boss list and the healing wait through the client's own windows, with a development
 * server behind them. State is set either on the server, from where it reaches the client, or
 * directly in the shared BossManager, and the checks read both the screen and that manager. The
 * wait has to be set before its panel is opened, because the panel stays shut without one.
 */
#include "devserver/features/Bosses.h"
#include "engine/Sprite.h"
#include "model/manager/BossManager.h"
#include "model/user/CUserOwn.h"
#include "services/TimeManager.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "windows/instances/CDialog_XiangMo.h"

namespace qiv::test {
namespace {

constexpr int kDragon = 901;
constexpr int kDragonMarsh = 4;
constexpr std::string_view kBossKey = "mNGKeyBtn13";

class Bosses : public JourneyTest {
protected:
    static BossManager& bosses() { return BossManager::sharedManager(); }
    static CPanelManager& panels() { return CPanelManager::getInstance(); }
    bool panelOpen() const { return panels().isOpen(PanelSlot::BossReturnCD); }
    /// Opens the panel, and lets it drop into place.
    void openWait(int seconds) {
        bosses().initDieCD(seconds);
        panels().openBoss_ReturnCD();
        game->wait(0.5f);
    }
};

// Four spaces follow a time that is not empty, and the line break hangs on the third entry itself:
// with "c" in third place it comes after "c", with an empty third it does not come at all.
TEST(BossTimes, EmptyTimesAddNothingAndTheThirdEndsTheFirstLine) {
    using Times = std::vector<std::string>;
    const std::pair<Times, std::string> cases[] = {
        {{"a", "", "c", "d"}, "a    c    \nd    "},
        {{"a", "b", "", "d"}, "a    b    d    "},
        {{}, ""},
    };
    for (const auto& [times, shown] : cases) EXPECT_EQ(CDialog_XiangMo_Panel::joinFlushTimes(times), shown);
}

TEST_F(Bosses, TheListFollowsTheBossAndItsButtonWalksToIt) {
    logIn();
    devserver::wakeBoss(server().world(), kDragon);
    // The boss is woken on the server, so the client knows its map only after a moment.
    game->wait(0.1f);
    ASSERT_EQ(bosses().getBossMapId(kDragon), kDragonMarsh);
    game->tap(kBossKey);
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::XiangMo));
    EXPECT_TRUE(game->find("OnClickKillBossBtnCallBack"));
    EXPECT_TRUE(game->comesToSee("10:00    13:00    16:00    \n19:00    22:00"));

    const auto picture = [this] {
        const auto* icon = game->find<Sprite>("mIcon");
        return icon && icon->frame() ? icon->frame()->name : "none";
    };
    EXPECT_THAT(picture(), testing::Not(testing::StartsWith("gray"))) << "a boss that is out in colour";
    // Changes the client's record alone; the server still has the boss awake. The map is put back
    // further down because the walk needs the button again.
    bosses().updateBossState(kDragon, BossManager::kGone);
    EXPECT_FALSE(game->find("OnClickKillBossBtnCallBack")) << "a sleeping boss has no way to it";
    EXPECT_THAT(picture(), testing::StartsWith("gray"));
    bosses().updateBossState(kDragon, kDragonMarsh);

    game->tap("OnClickKillBossBtnCallBack");
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::XiangMo));
    EXPECT_TRUE(game->waitUntil([] { return player().mapId == kDragonMarsh; }, 60));
}

TEST_F(Bosses, TheWaitIsClearedThroughTheQuestionAndThePanelThenCloses) {
    logIn();
    panels().openBoss_ReturnCD();
    EXPECT_FALSE(panelOpen()) << "there is no wait to show";

    openWait(90);
    ASSERT_TRUE(panelOpen());
    EXPECT_TRUE(game->comesToSee("Healed in"));
    game->tap("OnClickReturnBtnCallBack");
    ASSERT_TRUE(dialogs().alertDialog());
    game->tap("OnClickConfirmCallBack");
    EXPECT_TRUE(game->waitUntil([this] { return !panelOpen(); }, 2));
    EXPECT_EQ(bosses().dieCdEnd, 0);
}

TEST_F(Bosses, AWaitThatRunsOutClosesThePanelAndItsQuestion) {
    logIn();
    // openWait itself uses up half a second, which leaves about 1.5 seconds to raise the question
    // before the wait ends.
    openWait(2);
    game->tap("OnClickReturnBtnCallBack");
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_TRUE(game->waitUntil([this] { return !panelOpen(); }, 4));
    EXPECT_FALSE(dialogs().alertDialog()) << "nothing is left to pay for";
}

}  // namespace
}  // namespace qiv::test
