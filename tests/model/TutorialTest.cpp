/*
 * Checks how features unlock and how the player is then led to them. A task state or a hero level
 * reaches the manager, which opens the matching feature, may show a notice, and then starts a
 * guide that moves from control to control, or shows a bubble. Controls count only once they are
 * registered, and registering one is also what locks its feature. The fixture supplies a small
 * table of its own and a notice panel that the tests close by hand.
 */
#include <gmock/gmock.h>

#include "configs/ConfigCenter.h"
#include "model/actors/NewbieArraw.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerClient.h"
#include "protocol/UserMessages.h"
#include "tests/model/BlankPanel.h"
#include "tests/support/ModelTest.h"
#include "tests/support/TestRun.h"
#include "ui/CPanelManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace testing;
using enum GuideUiId;
constexpr auto kFinished = TutorialTaskState::Finished;

class TutorialTest : public test::ModelTest {
protected:
    TutorialTest() {
        // The table must be written before init loads it. A step reads as control, kind, text and
        // item, and steps are parted by a bar: 201_1_The sword_101 points at BagCell for item 101.
        // Kinds 0 and 1 put the arrow left or right of the control, and kind 4 draws a ring.
        test::writeContent("data/Newbie_conf.csv",
                           "name,task,state,level,ui,notice,steps,bubble ui,bubble text\n"
                           "bag,2,2,0,2,1,2_0_Your bag|201_1_The sword_101|202_4,0,\n"
                           "escort,8,2,0,20,1,,20,Go!\n"
                           "shop,9,2,0,3,0,301_4|302_0_Close,0,\n"
                           "sitting,0,0,10,18,0,,0,\n"
                           "arena,100,2,11,12,0,,0,\n");
        ConfigCenter::sharedConfigCenter().init();
        // Stands in for the notice panel. It keeps the close callback instead of running it, so a
        // test decides when the guide may go on.
        CPanelManager::getInstance().registerPanel<PanelSlot::OpenModuleTip, BlankPanel>(
            [this](BlankPanel&, int feature, int, std::function<void()> onClose) {
                notices.push_back(feature);
                onNoticeClosed = std::move(onClose);
            });
    }

    /// A button from (300, 170) to (360, 230) in a window of its own.
    Node& button(GuideUiId id, GuideUiType type = GuideUiType::Window) {
        Node& node = *scene().add<Node>()->add<Node>();
        node.setContentSize({60, 60});
        node.setPosition({300, 170});
        tutorial.registerUI(id, node, type);
        return node;
    }

    template <class Widget>
    static Widget* beside(const Node& node) {
        // The manager adds its arrow or bubble to the control's parent, as the last child. With
        // nothing added, the last child is the control itself and the cast gives null.
        return dynamic_cast<Widget*>(node.parent()->children().back().get());
    }

    void closeNotice() {
        CPanelManager::getInstance().closeModuleDialog();
        onNoticeClosed();
    }

    NewbieManager& tutorial = NewbieManager::sharedManager();
    std::vector<int> notices;
    std::function<void()> onNoticeClosed;
};

TEST_F(TutorialTest, ARegisteredFeatureIsLockedUntilItsLevel) {
    EXPECT_TRUE(tutorial.isUIOpen(SitDown));
    button(SitDown);
    player().startSitDown();
    EXPECT_THAT(requests(), IsEmpty());
    receive(HeroInfoUpdatePush{heroRecord(kMainHero, 9)});
    EXPECT_FALSE(tutorial.isUIOpen(SitDown));
    receive(HeroInfoUpdatePush{heroRecord(kMainHero, 12)});
    EXPECT_TRUE(tutorial.isUIOpen(SitDown));
}

