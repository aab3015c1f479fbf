/*
 * Drives the strengthening, synthesis and purchase windows from the player's side. Item pushes
 * fill the bag, a dialog is opened and given half a second, named nodes are tapped, and the tests
 * then read the texts shown, the state of the buttons and the requests sent. The windows read the
 * shared player data, so items and VIP level are set before opening, and a later change has to
 * reach an open window through a push or a note.
 */
#include <gmock/gmock.h>

#include "app/Windows.h"
#include "configs/ConfigCenter.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/HeroMessages.h"
#include "protocol/ItemMessages.h"
#include "tests/support/ModelTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/TabStrip.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/UnitExchange.h"
#include "windows/common/CHero_Goods_Panel.h"
#include "windows/inventory/CDialog_BuyItem.h"
#include "windows/inventory/CDialog_Item_Synthesis.h"
#include "windows/inventory/CDialog_Strengthen.h"

namespace qiv::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The sword's recipe asks for 2 fangs and 3 irons, and makes a River Steel Sword of level 10.
constexpr int kSword = 101, kFang = 402, kIron = 404, kSwordRecipe = 451;

class TradeWindows : public ModelTest {
protected:
    TradeWindows() { installWindows(); }

    static CDialogManager& dialogs() { return CDialogManager::getInstance(); }

    /// The item's id is its code too.
    void own(int itemId, std::uint8_t count = 1, int strengthenLevel = 0) {
        // Each call takes the next place in the package, so items given one after another do not
        // land on the same cell. The order of the calls therefore fixes where an item lies.
        receive(ItemUpdatePush{
            0, {{ItemContainerType::Package, 0, nextPosition++, itemId, itemId, count, 50, {}, strengthenLevel}}});
    }
    void openSynthesis(std::int64_t code) {
        // The window takes its item from this field and not from an argument, so the code must be
        // set before the dialog opens.
        player().items().composeItemCode = code;
        dialogs().openDialog(DialogTypeId::ItemSynthesis);
        advance(0.5f);
    }
    std::string text(std::string_view name) const { return find<Label>(name)->text(); }
    // Slot 0 is the recipe and the materials follow from slot 1. The panel is the first child of
    // its holder; the cast to a reference throws if another kind of node is there.
    CHero_Goods_Panel& material(int slot) const {
        Node& holder = *find(formatText("mItemIcon%d", slot));
        return dynamic_cast<CHero_Goods_Panel&>(*holder.children().front());
    }

    // Starts at 0 for each test, since GoogleTest makes a new fixture object every time.
    std::uint8_t nextPosition = 0;
};

TEST_F(TradeWindows, StrengthenPricesAboveTenThousandAreShownInTensOfThousands) {
    const std::string label = tr("QIANGHUA_PRICE_LABEL"), unit = tr("PLAYERBASICINFO_MONEY_UNIT_TEXT");
    // The limit itself is still written out: 10000 stays 10000, while 10001 is divided by 10000
    // and shown with two decimals as 1.00. The last price is 14500, hence 1.45.
    const std::pair<int, std::string> cases[] = {
        {GlobalConfig::strengthenPrice(5, 1), label + "51"},
        {10000, label + "10000"},
        {10001, label + "1.00" + unit},
        {GlobalConfig::strengthenPrice(30, 20), label + "1.45" + unit},
    };
    for (const auto& [price, shown] : cases) EXPECT_EQ(CDialog_Strengthen::priceText(price), shown) << price;
}

// The unit follows a fraction in the strengthening price and a whole number on the heads-up display and the
// escort panel: it must read right after both.
TEST_F(TradeWindows, TheSamplesMoneyUnitReadsAfterFractionsAndWholeNumbers) {
    EXPECT_EQ(CDialog_Strengthen::priceText(11400), tr("QIANGHUA_PRICE_LABEL") + "1.14×10K");
    EXPECT_EQ(UnitExchange::getCopperString(2480000, 100000), "248×10K");
}

