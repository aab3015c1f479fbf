/*
 * Plays through the bag, the warehouse, the hero windows and a tutorial in a running game, and
 * checks the screen together with the player's data. The fixture finds cells by the item they
 * hold, so a step can name an item number instead of a position. The game and its development
 * server share the process: stock() and the devserver functions reach the server's side, while
 * player() is the client's copy. State that the login must already carry is set between launch()
 * and enterWorld(); an item given later needs a wait before the client can show it.
 */
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "engine/controls/ScrollView.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/TabStrip.h"
#include "util/I18N.h"
#include "windows/common/CHero_Goods_Panel.h"

namespace qiv::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Inventory : public JourneyTest {
protected:
    static bool tooltipIsOpen() { return CPanelManager::getInstance().isOpen(PanelSlot::Tooltip); }

    /// Drags the only open list by so many pages, or parts of one.
    void turn(float pages) {
        const Rect list = game->find("mScrollView")->worldBox();
        // The drag starts 80 units off the centre, on the side it moves away from: turn(1) on a
        // list 400 wide runs from +80 to -320.
        const Vec2 start = list.center() + Vec2(pages > 0 ? 80 : -80, 0);
        game->drag(start, start - Vec2(pages * list.size.width, 0));
        // The list needs this time to settle on a page; an offset read sooner could belong to the
        // movement.
        game->wait(0.5f);
    }
    std::string text(std::string_view name) { return game->find<Label>(name)->text(); }
    std::string offer() { return game->find<Button>("mOperateBtn")->title(); }

    /// The shown cell that holds such an item, or null.
    CHero_Goods_Panel* cellWith(int itemId, ItemContainerType container = ItemContainerType::Package) {
        // A cell whose code finds no item is passed over. The container must match too, since bag,
        // warehouse and equipment cells can be on screen together. With several matches the first
        // one found is returned.
        for (CHero_Goods_Panel* cell : game->findAll<CHero_Goods_Panel>()) {
            const CUserItem* item = player().items().getItem(cell->itemCode());
            if (item && item->itemId == itemId && item->container == container) return cell;
        }
        return nullptr;
    }
    void inspect(int itemId, ItemContainerType container = ItemContainerType::Package) {
        const CHero_Goods_Panel* cell = cellWith(itemId, container);
        // Throwing here ends the test with the item's number, where tapping through a null cell
        // would crash.
        if (!cell) throw DriveError("no cell shows item " + std::to_string(itemId));
        game->tap(*cell);
    }
    devserver::Inventory& stock() { return account().state<devserver::Inventory>(); }
};

TEST_F(Inventory, ATapOnALockBuysThePositionsUpToIt) {
    launch();
    // Set before entering, so that the login brings the client 20 positions. Cells count from 0,
    // which makes mPackageCell22 the third locked one: 20, 21 and 22 are bought together, for 24
    // stones.
    stock().packageCapacity = 20;
    game->enterWorld();
    open(DialogTypeId::Package);
    turn(1);
    turn(1);
    const int stones = player().spiritStones;
    game->tap("mPackageCell22");
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("ITEM_BUY_POSTION_ALERT", 24, 3));
    game->tap("mConfirmBtn");

    EXPECT_THAT(text("mUseNum"), EndsWith("/23"));
    EXPECT_EQ(player().spiritStones, stones - 24);
    // The purchase stops at the tapped cell: 20 + 3 gives 23 positions, so cell 22 is the last
    // open one and cell 23 stays locked.
    EXPECT_FALSE(game->find<CHero_Goods_Panel>("mPackageCell23")->isActive());
    // The same tap now meets an open cell without an item, which is selected but has nothing to
    // show in a tooltip.
    game->tap("mPackageCell22");
    EXPECT_TRUE(game->find<CHero_Goods_Panel>("mPackageCell22")->isSelected());
    EXPECT_FALSE(tooltipIsOpen());
}

