/*
 * Plays automatic runs through an instance: the player is stood at the entrance, opens the run's
 * window and starts, stops or waits out the fights. The client's view of the run is held in
 * CUserInstance, while the server's wallet and its floorCleared hook tell what was really fought
 * and paid. Each test begins with openWindow, which goes through arrive and tapTheEntrance.
 */
#include "devserver/features/Items.h"
#include "devserver/features/Scenes.h"
#include "devserver/features/Users.h"
#include "engine/Clock.h"
#include "model/actors/ScenePlayer.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"

namespace qiv::test {
namespace {

constexpr int kBamboo = 1;
constexpr int kWolfFang = 402;  // a recipe's material, whose tip offers the synthesis

class AutoFight : public JourneyTest {
protected:
    static CUserInstance& instances() { return player().instances(); }

    /// Stands the player before the bamboo grove's entrance.
    void arrive() {
        logIn();
        // The move is made on the server, and the client has to follow. The wait below asks for
        // both the model's map and the main scene, because the entrance can be tapped only when
        // both are there.
        devserver::enterMap(account(), 1, {1500, 600});
        game->step();
        game->step();
        ASSERT_TRUE(game->waitUntil([this] { return player().mapId == 1 && game->scene() == SceneTypeId::Main; }));
        game->wait(1);
    }

    /// The entrance opens the instance window, or the run's window while a run is under way.
    void tapTheEntrance(DialogTypeId opens) {
        game->tap("hotspot1001");
        ASSERT_TRUE(game->waitUntil([opens] { return dialogs().isOpen(opens); }));
        game->wait(1);
    }

    /// Through the first floor's "Auto" button.
    void openWindow() {
        arrive();
        tapTheEntrance(DialogTypeId::Instance);
        ASSERT_TRUE(game->waitUntil([this] { return game->find("mGuaJiBtn") != nullptr; }, 2));
        game->tap("mGuaJiBtn", 1);
        game->wait(0.5f);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::FuBenOnhook));
    }

    /// When the server fought the run's floors, in seconds of the stepped clock.
    std::vector<double> fought;
};

TEST_F(AutoFight, AnOfferThatComesDuringARunLeavesStopInReachAndOpensOnceTheRunIsOver) {
    openWindow();
    const auto offered = [] { return CPanelManager::getInstance().isOpen(PanelSlot::RewardTip); };
    game->tap("OnClickStartBtnCallBack");
    ASSERT_TRUE(instances().autoFighting);
    devserver::giveItem(account(), kWolfFang, 1);
    // Leaves the offer time to appear, so that its absence means it is held back and not merely
    // late.
    game->wait(1);
    EXPECT_FALSE(offered());
    game->tap("mStopOnHookBtn");
    EXPECT_FALSE(instances().autoFighting) << "Stop stops the run";
    EXPECT_TRUE(game->waitUntil(offered, 1)) << "the offer follows the run";
}