TEST_F(TradeWindows, StrengtheningShowsNoEmptyDetailsUntilAPieceIsChosen) {
    // The grade and the price, each with the frame around it.
    const auto details = [](const CDialog_Strengthen& window) {
        // In order: grade text, grade frame, price text, price frame. The parent is asked
        // separately because a hidden text says nothing about the frame around it.
        std::vector<bool> shown;
        for (const char* name : {"mItemGrade", "mStrengthenPrice"}) {
            const Node* text = window.findByName(name);
            shown.push_back(text->isVisible());
            shown.push_back(text->parent()->isVisible());
        }
        return shown;
    };
    dialogs().openDialog(DialogTypeId::Strengthen);
    advance(0.5f);
    auto* window = dialogs().getDialog<CDialog_Strengthen>(DialogTypeId::Strengthen);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->cells().empty());
    EXPECT_EQ(details(*window), std::vector({false, false, false, false})) << "neither the texts nor their frames";
    // With no piece chosen the tap must not reach the server.
    tap("OnClickStrengthenCallBack");
    EXPECT_TRUE(sent<ItemStrengthenRequest>().empty());

    own(kSword);
    // The dialog is closed and opened again so that it is built with the sword already in the bag.
    // The pointer to the first window is not used after this; it is fetched anew below.
    dialogs().closeDialog();
    dialogs().openDialog(DialogTypeId::Strengthen);
    advance(0.5f);
    window = dialogs().getDialog<CDialog_Strengthen>(DialogTypeId::Strengthen);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->selectedItemCode(), kSword) << "the first piece is chosen at once";
    EXPECT_EQ(details(*window), std::vector({true, true, true, true}));
}

TEST_F(TradeWindows, StrengtheningHasATabForEachOfTenHeroesAndTheBag) {
    for (const int id : {1, 2, 3, 11, 12, 13, 14, 15, 16, 17}) receive(UserHeroInfoPush{{heroRecord(id)}});
    dialogs().openDialog(DialogTypeId::Strengthen);
    advance(0.5f);
    const TabStrip& tabs = *find<TabStrip>("mTitleNode");
    // Makes sure the ten records gave exactly ten heroes; otherwise the count of 11 tabs, ten
    // heroes and the bag, would prove nothing.
    ASSERT_EQ(player().getSortedHeroList().size(), 10u);
    EXPECT_EQ(tabs.count(), 11);
    for (const int heroId : player().getSortedHeroList()) EXPECT_NE(tabs.tab(heroId), nullptr) << heroId;
    EXPECT_NE(tabs.tab(CDialog_Strengthen::kBagTab), nullptr);
}

TEST_F(TradeWindows, KeepingTheStrengtheningCostsUpToFiftyStones) {
    EXPECT_EQ(GlobalConfig::keepStrengthenPrice(10, 0), 0);
    // Levels 20 down to 16 of an item of level 30 cost 14500 + 13145 + 11876 + 10692 + 9588 copper.
    EXPECT_EQ(GlobalConfig::keepStrengthenPrice(30, 20), 6);
    EXPECT_EQ(GlobalConfig::keepStrengthenPrice(50, 60), 50);
}

TEST_F(TradeWindows, SynthesisPreviewsTheGradeAndCountsWhatIsLacking) {
    // The order matters: the sword, recipe, fangs and irons take the places 0, 1, 2 and 3, and the
    // push near the end addresses the irons by place 3.
    own(kSword, 1, 8);
    own(kSwordRecipe);
    own(kFang, 7);
    own(kIron, 2);
    player().vipLevel = 4;
    openSynthesis(kSword);
    auto* window = dialogs().getComposeDialog();
    ASSERT_NE(window, nullptr);

    // A sword of level 8 would come out at grade 3; once the option to keep the strengthening is
    // ticked, the preview shows grade 8. The option stays on and is found again in the request.
    EXPECT_THAT(text("mItemDesc1"), HasSubstr(I18N::getQianghuaName(3)));
    tap("mKeepStrengthen");
    EXPECT_THAT(text("mItemDesc1"), HasSubstr(I18N::getQianghuaName(8)));

    EXPECT_EQ(material(1).requiredCount, 2);
    EXPECT_EQ(player().items().composeMaterials[1].count, 2) << "7 held of 2 needed shows 2/2";
    EXPECT_EQ(player().items().composeMaterials[2].count, 2) << "2 held of 3 needed shows 2/3";
    EXPECT_EQ(material(3).itemCode(), 0) << "a recipe of two materials leaves the rest empty";
    // One iron of three is lacking, so the cost is the price of a single piece.
    EXPECT_EQ(window->autoBuyCost(), tables().item.getItem(kIron)->makeUpPrice);
    // The plain button needs all materials in the bag, whereas the one-key button can buy the
    // missing iron.
    EXPECT_FALSE(find<Button>("mSynthesisBtn")->isEnabled());
    EXPECT_TRUE(find<Button>("mAKeySynthesiszBtn")->isEnabled());

    // The one-key button shows from the VIP level that allows buying materials.
    player().vipLevel = 0;
    post(note::VIP_CHANGE);
    EXPECT_EQ(find("mAKeySynthesiszBtn"), nullptr);
    player().vipLevel = 4;
    post(note::VIP_CHANGE);
    // Buying costs something, so the request is sent only after the alert has been confirmed.
    tap("mAKeySynthesiszBtn");
    ASSERT_NE(dialogs().alertDialog(), nullptr);
    tap("mConfirmBtn");
    const auto requests = sent<ItemComposeRequest>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].code, kSword);
    EXPECT_TRUE(requests[0].autoBuy);
    EXPECT_TRUE(requests[0].keepStrengthen);

    // Replaces the two irons at place 3 by three, which completes the materials while the window
    // stays open.
    receive(ItemUpdatePush{0, {{ItemContainerType::Package, 0, 3, kIron, kIron, 3, 50, {}, 0}}});
    EXPECT_TRUE(find<Button>("mSynthesisBtn")->isEnabled());
    // A count of 0 in no container takes the sword away, and the window closes without a tap.
    receive(ItemUpdatePush{0, {{ItemContainerType::None, 0, 0, kSword, kSword, 0, 50, {}, 8}}});
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::ItemSynthesis)) << "the sword has been used up";
}