TEST_F(Inventory, PagesSnapAndADragOpensNoTooltip) {
    logIn();
    open(DialogTypeId::Package);
    const ScrollView& list = *game->find<ScrollView>("mScrollView");
    // Each entry starts from the page the one before it left. -0.8 on page 0 has nowhere to go,
    // 0.49 falls back, 0.5 is just enough to turn, -0.4 falls back to page 1, and -0.6 returns to
    // page 0.
    const std::pair<float, int> turns[] = {{-0.8f, 0}, {0.49f, 0}, {0.5f, 1}, {-0.4f, 1}, {-0.6f, 0}};
    for (const auto& [pages, page] : turns) {
        turn(pages);
        // The content moves left as the pages advance, so page 1 stands at minus one list width.
        EXPECT_EQ(list.contentOffset().x, -list.width() * static_cast<float>(page)) << pages;
        EXPECT_EQ(game->find("mPackageSelectedId")->position(),
                  game->find(formatText("mPackageId%d", page))->position());
        EXPECT_FALSE(tooltipIsOpen());
    }
}

TEST_F(Inventory, TheOpenWarehouseTurnsEquipIntoStore) {
    logIn();
    open(DialogTypeId::Package);
    inspect(111);
    EXPECT_EQ(offer(), "Equip");
    game->tap("mShowBtn");

    tapAndWait("OnClickOpenStorageCallBack");
    inspect(111);
    EXPECT_EQ(offer(), "Store");
    game->tap("mOperateBtn");
    // The default container is the bag, so null means that the item has left it, even though a
    // warehouse cell now shows the same number.
    EXPECT_EQ(cellWith(111), nullptr);
    inspect(111, ItemContainerType::Warehouse);
    EXPECT_EQ(offer(), "Take out");
    game->tap("mOperateBtn");
    EXPECT_NE(cellWith(111), nullptr);

    inspect(102, ItemContainerType::Warehouse);
    game->tap("mOperateBtn");
    game->tap("OnClickClearUpStorageCallBack");
    EXPECT_EQ(cellWith(410, ItemContainerType::Warehouse), game->find("mStorageCell0"));
    game->tap("OnClickClearUpPackageCallBack");
    EXPECT_EQ(cellWith(504), game->find("mPackageCell0"));
}

TEST_F(Inventory, EquippingFillsTheHerosCellAndRaisesTheFightLevel) {
    logIn("novice");
    // The item is given on the server while the player is logged in. The wait lets it reach the
    // client, and closing the panels clears away whatever came up meanwhile, before the taps
    // below.
    devserver::giveItem(account(), 101, 1);
    game->wait(0.5f);
    CPanelManager::getInstance().closeAll();
    const int unarmed = player().getMainHero()->fightLevel;
    open(DialogTypeId::Package);
    inspect(101);
    tapAndWait("mOperateBtn");

    // The test opened the bag alone; equipping has to bring up the hero window as well.
    EXPECT_THAT(dialogs().openDialogs(), ElementsAre(DialogTypeId::Hero, DialogTypeId::Package));
    EXPECT_EQ(cellWith(101), nullptr);
    ASSERT_NE(cellWith(101, ItemContainerType::Equipment), nullptr);
    EXPECT_EQ(cellWith(101, ItemContainerType::Equipment)->parent(), game->find("mEquip1"));
    EXPECT_GT(std::stoi(text("mHeroZhanLi")), unarmed);

    inspect(101, ItemContainerType::Equipment);
    game->tap("mOperateBtn");
    EXPECT_NE(cellWith(101), nullptr);
    // Taking the item off must restore the exact level from before, not merely lower it.
    EXPECT_EQ(std::stoi(text("mHeroZhanLi")), unarmed);
}

