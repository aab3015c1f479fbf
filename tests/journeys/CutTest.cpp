/*
 * Drops the server's connections while the game stands at a chosen spot, then checks that one
 * error box appears and that confirming it leads back through the login to play. The suite runs
 * the same body for each listed spot, which goTo() reaches first.
 */
#include "model/user/CUserOwn.h"
#include "tests/support/JourneyTest.h"
#include "ui/CDialogManager.h"
#include "ui/CErrorDialog.h"

namespace qiv::test {
namespace {

class Cut : public JourneyTest, public testing::WithParamInterface<Spot> {};

TEST_P(Cut, ShowsOneErrorBoxAndThenALoginWorks) {
    goTo(GetParam());
    server().dropConnections();
    ASSERT_TRUE(game->waitUntil([] { return CDialogManager::getInstance().errorDialog() != nullptr; }, 2));
    // Long enough for a switch of scenes to end, and for a fight to play on.
    game->wait(3);
    // Counted after the wait, so that a second box raised by a late scene switch would show up
    // too.
    EXPECT_EQ(game->findAll<CErrorDialog>().size(), 1u) << testing::PrintToString(game->texts());
    EXPECT_TRUE(game->sees("The connection to the server was lost"));

    game->tap("onConfirm");
    game->waitForScene(SceneTypeId::Login);
    EXPECT_FALSE(CDialogManager::getInstance().errorDialog());
    EXPECT_EQ(server().connectionCount(), 0u);
    returnToPlay();
    EXPECT_TRUE(isPlayable());
    // The cut at Spot::Creation expects a level 1 hero, the other spots level 60.
    EXPECT_EQ(player().mainHeroLevel(), GetParam() == Spot::Creation ? 1 : 60);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Cut,
                         testing::Values(Spot::LoggingIn, Spot::Creation, Spot::Town, Spot::TeamInstance, Spot::Fight,
                                         Spot::Escort, Spot::SceneSwitch),
                         [](const testing::TestParamInfo<Spot>& spot) { return nameOf(spot.param); });

}  // namespace
}  // namespace qiv::test