TEST_F(TradeWindows, AWornPieceIsSynthesisedFromTheTicketInTheBag) {
    // Worn by the main hero, so that neither bag nor warehouse holds the sword itself.
    receive(ItemUpdatePush{0, {{ItemContainerType::Equipment, 2, 0, kSword, kSword, 1, 50, {}, 8}}});
    // Both materials are complete, so the recipe is the one thing lacking.
    own(kFang, 2);
    own(kIron, 3);
    player().vipLevel = 4;
    openSynthesis(kSword);
    ASSERT_NE(dialogs().getComposeDialog(), nullptr);
    // Drops the hints gathered so far, so that the exact match below sees just the one caused by
    // the tap.
    hints();

    // Without the ticket cell 0 reads 0/1, Synthesise is disabled, and one-key says what is missing.
    EXPECT_EQ(player().items().composeMaterials[0].itemId, kSwordRecipe);
    EXPECT_EQ(player().items().composeMaterials[0].count, 0);
    EXPECT_EQ(material(0).requiredCount, 1);
    EXPECT_FALSE(find<Button>("mSynthesisBtn")->isEnabled());
    tap("mAKeySynthesiszBtn");
    // Unlike a missing material, a missing recipe cannot be bought, so no purchase is offered.
    EXPECT_EQ(dialogs().alertDialog(), nullptr);
    EXPECT_THAT(hints(), testing::ElementsAre(tr("ERROR_ITEM_COMPOSE_TICKET_NOTFIND")));
    EXPECT_TRUE(sent<ItemComposeRequest>().empty());

    own(kSwordRecipe);
    EXPECT_EQ(player().items().composeMaterials[0].count, 1) << "1/1";
    EXPECT_TRUE(find<Button>("mSynthesisBtn")->isEnabled());
    // With nothing left to buy the one-key button is disabled and the plain one takes over.
    EXPECT_FALSE(find<Button>("mAKeySynthesiszBtn")->isEnabled());
    tap("mSynthesisBtn");
    const auto requests = sent<ItemComposeRequest>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].code, kSword);
    EXPECT_FALSE(requests[0].autoBuy);
}

TEST_F(TradeWindows, AnItemWithoutARecipeLeavesTheWindowEmpty) {
    // Fangs serve as a material in the sword's recipe but have none of their own. The window still
    // opens, with slot 0 empty, and its button sends nothing.
    own(kFang, 3);
    openSynthesis(kFang);
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::ItemSynthesis));
    EXPECT_EQ(material(0).itemCode(), 0);
    tap("mSynthesisBtn");
    EXPECT_TRUE(sent<ItemComposeRequest>().empty());
}

TEST_F(TradeWindows, TheSliderNeverChoosesFewerThanOne) {
    player().vipLevel = 4;  // Several purchases at once.
    dialogs().openDialog(DialogTypeId::BuyItem);
    advance(0.5f);
    auto* window = dialogs().getDialog<CDialog_BuyItem>(DialogTypeId::BuyItem);
    ASSERT_NE(window, nullptr);
    const Rect track = find("mDragBg")->worldBox();
    const float y = find("mDragBtn")->worldPosition().y;
    // The middle of the track gives half of what may be bought, rounded down; 40 beyond the right
    // end still gives no more than the whole; the left end gives 1 and not 0.
    const std::pair<float, int> drags[] = {{track.minX() + track.size.width / 2, window->left() / 2},
                                           {track.maxX() + 40, window->left()},
                                           {track.minX(), 1}};
    for (const auto& [x, count] : drags) {
        // Slowly enough for the knob to keep up with the finger.
        const Vec2 from = find("mDragBtn")->worldPosition(), to(x, y);
        input().touchBegan(from);
        for (float part = 1; part <= 40; ++part) input().touchMoved(from + (to - from) * part / 40);
        input().touchEnded(to);
        step();
        EXPECT_EQ(window->count(), count) << x;
    }
}

}  // namespace
}  // namespace qiv::test
