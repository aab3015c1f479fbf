/*
 * Drives the elite instance window through taps and drags and compares what it shows with the
 * state held by the development server. A test logs in, writes the account's progress on the
 * server where it needs a certain state, and then opens the window. Checks read both sides: the
 * server's account state and the client's player model. Some tests also register handlers on the
 * server's world to record the requests that a tap sends.
 */
#include <cmath>

#include "configs/ConfigCenter.h"
#include "devserver/features/Instances.h"
#include "engine/controls/ScrollView.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "protocol/InstanceMessages.h"
#include "protocol/UserMessages.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/Format.h"
#include "util/I18N.h"

namespace qiv::test {
namespace {

constexpr int kTrial = 11;
constexpr int kResetPrice = 20;
constexpr std::string_view kEliteKey = "mNGKeyBtn10";

/// The instances whose floors the server has been asked for.
struct Asked {
    std::vector<int> ids;
};

/// The floors that the server has been asked to fight, by instance.
struct Fought {
    std::vector<std::pair<int, int>> floors;
};

class Elite : public JourneyTest {
protected:
    // Gives a reference into the server's own state, so a write changes what the server answers
    // from. Tests make their writes before openElite(), so that the window opens on them.
    devserver::InstanceProgress& progress() { return account().state<devserver::InstanceProgress>(); }

    void openElite() {
        game->tap(kEliteKey);
        game->wait(1);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::EliteInstance));
    }
};

TEST_F(Elite, FiveCardsStandByTheirBottomLeftCornersAndADragOverThemScrollsAndEntersNothing) {
    logIn();
    // With no floor won the client counts one open floor, while the table still lists five, so the
    // grid holds open and closed cards together.
    progress().instances[kTrial].cleared.clear();
    openElite();
    ASSERT_EQ(player().instances().openFloorCount, 1);
    ASSERT_EQ(tables().instanceFloor.getInstanceFloor(kTrial).size(), 5u);
    const Node* first = game->find("floor0");
    ASSERT_TRUE(first);
    const Size card = first->contentSize();
    // One open floor makes one row of content: its cards fill it, and the closed ones after three lie below.
    const float right = 10 + card.width + 16;
    auto* grid = game->find<ScrollView>("mEliteScrollView");
    ASSERT_TRUE(grid);
    for (const auto& [index, corner] : {std::pair(0, Vec2(10, 0)),
                                        {1, Vec2(right, 0)},
                                        {2, Vec2(right + card.width + 16, 0)},
                                        {3, Vec2(10, -(card.height + 15))},
                                        {4, Vec2(right, -(card.height + 15))}}) {
        const Node* cell = grid->container().findByName(formatText("floor%d", index));
        ASSERT_TRUE(cell) << index;
        EXPECT_EQ(cell->boundingBox().origin, corner) << index;
    }

    const Vec2 rest = grid->contentOffset();
    // The grid springs back after the drag, so its final offset alone could not prove that it
    // moved. The delegate keeps the largest distance from rest seen on the way.
    float farthest = 0;
    grid->setDelegate([&] { farthest = std::max(farthest, std::abs(grid->contentOffset().y - rest.y)); });
    const Vec2 middle = first->worldBox().center();
    game->drag(middle, middle + Vec2(0, 120));
    game->wait(1);
    // The delegate holds references to this test's locals, so it is taken off before they go out
    // of scope.
    grid->setDelegate({});
    EXPECT_GT(farthest, 20) << "the grid follows the finger";
    EXPECT_EQ(grid->contentOffset(), rest) << "and comes back";
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::EliteInstance)) << "a drag is no tap";
    EXPECT_NE(game->scene(), SceneTypeId::Fight);
}

TEST_F(Elite, EveryPressOfATabAsksForItsFloors) {
    logIn();
    server().world().on<InstanceInfoRequest>([](devserver::Account& sender, const InstanceInfoRequest& request) {
        sender.state<Asked>().ids.push_back(request.instanceId);
    });
    openElite();
    game->tap("tab0");
    game->tap("tab0");
    // Three entries: one request from opening the window and one from each of the two taps,
    // although the tab pressed was already showing the trial.
    EXPECT_EQ(account().state<Asked>().ids, std::vector<int>(3, kTrial)) << "on opening and on each press";
}

TEST_F(Elite, AFloorWonTodayRefusesAndResetsAreCountedAndPriced) {
    logIn();
    // Floor 0 was won and fought today, so it must refuse a tap. One reset is already used, so the
    // next is the second and costs twice the base price: 20 * 2 = 40.
    progress().instances[kTrial].cleared = {{0, {.stars = 3, .foughtToday = true}}, {1, {.stars = 2}}};
    progress().eliteResetsUsed = 1;
    openElite();
    EXPECT_TRUE(game->sees(tr("INSTANCE_ELITE_FIGHTED")));
    game->tap("floor0");
    EXPECT_TRUE(shows("ERROR_INSTANCE_CANNOT_FIGHT"));

    game->tap("OnClickReSetCallBack");
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("INSTANCE_RESETAFFIRM", kResetPrice * 2));
    game->tap("OnClickConfirmCallBack");
    // The count is read from the client's model, so this waits until the server's answer to the
    // reset has arrived there.
    ASSERT_TRUE(game->waitUntil([] { return player().instances().eliteResetsUsed == 2; }, 2));
    EXPECT_FALSE(game->sees(tr("INSTANCE_ELITE_FIGHTED"))) << "every floor can be fought again";

    // Both resets are now used, so a third press asks no question and shows a message with the
    // count of 2 instead.
    game->tap("OnClickReSetCallBack");
    EXPECT_FALSE(dialogs().alertDialog());
    EXPECT_TRUE(game->comesToSee(tr("INSTANCE_RESET", 2)));
}

