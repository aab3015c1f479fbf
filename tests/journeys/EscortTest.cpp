/*
 * Plays the escort road from the client's side: readying a cart, inviting a guard, robbing other
 * carts, reading their tooltips and collecting the reward. The Escort fixture logs in and clears
 * the road, then each test places the carts it needs through the server's state before or after
 * entering the scene. Helpers find a cart by the name drawn on it and agree to purchase questions.
 * CartNames has its own login, keeps the sample's carts and looks for names that overlap on the
 * road and in a fight.
 */
#include <set>

#include "devserver/features/Escorts.h"
#include "devserver/features/Heroes.h"
#include "engine/Clock.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "model/user/CUserOwn.h"
#include "protocol/EscortMessages.h"
#include "scene/escort/EscortPlayer.h"
#include "scene/fight/SceneHero.h"
#include "scene/hud/PopupIcon.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"
#include "ui/animation/OffsetSprite.h"
#include "ui/widgets/ChoiceBox.h"
#include "util/I18N.h"
#include "windows/escort/CDialog_FriendItem.h"

namespace qiv::test {
namespace {

using devserver::Escorting;
using devserver::putOnRoad;
using testing::ElementsAre;

class Escort : public JourneyTest {
protected:
    static EscortManager& escort() { return EscortManager::sharedManager(); }
    static bool isOpen(PanelSlot slot) { return CPanelManager::getInstance().isOpen(slot); }

    /// Logs in, and clears the road so that no cart hides another.
    void SetUp() override {
        logIn();
        for (devserver::Account& other : server().world().accounts()) other.state<Escorting>().onRoad.reset();
    }

    // The result of the search is dereferenced unchecked, so the name must belong to an account
    // that the server knows.
    devserver::Account& bot(std::string_view name) { return *server().world().findByName(name); }

    void enterRoad() {
        game->tap("mNGKeyBtn12");
        game->waitForScene(SceneTypeId::Escort);
        game->wait(0.1f);
    }

    // Needs the label to be on screen, since the found pointer is used directly. Where a node may
    // be absent, the tests call game->find() and check the pointer instead.
    std::string text(std::string_view name) { return game->find<Label>(name)->text(); }
    bool isEnabled(std::string_view name) { return game->find<Button>(name)->isEnabled(); }

    /// Taps the button, and agrees to the question, which it returns.
    std::string buy(std::string_view button) {
        game->tap(button);
        const CAlertDialog* alert = CDialogManager::getInstance().alertDialog();
        // The message is copied before the confirm tap, because the alert may be gone afterwards.
        // Without an alert the question is empty, which makes the caller's comparison fail.
        const std::string question = alert ? alert->message() : "";
        game->tap("mConfirmBtn");
        return question;
    }

    // The same name can stand elsewhere on the screen, so a label counts only if its parent is an
    // OffsetSprite. A missing cart throws, which lets callers use the reference without a check.
    Label& nameOnCart(std::string_view owner) {
        for (Label* label : game->findAll<Label>()) {
            if (label->text() == owner && dynamic_cast<OffsetSprite*>(label->parent())) return *label;
        }
        throw DriveError("no cart of " + std::string(owner));
    }
    // Climbs from the label over its OffsetSprite to the cart, so it depends on that nesting of
    // nodes.
    Node& cartOf(std::string_view owner) { return *nameOnCart(owner).parent()->parent(); }
    void tapCart(std::string_view owner) { game->tap(cartOf(owner).worldPosition() + Vec2(0, 40)); }

