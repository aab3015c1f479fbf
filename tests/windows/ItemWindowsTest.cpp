/*
 * Drives the item tooltip, the bag, the hero window and the newbie guide as a player and a server
 * would, then checks what is shown and what is sent. Items enter through own(), which pushes a
 * server update into the model; inspect() or a dialog then shows them, and tap() works the
 * controls. The dialog manager, the panel manager and the guide are shared singletons, so the
 * order of pushing, opening, tapping and closing within a test matters.
 */
#include <gmock/gmock.h>

#include "app/Windows.h"
#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/ItemMessages.h"
#include "tests/support/ModelTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/Notes.h"
#include "windows/common/CHero_Goods_Panel.h"
#include "windows/common/CItemInfoTooltipPanel.h"
#include "windows/common/ItemNameList.h"
#include "windows/common/SynthesisWindow.h"
#include "windows/heroes/CDialog_DaoYou.h"

namespace qiv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

// own() gives each item its id as its code, so codes in requests and in composeItemCode can be
// compared with these constants directly.
constexpr int kSword = 101, kHumanSword = 131, kDemonGlaive = 133, kTigerSeal = 304, kFang = 402, kIron = 404,
              kSwordRecipe = 451, kLacquerBox = 503;

class ItemWindows : public ModelTest {
protected:
    ItemWindows() { installWindows(); }

    static CDialogManager& dialogs() { return CDialogManager::getInstance(); }
    static bool tooltipIsOpen() { return CPanelManager::getInstance().isOpen(PanelSlot::Tooltip); }

    /// The item's id is its code too.
    void own(int itemId, std::uint8_t count = 1, ItemContainerType where = ItemContainerType::Package) {
        // Equipment belongs to the main hero and lands at position 0. Other containers get owner 0
        // and the next free position, so owning an equipped sword uses up none of the bag's
        // positions.
        const int owner = where == ItemContainerType::Equipment ? kMainHero : 0;
        const std::uint8_t position = owner ? 0 : nextPosition++;
        receive(ItemUpdatePush{0, {{where, owner, position, itemId, itemId, count, 50}}});
    }

    // The point lies near the right edge: a panel reaching more than 124 units to its right would
    // leave the 1024-wide screen. The placement checks depend on that.
    static CItemInfoTooltipPanel& openTooltip() {
        return *CPanelManager::getInstance().openTooltip<CItemInfoTooltipPanel>(TooltipKind::Item, {900, 100});
    }
    static void inspect(std::int64_t code, ItemContext context = ItemContext::Package, bool otherPlayer = false) {
        openTooltip().setItemInfo(context, code, otherPlayer);
    }
    // Titles come in the order in which findAll() meets the buttons, and the comparisons are
    // sensitive to that order.
    Texts buttonTitles() const {
        Texts titles;
        for (const Button* button : findAll<Button>()) titles.push_back(button->title());
        return titles;
    }
    std::string description() const { return find<Label>("mItemDesc")->text(); }

    // Shared by the bag and the warehouse. A test may set it ahead of own() to put an item at a
    // chosen position.
    std::uint8_t nextPosition = 0;
};

TEST_F(ItemWindows, ACellCountsStacksAndWhatARecipeNeeds) {
    const auto cell = CHero_Goods_Panel::createPanel(ItemContext::Synthesis, 0);
    scene().addChild(cell);
    // One item shows no number and five show 5. With three required, the count held is capped at
    // the need, so five held read 3/3 and none read 0/3.
    const std::tuple<int, int, Texts> cases[] = {{1, 0, {}}, {5, 0, {"5"}}, {5, 3, {"3/3"}}, {0, 3, {"0/3"}}};
    for (const auto& [count, required, shown] : cases) {
        const CUserItem fangs{.itemId = kFang, .count = count, .attribs = {}};
        cell->requiredCount = required;
        cell->setItemPointer(&fangs);
        EXPECT_EQ(texts(), shown);
        // The cell was given the address of a local that dies with this pass, so it is emptied
        // while the item still exists.
        cell->clear();
    }
}

TEST_F(ItemWindows, RewardsLieSideBySideAndOpenNothingInsideAPanel) {
    inspect(kSword, ItemContext::Shop);
    Node& holder = *find("mNodePanel");
    // Ids and counts pair up by index: 3 of the fang, 1200 of item 1 and 1 of item 99999, with a
    // cell expected for each pair.
    getItemNameList(std::array{kFang, 1, 99999}, std::array{3, 1200, 1}, holder);

    const auto cells = findAll<CHero_Goods_Panel>();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(sees("X1200"));
    // The second cell starts after the first one's count text: 72 + 1, the width of "X3", then 10.
    // Measuring the text here keeps the expected value in step with the font.
    EXPECT_FLOAT_EQ(cells[1]->position().x, 72 + 1 + Label::measure("X3", Font("Helvetica-Bold", 32)).width + 10);
    tap(*cells[0]);
    // The holder sits inside the open tooltip, so its still running shows that the tap on the cell
    // did not replace that tooltip.
    EXPECT_TRUE(holder.isRunning());
}