TEST_F(Inventory, AnAlertOutlivesTheTooltipThatAsked) {
    logIn();
    open(DialogTypeId::Package);
    // The number is what must remain after confirming: dropping 402 leaves none of it, using 502
    // leaves four.
    const std::tuple<int, const char*, int> cases[] = {{402, "mDropBtn", 0}, {502, "mOperateBtn", 4}};
    for (const auto& [item, button, left] : cases) {
        inspect(item);
        game->tap(button);
        // This spot lies outside the tooltip, so the tap closes it while the question stays open.
        // The confirmation below must therefore work without the tooltip that raised it.
        game->tap(Vec2(20, 400));
        EXPECT_FALSE(tooltipIsOpen());
        game->tap("mConfirmBtn");
        // The count is compared on both sides, because the client's copy could change without the
        // server having agreed.
        EXPECT_EQ(stock().count(item), left);
        EXPECT_EQ(player().items().getItemCountById(item, true), left);
    }
}

TEST_F(Inventory, ASealStrengthensTheSelectedHero) {
    logIn();
    open(DialogTypeId::Hero);
    open(DialogTypeId::Package);
    // The seal goes to the hero selected in the hero window, so the second tab, hero 17, is chosen
    // before the item is used.
    game->tap("tab1");
    const int strength = player().getHero(17)->attribs[0];
    turn(1);
    inspect(300);
    game->tap("mOperateBtn");
    game->tap("mConfirmBtn");
    EXPECT_TRUE(shows("ERROR_HERO_COMPLETE"));
    EXPECT_EQ(player().getHero(17)->attribs[0], strength + 10);
    EXPECT_EQ(stock().count(300), 2);
}

TEST_F(Inventory, DismissingAHeroReturnsToTheMainOne) {
    logIn();
    open(DialogTypeId::Hero);
    const int mainHero = player().selectedHeroId;
    // The main hero is selected when the window opens, and it offers no button for dismissal.
    EXPECT_EQ(game->find("mDismissBtn"), nullptr);
    game->tap("tab1");
    EXPECT_EQ(text("mHeroLevel"), "58");
    EXPECT_EQ(game->find("mRecruitBtn"), nullptr);

    game->tap("mDismissBtn");
    game->tap("mConfirmBtn");
    EXPECT_EQ(devserver::findHero(account(), 17), nullptr);
    EXPECT_EQ(player().selectedHeroId, mainHero);
    EXPECT_EQ(text("mHeroLevel"), "60");
    EXPECT_EQ(game->find<TabStrip>("mTitleNode")->count(), 4);
}

TEST_F(Inventory, TappingTheTabAtTheEdgeBringsItAndTheNextIntoView) {
    logIn();
    open(DialogTypeId::Hero);
    const Rect strip = game->find("mTableScrollView")->worldBox();
    for (const char* name : {"tab2", "tab3", "tab4"}) {
        // The tap falls 5 units inside the right edge, on whichever tab is cut there. Once that
        // tab is selected the strip moves on, so the same spot hits the next one: tab2, tab3, then
        // tab4.
        game->tap(Vec2(strip.maxX() - 5, strip.center().y));
        game->wait(0.5f);
        const Button& tab = *game->find<Button>(name);
        EXPECT_TRUE(tab.isSelected()) << name;
        EXPECT_LE(tab.worldBox().maxX(), strip.maxX()) << name;
    }
}

