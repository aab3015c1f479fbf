#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"

namespace qiv::test {
namespace {

constexpr int kBamboo = 1;

class AutoFight : public JourneyTest {
protected:
    static CUserInstance& instances() { return player().instances(); }

    void openWindow() {
        dialogs().openDialog(DialogTypeId::FuBenOnhook, kBamboo, 0);
        game->wait(0.5f);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::FuBenOnhook));
    }
};

TEST_F(AutoFight, EnergyBoundsTheCountAndTheRunGoesOnBehindAClosedWindow) {
    logIn();
    player().energy = 35;
    player().extraEnergy = 0;
    openWindow();
    for (int i = 0; i < 5; ++i) game->tap("OnClickRArrowBtnCallBack");
    EXPECT_TRUE(game->sees(tr("INSTANCE_SET_JINGLI_1", 30))) << "35 energy is enough for three";
    game->tap("OnClickMaxOnHookCountBtnCallBack");
    EXPECT_TRUE(game->sees(tr("INSTANCE_SET_JINGLI_1", 30)));

    game->tap("OnClickStartBtnCallBack");
    ASSERT_TRUE(instances().autoFighting);
    game->tap("OnClickCloseBtn");
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::FuBenOnhook));
    // Seconds since the start, on the stepped clock; each fight is due ten after the last.
    float elapsed = 0;
    const auto waitUntilSecond = [&](float second) {
        game->wait(second - elapsed);
        elapsed = second;
    };
    for (const int remaining : {3, 2, 1}) {
        const float due = 10.0f * static_cast<float>(4 - remaining);
        waitUntilSecond(due - 0.5f);
        EXPECT_EQ(instances().autoRemaining, remaining) << "not yet at " << elapsed;
        waitUntilSecond(due + 0.5f);
        EXPECT_EQ(instances().autoRemaining, remaining - 1) << "a fight every ten seconds";
        if (remaining != 3) continue;
        waitUntilSecond(due + 1);
        ASSERT_FALSE(instances().autoResults.empty());
        instances().openMainInstance(kBamboo);
        waitUntilSecond(due + 1.5f);
        EXPECT_TRUE(dialogs().isOpen(DialogTypeId::FuBenOnhook)) << "the run's window comes back";
        EXPECT_TRUE(game->sees(tr("INSTANCE_AUTOFIGHT_ROUND_INFO", 1)));
        game->tap("OnClickCloseBtn");
    }
    EXPECT_FALSE(instances().autoFighting);
    EXPECT_TRUE(shows("INSTANCE_AUTOFIGHT_FINISH"));
}

TEST_F(AutoFight, AFastFinishAskedOfARunThatHasEndedCostsNothing) {
    logIn();
    openWindow();
    game->tap("OnClickStartBtnCallBack");
    game->tap("OnClickFastFinshBtnCallBack");
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("INSTANCE_AUTOFIGHT_FLUSH_AFFIRM", 2));
    ASSERT_TRUE(game->waitUntil([] { return !instances().autoFighting; }, 12));
    const int stones = player().spiritStones;
    game->tap("OnClickConfirmCallBack");
    game->wait(0.5f);
    EXPECT_FALSE(dialogs().alertDialog());
    EXPECT_EQ(player().spiritStones, stones);
}

}  // namespace
}  // namespace qiv::test