TEST_F(ItemWindows, TheTooltipOffersWhatFitsTheItemsPlaceAndStaysOnScreen) {
    // The iron is left out on purpose: the catalogue has to show an item that the player does not
    // hold.
    for (const int item : {kSword, kSwordRecipe, kFang, kTigerSeal, kLacquerBox}) own(item);
    using enum ItemContext;
    // The context decides as much as the item does. The same sword has four buttons in the bag,
    // three when worn and one in the shop.
    const std::tuple<int, ItemContext, Texts> cases[] = {
        {kSword, Package, {"Synthesise", "Equip", "Drop", "Close"}},
        {kTigerSeal, Package, {"Use", "Drop", "Close"}},
        {kLacquerBox, Package, {"Open", "Drop", "Close"}},
        {kFang, Package, {"Drop", "Close"}},
        {kSwordRecipe, Warehouse, {"Synthesise", "Take out"}},
        {kSword, Equipment, {"Synthesise", "Take off", "Close"}},
        {kSword, Recover, {"Buy back"}},
        {kSword, Shop, {"Buy"}},
        {kIron, Catalogue, {}},
    };
    for (const auto& [item, context, titles] : cases) {
        inspect(item, context);
        EXPECT_EQ(buttonTitles(), titles) << item;
        const Rect box = find("mNodePanel")->worldBox();
        EXPECT_GE(box.size.height, 300);
        // Whatever its width, the box must end flush with the right edge and sit at y 0.
        EXPECT_EQ(box.origin, Vec2(1024 - box.size.width, 0));
    }

    // Code 7 differs from the item's id here, so the lookup has to go by code and among the other
    // player's items. Such an item offers no buttons.
    player().items().pushOtherItem({.code = 7, .itemId = kHumanSword, .count = 1, .attribs = {}});
    inspect(7, Equipment, true);
    EXPECT_THAT(description(), HasSubstr("Race:\u00a0Human"));
    EXPECT_EQ(buttonTitles(), Texts());
}

TEST_F(ItemWindows, RecipeLinesCountTheOtherHalfOfTheRecipe) {
    own(kSword, 1, ItemContainerType::Equipment);
    own(kFang, 9);
    inspect(kSword, ItemContext::Equipment);
    EXPECT_THAT(description(), HasSubstr("Sword Recipe(0/1)"));

    // A recipe in the warehouse counts as held too, which turns 0/1 into 1/1.
    own(kSwordRecipe, 1, ItemContainerType::Warehouse);
    inspect(kSword, ItemContext::Equipment);
    EXPECT_THAT(description(), HasSubstr("Sword Recipe(1/1)"));
    inspect(kSwordRecipe, ItemContext::Warehouse);
    // The worn sword counts as 1/1, nine fangs are capped at the two needed, and the iron, of
    // which there is none, reads 0/3.
    EXPECT_EQ(description(),
              "Makes River Steel Sword from\n  Peachwood Sword(1/1)\n  Wolf Fang(2/2)\n  Black Iron(0/3)\n"
              "Price:\u00a050 Copper\nShows how to make a River Steel Sword.");
}

TEST_F(ItemWindows, RefusalsAreHintsAndSendNothing) {
    // Brings the main hero to the limit for this seal, so that using the tiger seal is refused.
    player().getMainHero()->sealCounts[0][4] = 5;
    // The last value tells whether the tooltip stays open after the refusal; for the lacquer box
    // it closes.
    const std::tuple<int, const char*, bool> cases[] = {{kHumanSword, "ERROR_ITEM_ACTION4", true},
                                                        {kDemonGlaive, "ERROR_ITEM_ACTION5", true},
                                                        {kTigerSeal, "ERROR_HERO_SEAL_MAX", true},
                                                        {kLacquerBox, "ERROR_ITEM_ACTION6", false}};
    for (const auto& [item, key, staysOpen] : cases) {
        own(item);
        inspect(item);
        tap("mOperateBtn");
        EXPECT_TRUE(waitUntil([this, hint = tr(key)] { return sees(hint); }, 1)) << key;
        EXPECT_EQ(tooltipIsOpen(), staysOpen) << key;
        EXPECT_EQ(dialogs().alertDialog(), nullptr);
    }
    // Checked once after the loop, so it covers all four refusals.
    EXPECT_TRUE(requests().empty());
}