TEST_F(Inventory, AStripOfHeroTabsLongerThanItsFrameKeepsTheSelectedTabInViewAndShowsWhereItIsCut) {
    launch();
    account().state<devserver::Party>().heroes[12].recruitState = RecruitState::Recruited;  // a sixth hero
    game->enterWorld();
    // Each window is paired with the title that its last tab must carry, which is compared once
    // the taps have reached the right end.
    for (const auto& [window, last] : {std::pair{DialogTypeId::Strengthen, tr("QIANGHUA_UNDRESS_LABEL")},
                                       {DialogTypeId::Hero, std::string("Little Sparrow")},
                                       {DialogTypeId::YuanYing, std::string("Little Sparrow")}}) {
        SCOPED_TRACE(static_cast<int>(window));
        open(window);
        const auto* strip = game->find<TabStrip>("mTitleNode");
        const Node* view = game->find("mTableScrollView");
        ASSERT_TRUE(strip && view);
        const Rect frame = view->worldBox();
        // The selected tab is looked up anew at each call, as the taps change it. Half a unit of
        // tolerance absorbs rounding in the positions.
        const auto selectedInView = [&] {
            const Button* tab = strip->tab(strip->selectedTag());
            return tab && tab->worldBox().minX() >= frame.minX() - 0.5f &&
                   tab->worldBox().maxX() <= frame.maxX() + 0.5f;
        };
        EXPECT_TRUE(selectedInView());
        EXPECT_FALSE(game->find("moreBefore"));
        EXPECT_TRUE(game->find("moreAfter")) << "the strip is cut on the right";
        const Rect arrow = game->find("moreAfter")->firstChild()->worldBox();
        // The intersection equals the arrow just when the arrow lies entirely within the frame.
        EXPECT_EQ(frame.intersection(arrow), arrow) << "the arrow is whole, not clipped by the view";

        // A tap on the cut tab at either end selects it and brings it into view, past the arrow.
        const auto tapEdge = [&](float x) {
            game->tap(Vec2(x, frame.center().y));
            game->wait(0.5f);
            EXPECT_TRUE(selectedInView()) << "tab " << strip->selectedIndex();
        };
        // The number of taps is limited to the number of tabs, so a strip that stops moving ends
        // the loop and fails the assertion below instead of hanging the test.
        for (int taps = 0; taps < strip->count() && strip->selectedIndex() < strip->count() - 1; ++taps) {
            tapEdge(frame.maxX() - 5);
        }
        ASSERT_EQ(strip->selectedIndex(), strip->count() - 1);
        EXPECT_EQ(strip->tab(strip->selectedTag())->title(), last);
        EXPECT_TRUE(game->find("moreBefore")) << "the strip is cut on the left";
        EXPECT_FALSE(game->find("moreAfter"));
        for (int taps = 0; taps < strip->count() && strip->selectedIndex() > 0; ++taps) tapEdge(frame.minX() + 5);
        EXPECT_EQ(strip->selectedIndex(), 0);
        EXPECT_FALSE(game->find("moreBefore"));
        // The next window has nodes of the same names, so this one must be gone before they are
        // looked up again.
        dialogs().closeDialog(window);
        game->wait(0.5f);
    }
}

TEST_F(Inventory, TheTutorialLeadsThroughOpeningAGift) {
    logIn("novice");
    for (const int item : {401, 501}) devserver::giveItem(account(), item, 1);
    game->wait(0.5f);
    CPanelManager::getInstance().closeAll();
    NewbieManager& tutorial = NewbieManager::sharedManager();
    // The tutorial is put into the state it needs by hand, without playing the task that leads
    // there. It must be waiting for the bag before the window opens.
    tutorial.onTaskState(5, TutorialTaskState::Finished);
    tutorial.nextStep(GuideUiId::Bag);
    open(DialogTypeId::Package);

    const std::pair<const char*, const char*> steps[] = {{"The bundle", "mPackageCell1"},
                                                         {"Open it", "mOperateBtn"},
                                                         {"Confirm", "mConfirmBtn"},
                                                         {"Close", "mCloseBtn"}};
    for (const auto& [caption, target] : steps) {
        ASSERT_NE(tutorial.currentStep(), nullptr) << caption;
        EXPECT_EQ(tutorial.currentStep()->text, caption);
        EXPECT_TRUE(game->sees(caption));
        game->tap(target);
        // Opening the gift may bring up a reward panel, which would otherwise lie over the target
        // of the next step.
        CPanelManager::getInstance().closeRewardTipPanel();
    }
    EXPECT_EQ(tutorial.currentStep(), nullptr);
    EXPECT_EQ(stock().count(104), 1);
}

}  // namespace
}  // namespace qiv::test