TEST_F(Elite, AutomaticFightingNeedsAWonFloor) {
    logIn();
    progress().instances[kTrial].cleared.clear();
    openElite();
    game->tap("OnClickGuaJiCallBack");
    EXPECT_TRUE(shows("ERROR_INSTANCE_AUTOFIGHT_ELITE_NOT_MONSTER"));
}

/// How many fights of a run of three the run itself has fought before the player finishes it at once.
class EliteFastFinish : public Elite, public testing::WithParamInterface<int> {};

// The parameter splits a run of three between normal fights and the instant finish. With 0, three
// fights are left and cost 6 stones; with 1, two are left and cost 4.
TEST_P(EliteFastFinish, FinishesEveryFightThatItPricedAndLeavesNoFloorOpen) {
    const int foughtFirst = GetParam();
    logIn();
    progress().instances[kTrial].cleared = {{0, {.stars = 3}}, {1, {.stars = 2}}, {2, {.stars = 1}}};
    int fought = 0;
    // The server reports each cleared floor here, whether the run or the instant finish cleared
    // it. Floors of other instances are not counted.
    server().world().floorCleared.add(
        [&fought](devserver::Account&, int instance, int) { fought += instance == kTrial ? 1 : 0; });
    openElite();
    game->tap("OnClickGuaJiCallBack");
    game->wait(0.5f);
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::EliteOnhook));
    game->tap("OnClickStartBtnCallBack");
    ASSERT_TRUE(player().instances().autoFighting);
    // With parameter 0 this holds at once; with 1 it lets the run win its first fight.
    ASSERT_TRUE(game->waitUntil([&] { return fought == foughtFirst; }, 12));
    game->wait(0.5f);
    // The first floor's drop is a recipe, whose offer to synthesise may stand over the window's buttons.
    CPanelManager::getInstance().closeRewardTipPanel();

    const int left = 3 - foughtFirst;
    // Read before the purchase, so that the check below measures just what the instant finish
    // took.
    const int stones = player().spiritStones;
    game->tap("OnClickFastFinshBtnCallBack");
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("INSTANCE_AUTOFIGHT_FLUSH_AFFIRM", left * 2));
    tapAndWait("OnClickConfirmCallBack");

    EXPECT_EQ(fought, 3);
    EXPECT_EQ(player().spiritStones, stones - left * 2);
    EXPECT_FALSE(player().instances().autoFighting);
    EXPECT_EQ(player().instances().autoResults.size(), 3u) << "a row for every fight";
    // Compares both sides floor by floor: the server has marked it as fought today, and the client
    // no longer offers it.
    for (const auto& [number, floor] : progress().instances[kTrial].cleared) {
        EXPECT_TRUE(floor.foughtToday) << number;
        EXPECT_FALSE(player().instances().getFloor(number).canFight) << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, EliteFastFinish, testing::Values(0, 1),
                         [](const auto& info) { return fmt::format("After{}Fights", info.param); });

TEST_F(Elite, ATapOnAFloorThatMayBeFoughtEntersIt) {
    logIn();
    server().world().on<InstanceFightRequest>([](devserver::Account& sender, const InstanceFightRequest& request) {
        sender.state<Fought>().floors.emplace_back(request.instanceId, request.floor);
    });
    // Neither floor is marked as fought today, so a tap on floor 1 should send one request,
    // recorded as the pair (11, 1).
    progress().instances[kTrial].cleared = {{0, {.stars = 3}}, {1, {.stars = 2}}};
    openElite();
    game->tap("floor1");
    game->wait(0.5f);
    EXPECT_THAT(account().state<Fought>().floors, testing::ElementsAre(std::pair(kTrial, 1)));
}

TEST_F(Elite, TheResetButtonShowsOnlyWhereTheRankGivesResets) {
    logIn();
    openElite();
    // The order takes the rank up and down again while the window stays open, so the button has to
    // appear at rank 2 and vanish again at rank 0.
    for (const auto& [vip, shown] : {std::pair(1, false), {2, true}, {0, false}}) {
        receive(VipUpdateReply{.vipLevel = static_cast<std::uint8_t>(vip)});
        EXPECT_EQ(game->find("mResetBtn") != nullptr, shown) << "rank " << vip;
    }
}

}  // namespace
}  // namespace qiv::test