TEST_F(ItemWindows, ASealGivesLessWithEveryUse) {
    // Two earlier uses lower the gain to the 24 Strength expected below; at five, the test above
    // sees the seal refused.
    player().getMainHero()->sealCounts[0][4] = 2;
    own(kTigerSeal);
    inspect(kTigerSeal);
    // This tap brings up a question. The request goes out with the confirmation, and the tooltip
    // is gone afterwards.
    tap("mOperateBtn");
    EXPECT_THAT(dialogs().alertDialog()->message(), HasSubstr("Mei will gain 24 Strength"));
    tap("mConfirmBtn");
    const auto seal = sent<HeroSealRequest>();
    ASSERT_EQ(seal.size(), 1u);
    EXPECT_EQ(std::pair(seal[0].itemCode, seal[0].heroId), std::pair(std::int64_t{kTigerSeal}, kMainHero));
    EXPECT_FALSE(tooltipIsOpen());
}

TEST_F(ItemWindows, TradesWithTheShop) {
    own(kFang, 9);
    // With no shop open, the fang in the bag offers just Drop and Close. An open Shop dialog gives
    // it the operate button that sells, and a blank window is enough for that.
    dialogs().registerDialog(DialogTypeId::Shop, [](int, int) {
        struct Shop : CDialog {};
        return make<Shop>();
    });
    dialogs().openDialog(DialogTypeId::Shop);
    for (const ItemContext context : {ItemContext::Package, ItemContext::Recover, ItemContext::Shop}) {
        inspect(kFang, context);
        tap("mOperateBtn");
        EXPECT_FALSE(tooltipIsOpen());
    }
    // Selling sends the whole stack of nine. Buying back names the item by its code, buying by its
    // item id.
    EXPECT_EQ(sent<ItemSellRequest>().at(0).count, 9);
    EXPECT_EQ(sent<ItemRecoverRequest>().at(0).code, kFang);
    EXPECT_EQ(sent<ItemBuyRequest>().at(0).itemId, kFang);
}

TEST_F(ItemWindows, LeadsToSynthesisAndToWhereAMaterialDrops) {
    struct Synthesis : CDialog, SynthesisWindow {
        void Synthesis_Item_Init() override { ++restarts; }
        int restarts = 0;
    };
    const auto window = make<Synthesis>();
    // The factory hands out the same window each time, so its count of restarts can be read at the
    // end.
    dialogs().registerDialog(DialogTypeId::ItemSynthesis, [window](int, int) { return window; });
    own(kSword);
    own(kSwordRecipe);
    for (const int item : {kSword, kSwordRecipe}) {
        inspect(item);
        tap("mChangeBtn");
        EXPECT_EQ(player().items().composeItemCode, item);
    }
    // Two taps lead to one restart: the first opens the window, the second finds it open and
    // starts it afresh.
    EXPECT_EQ(window->restarts, 1);

    const CUserItem iron{.itemId = kIron, .attribs = {}};
    openTooltip().setItemPointer(ItemContext::Synthesis, &iron);
    tap("mChangeBtn");
    EXPECT_EQ(player().items().trackedItemId, kIron);
}

TEST_F(ItemWindows, TheBagHidesALockedShopAndIgnoresWhatLiesBeyondItsCells) {
    dialogs().openDialog(DialogTypeId::Package);
    EXPECT_EQ(find("mOpenShop"), nullptr);
    EXPECT_TRUE(sees("0/18"));

    // Position 200 lies far beyond the bag's cells, so the fang has no cell to appear in.
    nextPosition = 200;
    own(kFang);
    receive(ItemContainerExtendReply{0, {ItemContainerType::Package, 0, 120}});
    // The server's 120 exceeds what the bag can hold, so the total stops at 54. The number before
    // the slash is left open.
    EXPECT_TRUE(sees("/54"));
}

/// The k-th position beyond the starting ones costs 2k; those below them, which a server may still leave locked,
/// cost nothing, and never less.
TEST_F(ItemWindows, ALockedCellPricesOnlyThePositionsBeyondTheStartingOnes) {
    dialogs().openDialog(DialogTypeId::Package);
    receive(ItemContainerExtendReply{0, {ItemContainerType::Package, 0, 3}});
    // The figures fit positions counted from 0, with 0 to 3 open. Cell 6 then buys 4, 5 and 6,
    // three for nothing. Cell 19 buys 4 to 19, sixteen in all, of which 18 and 19 cost 2 + 4 = 6.
    const std::tuple<int, const char*, int, int> cases[] = {
        {0, "mPackageCell6", 0, 3},    // all within the starting positions
        {2, "mPackageCell19", 6, 16},  // two of them beyond
    };
    for (const auto& [page, cell, price, count] : cases) {
        auto& list = *find<ScrollView>("mScrollView");
        // Scrolls whole pages to the left, two widths for page 2, so that the cell is on screen
        // when it is tapped.
        list.setContentOffset({-list.width() * static_cast<float>(page), 0});
        tap(cell);
        ASSERT_NE(dialogs().alertDialog(), nullptr) << cell;
        EXPECT_EQ(dialogs().alertDialog()->message(), tr("ITEM_BUY_POSTION_ALERT", price, count)) << cell;
        tap("mCancelBtn");
    }
}