TEST_F(TutorialTest, ALoginOpensWhatWasEarnedWithoutAnyNotice) {
    for (const GuideUiId id : {Bag, Escort, Arena}) button(id);
    receive(UserBasicInfoPush{{.userCode = kOwnCode}, {{{2, 2}, {8, 1}, {100, 3}}}});
    receive(HeroInfoUpdatePush{heroRecord(kMainHero, 11)});
    // The row asks for state 2 and the task is at 3. A level-up does not accept that, but the hero
    // list that follows at login does. Escort stays locked because its task is only at 1.
    EXPECT_FALSE(tutorial.isUIOpen(Arena)) << "a level-up wants the very state of the table";

    receive(UserHeroInfoPush{{heroRecord(kMainHero, 11)}});
    EXPECT_TRUE(tutorial.isUIOpen(Bag) && tutorial.isUIOpen(Arena));
    EXPECT_FALSE(tutorial.isUIOpen(Escort));
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(TutorialTest, AGuideFollowsItsNoticeFromControlToControl) {
    Node& bag = button(Bag, GuideUiType::NavigationMenu);
    EXPECT_FALSE(tutorial.onTaskState(2, TutorialTaskState::Accepted));
    EXPECT_TRUE(tutorial.onTaskState(2, kFinished));
    EXPECT_THAT(notices, ElementsAre(2));
    EXPECT_THAT(notes(), IsSupersetOf({note::NEWBIE_UID_CHANGE, note::NAVMENU_SHOW}));
    EXPECT_EQ(beside<NewbieArraw>(bag), nullptr);

    closeNotice();
    const NewbieArraw* arrow = beside<NewbieArraw>(bag);
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->position(), Vec2(105, 167.5));
    advance(0.5f);
    EXPECT_NEAR(arrow->position().x, 85, 0.1);

    // BagClose is not the current step, so this call changes nothing. Finishing Bag moves on to
    // BagCell, which has no control yet: the arrow is detached but kept alive, and the later
    // registration attaches the same one.
    tutorial.nextStep(BagClose);
    tutorial.nextStep(Bag);
    EXPECT_TRUE(tutorial.isCurrentStep(BagCell, 101));
    EXPECT_EQ(arrow->parent(), nullptr);
    EXPECT_EQ(beside<NewbieArraw>(button(BagCell)), arrow);
    EXPECT_EQ(arrow->position(), Vec2(370, 167.5));

    const Node& close = button(BagClose);
    tutorial.nextStep(BagCell);
    EXPECT_EQ(arrow->parent(), nullptr);
    EXPECT_THAT(close.children(), SizeIs(1)) << "only the ring";
    EXPECT_FALSE(tutorial.getTaskArraw().isVisible());

    tutorial.nextStep(BagClose);
    EXPECT_THAT(close.children(), IsEmpty());
    EXPECT_TRUE(tutorial.getTaskArraw().isVisible());
}

TEST_F(TutorialTest, AnArrowNoLongerFollowsTheTargetOfAnEarlierRing) {
    Node* window = scene().add<BlankPanel>();
    tutorial.registerUI(ShopCell, *window->add<Node>()->add<Node>());
    const Node& close = button(ShopClose);
    ASSERT_TRUE(tutorial.onTaskState(9, kFinished));
    tutorial.nextStep(ShopCell);
    // The ring's target sits in this window, while the arrow now points at ShopClose elsewhere.
    // Hiding the window must not hide the arrow.
    window->setVisible(false);
    advance(1);
    ASSERT_TRUE(beside<NewbieArraw>(close));
    EXPECT_TRUE(beside<NewbieArraw>(close)->isVisible());
}

TEST_F(TutorialTest, ALogoutEndsTheGuideAndLocksItsFeatureAgain) {
    const Node& bag = button(Bag);
    tutorial.onTaskState(2, kFinished);
    closeNotice();
    GameServerClient::getInstance().clearAll(true);
    EXPECT_FALSE(tutorial.currentStep() || beside<NewbieArraw>(bag));
    button(Bag);
    EXPECT_FALSE(tutorial.isUIOpen(Bag));
}

TEST_F(TutorialTest, ATaskFinishedBehindANoticeStillOpensItsFeature) {
    button(Bag);
    const Node& escort = button(Escort);
    tutorial.onTaskState(2, kFinished);
    // The first notice is still open, so the feature unlocks without a notice or a bubble of its
    // own.
    EXPECT_TRUE(tutorial.onTaskState(8, kFinished));
    EXPECT_TRUE(tutorial.isUIOpen(Escort));
    EXPECT_THAT(notices, ElementsAre(2));
    EXPECT_EQ(beside<NewbieTooltip>(escort), nullptr);
}

TEST_F(TutorialTest, ARegistrationEndsWithItsOwnNodeOnly) {
    Node& older = button(Escort);
    Node& newer = button(Escort);
    // The newer button has taken over the id, so the end of the older one must not remove it.
    older.parent()->removeFromParent();
    advance(0.1f);
    tutorial.onTaskState(8, kFinished);
    tutorial.closeBubble(Bag);
    ASSERT_TRUE(beside<NewbieTooltip>(newer));
    EXPECT_EQ(beside<NewbieTooltip>(newer)->position(), Vec2(330, 200));
    tutorial.closeBubble(Escort);

    // The reference keeps the window alive after its removal, so its children can still be
    // counted.
    const Ref<Node> window = newer.parent();
    window->removeFromParent();
    tutorial.showBubble(Escort, "Too late");
    EXPECT_THAT(window->children(), SizeIs(1));
    EXPECT_TRUE(tutorial.isUIOpen(Escort));
}

}  // namespace
}  // namespace qiv