    // Waits for the panel that ends a robbery, then leaves for the road. The same panel slot
    // serves a win and a defeat: one caller gains copper from its robbery, the other loses it.
    void watchFight() {
        ASSERT_TRUE(game->waitUntil([] { return isOpen(PanelSlot::InstanceWarLost); }, 180));
        game->wait(0.5f);
        game->tap("mLeave");
        game->waitForScene(SceneTypeId::Escort);
    }
};

TEST_F(Escort, FromMakingReadyOverARobberyToTheReward) {
    putOnRoad(bot("Willow"), {.kind = 2}, 20);
    enterRoad();
    EXPECT_FALSE(game->find("mBaiXianCD") || game->find("mClearBXCdBtn") || game->find("mClearQBCdBtn"));
    game->tap("OnClickBaiXianBtnCallBack");
    EXPECT_EQ(text("mTongBiNum"), "6000");
    EXPECT_EQ(buy("mFlushBtn"), tr("BAIXIAN_FLUSHBAOWU_TIP", 2));
    EXPECT_EQ(escort().refreshCount, 1);
    // A reference into the server's state, not a copy. Setting it to 1 changes what the server
    // will send out next, and the reply below tells the client the same, so that both agree before
    // the best cart is bought.
    int& drawn = account().state<Escorting>().next.kind;
    EXPECT_EQ(escort().escortType, drawn);
    drawn = 1;  // A lucky draw would leave nothing to buy.
    receive(EscortRefreshReply{.escortType = 1});
    EXPECT_EQ(buy("mQingBaoBtn"), tr("BAIXIAN_DIRECT_MAX_TIPS", 100, "Phoenix Coach"));
    EXPECT_EQ(text("mItemName"), "Phoenix Coach");
    EXPECT_EQ(game->find<Sprite>("mItem4")->frame()->name, "baoche4.png");
    EXPECT_EQ(game->find<Sprite>("mItem0")->frame()->name, "baochegray0.png");
    EXPECT_FALSE(isEnabled("mFlushBtn") || game->find("mQingBaoBtn"));
    while (isEnabled("mAddBtn")) buy("mAddBtn");
    // The loop above buys until the button is disabled, so this is the upper limit of the added
    // power.
    EXPECT_EQ(text("mAddZhanLiNum"), "+5");

    game->tap("mYaoQingBtn");
    game->wait(0.5f);
    // The drag starts on a friend's row, where a tap would choose that friend and close the list.
    // The list staying open with a larger offset shows that the gesture was taken as scrolling.
    const Vec2 row = game->findAll<CDialog_FriendItem>().at(2)->worldBox().center();
    const float top = game->find<ScrollView>("mScrollView")->contentOffset().y;
    game->drag(row, row + Vec2(0, 40));
    ASSERT_TRUE(isOpen(PanelSlot::FriendList));
    EXPECT_GT(game->find<ScrollView>("mScrollView")->contentOffset().y, top);
    game->wait(0.5f);
    game->tapText("青云子");
    EXPECT_FALSE(isOpen(PanelSlot::FriendList));
    EXPECT_EQ(text("mFriendName"), "") << "a bot thinks it over first";
    // It may say no, as a player may; then it is asked again.
    for (int ask = 1; ask < 10 && text("mFriendName").empty(); ++ask) {
        game->wait(6);
        if (!text("mFriendName").empty()) break;
        game->tap("mYaoQingBtn");
        game->wait(0.5f);
        game->tapText("青云子");
    }
    EXPECT_EQ(text("mFriendName"), "青云子");
    EXPECT_FALSE(isEnabled("mYaoQingBtn"));

    game->tapText("Set Out");
    EXPECT_FALSE(game->find("mBaiXianBtn"));
    EXPECT_EQ(text("mBaiXianNum"), "Escorts left: 2");
    // The player's own name is drawn in red; another player's is white, as a later test checks.
    EXPECT_EQ(nameOnCart("Master Yun").color(), colors::red);
    EXPECT_EQ(text("mLingShiCount"), "8648");

    const int copper = player().copper;
    tapCart("Willow");
    // The tooltip's figure must match the copper gained once the fight is over, so the purse was
    // read just before.
    EXPECT_EQ(text("mTongBiNum"), "288") << "the loot that a won robbery gives";
    game->tap("mQiangBaoBtn");
    EXPECT_FALSE(game->sees("288")) << "the loot gives the outcome away";
    game->waitForScene(SceneTypeId::Fight);
    EXPECT_FALSE(account().state<Escorting>().watching);
    // Experience granted during the fight must not announce the new level there. It waits in
    // delayedLevelUps, which is filled now and must be empty once the road is back.
    devserver::grantExp(account(), devserver::mainHero(account()), 50'000);
    game->wait(0.1f);
    EXPECT_FALSE(player().delayedLevelUps.empty());
    watchFight();
    EXPECT_TRUE(game->comesToSee("288"));
    EXPECT_TRUE(player().delayedLevelUps.empty());
    EXPECT_EQ(player().copper, copper + 288);
    EXPECT_EQ(text("mQiangBaoNum"), "Robberies left: 3");

    CPanelManager::getInstance().closeAll();
    EXPECT_EQ(buy("mClearQBCdBtn"), tr("BAIXIAN_QIANGBAOJIANSHAOTIME_TIP", 10));
    EXPECT_FALSE(game->find("mQiangBaoCD"));
    EXPECT_EQ(buy("mAddBXCDSpeedBtn"), tr("BAIXIAN_BAIXIANJIANSHAOTIME_TIP", 5, 5));
    EXPECT_EQ(buy("mClearBXCdBtn"), tr("BAIXIAN_BAIXIANWANCHENGTIME_TIP", 25));
    game->wait(1);
    // Buying off the remaining time ends the player's trip, so Willow's cart is the one left. The
    // button to start another trip is back as well.
    EXPECT_EQ(game->findAll<EscortPlayer>().size(), 1U);
    EXPECT_TRUE(game->find("mBaiXianBtn"));
    game->tap(*game->findAll<PopupIcon>().at(0));
    game->tap("mConfirmBtn");
    // The reward adds 560 * 61 = 34160 to the 288 from the robbery, so the purse ends 34448 above
    // its value before the fight.
    EXPECT_EQ(player().copper, copper + 288 + 560 * 61);

    game->tap("mLeaveBtn");
    game->waitForScene(SceneTypeId::Main);
    // Leaving the scene also empties the client's record of the road, so Willow's cart can no
    // longer be looked up.
    EXPECT_FALSE(escort().findPlayer(bot("Willow").code));
}

TEST_F(Escort, ALostRobberyIsRememberedUntilTheRoadIsBack) {
    // Cuts the party down to the hero stored under 2 and puts the main hero at level 1, so that
    // the robbery of a strengthened cart ends in defeat.
    std::erase_if(account().state<devserver::Party>().heroes, [](const auto& hero) { return hero.first != 2; });
    devserver::mainHero(account()).level = 1;
    putOnRoad(bot("Old Pine"), {.kind = 3, .addedPower = 5}, 50);
    enterRoad();
    tapCart("Old Pine");
    game->tap("mQiangBaoBtn");
    game->waitForScene(SceneTypeId::Fight);
    // Waits here rather than in watchFight() alone, because the flag has to be read before the
    // fight is left. The wait inside watchFight() is then met at once.
    ASSERT_TRUE(game->waitUntil([] { return isOpen(PanelSlot::InstanceWarLost); }, 180));
    EXPECT_TRUE(player().showTipAfterFight);
    watchFight();
    game->wait(0.1f);
    EXPECT_FALSE(player().showTipAfterFight);
    // A lost robbery does not use up one of the cart's two robberies.
    EXPECT_EQ(escort().findPlayer(bot("Old Pine").code)->timesRobbed, 0);
}

TEST_F(Escort, TheTooltipShowsWhatTheViewerStandsToGain) {
    // One cart for each relation to the viewer: their own, one they guard, one they may rob, and
    // one already robbed twice.
    putOnRoad(account(), {.kind = 3, .timesRobbed = 2}, 100);
    putOnRoad(bot("Willow"), {.kind = 3, .guard = &account(), .timesRobbed = 1}, 66);
    putOnRoad(bot("Stonefist"), {.kind = 3}, 33);
    putOnRoad(bot("Old Pine"), {.kind = 3, .timesRobbed = 2}, 5);
    enterRoad();

    // What the tooltip should show for one cart. The flag robs stands for a visible rob button,
    // and guarded for a visible line about the guard.
    struct Case {
        std::string owner, level, tip, copper, prestige, robbed;
        bool robs = false;
        bool guarded = false;
    };
    // The cart's kind is the same throughout, so copper varies with level, relation and robberies.
    // Guarding at level 12 gives 432 and robbing at level 41 gives 1476, both 36 a level. A cart
    // robbed twice yields 0 but keeps its rob button.
    for (const Case& cart : {Case{"Master Yun", "60", "BAIXIAN_BAIXIANGET_TEXT", "11520", "28", "2 / 2"},
                             Case{"Willow", "12", "BAIXIAN_HUBAOGET_TEXT", "432", "5", "1 / 2", false, true},
                             Case{"Stonefist", "41", "BAIXIAN_QIANGBAOGET_TEXT", "1476", "5", "0 / 2", true},
                             Case{"Old Pine", "62", "BAIXIAN_QIANGBAOGET_TEXT", "0", "0", "2 / 2", true}}) {
        SCOPED_TRACE(cart.owner);
        tapCart(cart.owner);
        ASSERT_TRUE(isOpen(PanelSlot::YaBaoInfo));
        EXPECT_THAT(
            (std::array{text("mHeroName"), text("mBaiXianGetTip"), text("mTongBiNum"), text("mWeiWangNum"),
                        text("mJieNum")}),
            ElementsAre(cart.owner + "  Lv:" + cart.level, tr(cart.tip), cart.copper, cart.prestige, cart.robbed));
        EXPECT_EQ(game->find("mItemType")->color(), colors::cyan);
        EXPECT_EQ(game->find("mQiangBaoBtn") != nullptr, cart.robs);
        EXPECT_EQ(game->find("mHuBaoRoleStr") != nullptr, cart.guarded);
        game->tap("mLeaveBtn");  // Only closes the tooltip.
        EXPECT_FALSE(isOpen(PanelSlot::YaBaoInfo));
    }
    // The button is there even on a cart robbed twice; the refusal comes as a message after the
    // tap.
    tapCart("Old Pine");
    game->tap("mQiangBaoBtn");
    EXPECT_TRUE(shows("ESCORT_ROB3"));
}

TEST_F(Escort, CartsStandWhereTheirTimeSaysAndHandCartsCanBeHidden) {
    putOnRoad(bot("Willow"), {.kind = 1}, 90);
    enterRoad();
    // The pushed record joins Willow's cart instead of replacing it, as the steps below still find
    // both.
    receive(
        EscortPlayerListPush{.records = {{.userCode = 7, .nickname = "Halfway", .escortType = 5, .secondsLeft = 900}}});
    EXPECT_EQ(cartOf("Halfway").position().x, 562);
    EXPECT_EQ(nameOnCart("Halfway").color(), colors::white);

    // The spot is noted while the cart is still there, since cartOf() throws once the box has
    // hidden it. The later tap on that spot must open no tooltip.
    const Vec2 handCart = cartOf("Willow").position() + Vec2(0, 40);
    game->tap(*game->findAll<ChoiceBox>().at(0));
    EXPECT_TRUE(game->findAll<ChoiceBox>().at(0)->getChecked());
    EXPECT_EQ(game->findAll<EscortPlayer>().size(), 1U);
    game->tap(handCart);
    EXPECT_FALSE(isOpen(PanelSlot::YaBaoInfo));
}

TEST_F(Escort, ThePickerShieldsTheWindowAndAPlayerAnswersInTheirOwnTime) {
    auto anna = otherPlayer("Anna");
    enterRoad();
    game->tap("OnClickBaiXianBtnCallBack");
    game->tap("mYaoQingBtn");
    game->wait(0.5f);
    const Rect picker = CPanelManager::getInstance().getPanel(PanelSlot::FriendList)->frame()->worldBox();
    const Rect start = game->find("mBaiXianBtn")->worldBox();
    // A point that lies over both the start button and the picker, 4 units inside the picker's
    // edge. The assertion after it proves the overlap; without one, the tap would not test the
    // shielding.
    const Vec2 overStart{start.center().x, picker.minY() + 4};
    ASSERT_TRUE(start.contains(overStart));
    game->tap(overStart);
    EXPECT_FALSE(account().state<Escorting>().onRoad);

    game->tapText("Anna");
    // Asking does not yet settle the guard, so the invite button stays enabled until Anna's answer
    // arrives.
    EXPECT_TRUE(isEnabled("mYaoQingBtn"));
    // Anna answers with the inviter's name taken from the push she received, so this also checks
    // that the invitation reached her.
    anna.send(EscortReplyInviteRequest{anna.last<EscortInviteNotifyPush>().inviterName, true});
    game->wait(0.1f);
    EXPECT_EQ(text("mFriendName"), "Anna");
}

/// The sample's carts, the player's among them, on the narrowest and the widest screen.
class CartNames : public JourneyTest, public testing::WithParamInterface<Size> {
protected:
    const Label* nameOf(std::string_view owner) {
        for (const Label* label : game->findAll<Label>()) {
            if (label->text() == owner && dynamic_cast<const OffsetSprite*>(label->parent())) return label;
        }
        throw DriveError("no cart of " + std::string(owner));
    }
};

TEST_P(CartNames, NeverCoverOneAnotherOnTheRoadOrInARobbery) {
    // Unlike the Escort fixture, nothing clears the road here, so the carts already travelling in
    // the sample remain and crowd it.
    logIn("veteran", {.screen = GetParam()});
    putOnRoad(account(), {.kind = 5});
    game->tap("mNGKeyBtn12");
    game->waitForScene(SceneTypeId::Escort);
    game->wait(1);
    // A pair that overlaps for many checks is kept once, and the test goes on, so a failure lists
    // all the pairs found so far.
    std::set<std::string> seen;
    // Checks 150 times with a wait of 2 between, about 300 seconds of game time, because carts
    // move and names may meet later.
    for (int check = 0; check < 150; ++check) {
        std::vector<const Label*> names;
        for (const EscortPlayer* cart : game->findAll<EscortPlayer>()) {
            for (const Label* label : game->findAll<Label>()) {
                if (label->parent() && label->parent()->parent() == cart) names.push_back(label);
            }
        }
        // Without a lower bound, an empty road would pass, having no names to overlap.
        ASSERT_GE(names.size(), 6U) << check;
        for (const std::string& pair : overlapping(names)) seen.insert(pair);
        game->wait(2);
    }
    EXPECT_THAT(seen, testing::IsEmpty());

    // And a robbery's fighters.
    game->tap(nameOf("Willow")->parent()->parent()->worldPosition() + Vec2(0, 40));
    game->tap("mQiangBaoBtn");
    game->waitForScene(SceneTypeId::Fight);
    const auto ended = [] { return CPanelManager::getInstance().isOpen(PanelSlot::InstanceWarLost); };
    // Fighters move quickly, so names are compared on every frame. The labels are gathered anew
    // each time, as a fighter may leave between frames.
    for (float waited = 0; waited < 120 && !ended(); waited += kFrameSeconds) {
        std::vector<const Label*> names;
        for (const SceneHero* fighter : game->findAll<SceneHero>()) names.push_back(&fighter->nameLabel());
        for (const std::string& pair : overlapping(names)) seen.insert(pair);
        game->step();
    }
    // Tells a finished fight from a loop that merely ran into its limit of 120 seconds.
    EXPECT_TRUE(ended());
    EXPECT_THAT(seen, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, CartNames, testing::Values(Size{1024, 768}, Size{1707, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace qiv::test