TEST_F(ItemWindows, TheBagPointsAtTheGuidesItemWhenItArrivesWhileTheBagIsOpen) {
    NewbieManager& guide = NewbieManager::sharedManager();
    guide.onTaskState(2, TutorialTaskState::Finished);
    guide.nextStep(GuideUiId::Bag);
    ASSERT_TRUE(guide.isCurrentStep(GuideUiId::BagCell, kSword));
    dialogs().openDialog(DialogTypeId::Package);
    EXPECT_FALSE(sees("The sword"));

    // The fang takes position 0 and the sword position 1, so the hint has to follow the guide's
    // item and not the first cell.
    own(kFang);
    own(kSword);
    EXPECT_TRUE(sees("The sword"));
    tap("mPackageCell1");
    EXPECT_FALSE(guide.isCurrentStep(GuideUiId::BagCell));
}

/// The bag and the hero window end only the guide's steps on their own controls that lead elsewhere; a guide
/// waiting for their close button goes on when they are closed another way.
TEST_F(ItemWindows, ClosingAWindowEndsOnlyTheStepsThatItGivesUp) {
    NewbieManager& guide = NewbieManager::sharedManager();
    const auto reachStep = [&](int task, int steps) {
        guide.clear();
        guide.onTaskState(task, TutorialTaskState::Finished);
        // The current step is read anew on each pass, because nextStep() moves it; finishing it by
        // its own id walks the guide forward.
        for (int step = 0; step < steps; ++step) guide.nextStep(GuideUiId{guide.currentStep()->uiId});
    };
    const std::tuple<int, int, DialogTypeId, GuideUiId, bool> cases[] = {
        {2, 1, DialogTypeId::Package, GuideUiId::BagCell, false},
        {2, 3, DialogTypeId::Package, GuideUiId::BagClose, true},
        {3, 1, DialogTypeId::Hero, GuideUiId::HeroClose, true},
    };
    for (const auto& [task, steps, window, step, goesOn] : cases) {
        reachStep(task, steps);
        ASSERT_TRUE(guide.isCurrentStep(step)) << static_cast<int>(step);
        dialogs().openDialog(window);
        dialogs().closeDialog(window);
        // A guide that goes on is still at the same step after the window has closed; one that was
        // given up is not.
        EXPECT_EQ(guide.isCurrentStep(step), goesOn) << static_cast<int>(step);
    }
}

TEST_F(ItemWindows, TheHeroWindowHoldsTenTabsAndKeepsItsSelectionThroughUpdates) {
    for (const int id : {1, 2, 3, 11, 12, 13, 14, 15, 16, 17, 18}) receive(UserHeroInfoPush{{heroRecord(id)}});
    dialogs().openDialog(DialogTypeId::Hero);
    EXPECT_EQ(find<TabStrip>("mTitleNode")->count(), 10);
    for (const char* locked : {"mDismissBtn", "mSealBtn", "mPracticeBtn"}) EXPECT_EQ(find(locked), nullptr) << locked;

    // Reading the notes also empties them, so the next check sees just those caused by the two
    // taps. The second tap, on the tab already selected, must add none.
    notes();
    tap("tab1");
    tap("tab1");
    EXPECT_THAT(notes(), ElementsAre(note::HERO_TAB_CHANGE, note::HERO_PROPERTY_UPDATE));
    receive(HeroInfoUpdatePush{heroRecord(1, 37)});
    EXPECT_EQ(player().selectedHeroId, 1);
    EXPECT_EQ(find<Label>("mHeroLevel")->text(), "37");
    EXPECT_EQ(findAll<PageDots>().at(0)->selected(), 1);

    tap("mDismissBtn");
    notes();
    tap("mConfirmBtn");
    // The selection moves back to the main hero before the list is announced as changed.
    EXPECT_THAT(notes(), ElementsAre(note::HERO_TAB_CHANGE, note::HERO_PROPERTY_UPDATE, note::SELF_HERO_LIST_CHANGE));
    EXPECT_EQ(player().selectedHeroId, player().getMainHero()->heroId);
}

}  // namespace
}  // namespace qiv::test