TEST_F(AutoFight, EnergyBoundsTheCountAndTheRunGoesOnBehindAClosedWindow) {
    openWindow();
    // Notes the time of each cleared floor of this instance as the server sees it, so the pace is
    // measured apart from what the window shows.
    server().world().floorCleared.add([this](devserver::Account&, int instance, int) {
        if (instance == kBamboo) fought.push_back(wallClock());
    });
    // Only the client's energy is set. A fight costs 10, so 35 allows three for 30 and a fourth
    // would need 40; five presses and the "max" button must both stop there.
    player().energy = 35;
    player().extraEnergy = 0;
    for (int i = 0; i < 5; ++i) game->tap("OnClickRArrowBtnCallBack");
    EXPECT_TRUE(game->sees(tr("INSTANCE_SET_JINGLI_1", 30))) << "35 energy is enough for three";
    game->tap("OnClickMaxOnHookCountBtnCallBack");
    EXPECT_TRUE(game->sees(tr("INSTANCE_SET_JINGLI_1", 30)));

    const int energy = account().state<devserver::Wallet>()[MoneyType::Energy];
    game->tap("OnClickStartBtnCallBack");
    const double started = wallClock();
    ASSERT_TRUE(instances().autoFighting);
    game->tap("OnClickCloseBtn");
    // The instance window may still be open beneath and is closed too. The two close buttons
    // differ only in the case of their first letter.
    if (dialogs().isOpen(DialogTypeId::Instance)) game->tap("onClickCloseBtn");
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::FuBenOnhook));

    ASSERT_TRUE(game->waitUntil([this] { return !fought.empty(); }, 12));
    game->wait(1);
    // With a run under way the entrance leads straight to the run's window, which has to be filled
    // from the stored results.
    tapTheEntrance(DialogTypeId::FuBenOnhook);
    EXPECT_TRUE(game->sees(tr("INSTANCE_AUTOFIGHT_ROUND_INFO", 1))) << "the rows of the run so far";
    ASSERT_FALSE(instances().autoResults.empty());
    ASSERT_TRUE(game->find<Label>("mGetExp"));
    EXPECT_EQ(game->find<Label>("mGetExp")->text(), instances().autoResults.front().experience)
        << "with what the fight gained";
    EXPECT_TRUE(game->find("mStopOnHookBtn"));
    EXPECT_FALSE(game->find("mStartBtn"));
    // The next fight's result counts down the fights still to come in the open window.
    ASSERT_TRUE(game->waitUntil([this] { return fought.size() == 2; }, 12));
    game->wait(0.5f);
    ASSERT_TRUE(game->find<Label>("mSurplusCount"));
    EXPECT_EQ(game->find<Label>("mSurplusCount")->text(), std::to_string(instances().autoRemaining));
    game->tap("OnClickCloseBtn");

    ASSERT_TRUE(game->waitUntil([] { return !instances().autoFighting; }, 30));
    EXPECT_TRUE(shows("INSTANCE_AUTOFIGHT_FINISH"));
    // The client's flag and the server's third fight may not arrive in the same step, so a little
    // time is allowed between them.
    ASSERT_TRUE(game->waitUntil([this] { return fought.size() == 3; }, 2));
    game->wait(1);
    ASSERT_EQ(fought.size(), 3u) << "three fights and no more";
    EXPECT_EQ(account().state<devserver::Wallet>()[MoneyType::Energy], energy - 30) << "the cost that the window names";
    // The fights are due 10, 20 and 30 seconds after the start, each within one second.
    for (std::size_t i = 0; i < fought.size(); ++i)
        EXPECT_NEAR(fought[i] - started, 10.0 * static_cast<double>(i + 1), 1) << "a fight every ten seconds";
}

TEST_F(AutoFight, AFastFinishAskedOfARunThatHasEndedCostsNothing) {
    openWindow();
    game->tap("OnClickStartBtnCallBack");
    game->tap("OnClickFastFinshBtnCallBack");
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("INSTANCE_AUTOFIGHT_FLUSH_AFFIRM", 2));
    // The run ends while the question is still open. The stones are counted only afterwards, so
    // any difference can come only from the confirmation.
    ASSERT_TRUE(game->waitUntil([] { return !instances().autoFighting; }, 12));
    const int stones = player().spiritStones;
    game->tap("OnClickConfirmCallBack");
    game->wait(0.5f);
    EXPECT_FALSE(dialogs().alertDialog());
    EXPECT_EQ(player().spiritStones, stones);
}

TEST_F(AutoFight, StopEndsTheRunAndOffersAStartAgain) {
    openWindow();
    game->tap("OnClickStartBtnCallBack");
    ASSERT_TRUE(instances().autoFighting);
    EXPECT_FALSE(game->find("mStartBtn"));
    game->tap("OnClickStopOnHookBtnCallBack");
    // Checked without a wait: the flag has to fall with the tap itself.
    EXPECT_FALSE(instances().autoFighting);
    EXPECT_TRUE(game->find("mStartBtn"));
    EXPECT_FALSE(game->find("mStopOnHookBtn"));
    EXPECT_FALSE(game->find("mFastFinshBtn"));
}

}  // namespace
}  // namespace qiv::test
