/*
 * Plays the shop, strengthening, synthesis and the buying of copper and energy through their
 * windows, then compares labels, the client's items and money, and the server's own state. Trade
 * adds short ways to the server's stock and main hero. WornSynthesis prepares a hero with worn
 * pieces and recipes for the synthesis tests. Where a test needs a special starting state it calls
 * launch(), changes the account and then enterWorld(), so that the client loads the changed state
 * at login. Changes made later have to be sent or announced to the client.
 */
#include "configs/ConfigCenter.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "devserver/features/Users.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/I18N.h"
#include "windows/common/CHero_Goods_Panel.h"
#include "windows/inventory/CDialog_BuyItem.h"
#include "windows/inventory/CDialog_Item_Synthesis.h"
#include "windows/inventory/CDialog_Shop.h"
#include "windows/inventory/CDialog_Strengthen.h"

namespace qiv::test {
namespace {

using testing::ElementsAre;

/// The shop, strengthening and buying copper and energy, played through the windows.
class Trade : public JourneyTest {
protected:
    // The node must be shown and be a Label, as the result of find() is used unchecked.
    std::string text(std::string_view name) { return game->find<Label>(name)->text(); }

    CHero_Goods_Panel* bagCellWith(int itemId) {
        for (CHero_Goods_Panel* cell : game->findAll<CHero_Goods_Panel>()) {
            // A cell may hold no item, hence the null check. The container is compared too, so
            // that a worn piece or one already sold does not pass for one in the bag.
            const CUserItem* item = player().items().getItem(cell->itemCode());
            if (item && item->itemId == itemId && item->container == ItemContainerType::Package) return cell;
        }
        return nullptr;
    }
    devserver::Inventory& stock() { return account().state<devserver::Inventory>(); }
    devserver::Hero& mainHero() { return devserver::mainHero(account()); }
    /// Puts a piece in the first free place of the bag.
    devserver::Item& stow(int itemId, int strengthenLevel) {
        // The new code serves both as the key in the map and as the item's own code, and the two
        // must agree. Only the server's stock changes, so this belongs before enterWorld(). The
        // bag must have a free place, because freeLocation() is dereferenced unchecked.
        const std::int64_t code = account().world.newCode();
        return stock().items[code] = {code, itemId, 1, strengthenLevel,
                                      *stock().freeLocation(ItemContainerType::Package)};
    }
};

TEST_F(Trade, TheShopSellsBuysBackAndTurnsToWhatWasSold) {
    logIn();
    open(DialogTypeId::Package);
    tapAndWait("OnClickOpenShopCallBack");
    EXPECT_THAT(dialogs().openDialogs(), ElementsAre(DialogTypeId::Shop, DialogTypeId::Package));
    auto* shop = dialogs().getDialog<CDialog_Shop>(DialogTypeId::Shop);
    ASSERT_NE(shop, nullptr);
    // 19 wares make 3 pages.
    EXPECT_EQ(shop->cells().size(), tables().npcShop.getNPCItems(0).size());

    // Each ware is priced by the shop's own table, not by the item's worth.
    const NPCITEM_INFO& ware = tables().npcShop.getNPCItems(0).front();
    const auto* price = static_cast<const Label*>(shop->cells().front()->findByName("mPriceNum"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text(), I18N::getMoneyName(ware.moneyType) + ":" + std::to_string(ware.price));
    // Were the two prices equal, the check above would pass whichever of them the shop used.
    ASSERT_NE(ware.price, tables().item.getItem(ware.itemId)->price) << "the sample tells the two apart";

    // Counted before buying, since the player may already own some of these swords.
    const int swords = player().items().getItemCountById(101, false);
    const int copper = player().copper;
    game->tap("mShopCell0");
    EXPECT_EQ(game->find<Button>("mOperateBtn")->title(), tr("ITEM_BUTTON_BUY"));
    tapAndWait("mOperateBtn");
    EXPECT_EQ(player().items().getItemCountById(101, false), swords + 1);
    EXPECT_EQ(player().copper, copper - 200);

    // Selling from the bag while the wares are shown turns the shop to what can be bought back.
    CHero_Goods_Panel* fangs = bagCellWith(402);
    ASSERT_NE(fangs, nullptr);
    // The code is kept because it outlives the sale: the sold item carries it into the buy-back
    // tab and back into the bag.
    const std::int64_t sold = fangs->itemCode();
    game->tap(*fangs);
    EXPECT_EQ(game->find<Button>("mOperateBtn")->title(), tr("ITEM_BUTTON_SELL"));
    tapAndWait("mOperateBtn");
    EXPECT_EQ(shop->tab(), CDialog_Shop::Tab::BuyBack);
    EXPECT_EQ(game->find("mShopTip"), nullptr) << "the wares' hint goes with them";
    ASSERT_FALSE(shop->cells().empty());
    EXPECT_EQ(shop->cells().back()->code(), sold);
    EXPECT_EQ(text("mItemCount"), std::to_string(player().items().getItem(sold)->count));

    game->tap(*shop->cells().back());
    EXPECT_EQ(game->find<Button>("mOperateBtn")->title(), tr("ITEM_BUTTON_BUYBACK"));
    tapAndWait("mOperateBtn");
    EXPECT_EQ(player().items().getItem(sold)->container, ItemContainerType::Package);
    // The one thing sold has been bought back, so the tab is empty again.
    EXPECT_TRUE(shop->cells().empty());

    // The tab that is shown does not rebuild itself.
    tapAndWait("OnClickDealCallBack");
    EXPECT_EQ(shop->tab(), CDialog_Shop::Tab::Deal);
    const CHero_Shop_Panel* first = shop->cells().front().get();
    tapAndWait("OnClickDealCallBack");
    // Comparing the cell's address shows whether the list was rebuilt, which equal contents would
    // not.
    EXPECT_EQ(shop->cells().front().get(), first);
}

TEST_F(Trade, StrengtheningWaitsForTheHerosLevelAndFlaresOnce) {
    launch();
    // The hero's level caps the strengthening, so at level 19 a piece of +19 can go no further
    // until the level is raised below.
    mainHero().level = 19;
    const std::int64_t code = stow(121, 19).code;  // Cloudpiercer is of level 30.
    game->enterWorld();
    // Nobody wears anything at level 19 that the table has not: the heroes' tabs come first all the same.
    open(DialogTypeId::Strengthen);
    auto* window = dialogs().getDialog<CDialog_Strengthen>(DialogTypeId::Strengthen);
    ASSERT_NE(window, nullptr);
    // The heroes' tabs count from 0, so with three heroes they are 0 to 2, and tab3, the one after
    // them, holds the pieces nobody wears.
    game->tap(formatText("tab%d", static_cast<int>(player().getSortedHeroList().size())));
    const auto& cells = window->cells();
    // Searches by item code through a projection, as the list holds panels and not codes.
    const auto cell = std::ranges::find(cells, code, &CHero_Strengthen_Panel::itemCode);
    ASSERT_NE(cell, cells.end());
    EXPECT_EQ(static_cast<const Label*>((*cell)->findByName("mItemGrade"))->text(), I18N::getQianghuaName(19));
    game->tap(**cell);
    EXPECT_EQ(window->selectedItemCode(), code);
    std::string lines;
    // The index moves on for values of 0 as well, because it also selects the attribute's name.
    for (int index = 0; const int value : player().items().getItem(code)->attribs) {
        if (value > 0) lines += formatText("%s: +%d\n", BaseAttribs::getAttribName(index), value);
        ++index;
    }
    ASSERT_FALSE(lines.empty());
    // Drops the line break after the last attribute, which the label does not have.
    lines.pop_back();
    EXPECT_EQ(text("mStrengthenInfo"), lines);
    EXPECT_EQ(text("mStrengthenPrice"), tr("QIANGHUA_PRICE_LABEL") + "1.45" + tr("PLAYERBASICINFO_MONEY_UNIT_TEXT"));

    // Read before the refused attempt, so the later comparison also shows that the refusal cost
    // nothing.
    const int copper = player().copper;
    game->tap("OnClickStrengthenCallBack");
    EXPECT_TRUE(shows("ERROR_QIANGHUA_MAX"));
    game->wait(0.5f);
    EXPECT_EQ(stock().find(code)->strengthenLevel, 19);

    mainHero().level = 20;
    // Changing the level on the server is not enough: the client learns of it from this message.
    devserver::sendHero(account(), mainHero());
    game->wait(0.3f);
    // The level-up may pop up a reward tip, which could lie over the button.
    CPanelManager::getInstance().closeRewardTipPanel();
    game->tap("OnClickStrengthenCallBack");
    game->wait(0.2f);
    EXPECT_EQ(stock().find(code)->strengthenLevel, 20);
    // The price is that of a level 30 piece reaching +20.
    EXPECT_EQ(player().copper, copper - GlobalConfig::strengthenPrice(30, 20));
    EXPECT_EQ(game->find("mStrengthenItem")->children().size(), 1u) << "one finish effect";
    EXPECT_EQ(text("mItemGrade"), I18N::getQianghuaName(20));
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::Strengthen));
    EXPECT_EQ(window->selectedItemCode(), code);
    game->wait(1);
    EXPECT_TRUE(game->find("mStrengthenItem")->children().empty()) << "the effect removes itself";
}

TEST_F(Trade, ShortOfCopperStrengtheningOffersToBuySome) {
    launch();
    account().state<devserver::Wallet>()[MoneyType::Copper] = 10;
    game->enterWorld();
    open(DialogTypeId::Strengthen);
    game->tap("OnClickStrengthenCallBack");
    ASSERT_NE(dialogs().alertDialog(), nullptr);
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("BUY_ITEM_NOTONGBI_TIP"));
    tapAndWait("mConfirmBtn");
    // The window for buying is the only one left open, so strengthening has made way for it.
    EXPECT_THAT(dialogs().openDialogs(), ElementsAre(DialogTypeId::BuyItem));
}

/// Red Lotus wears a River Steel Sword at +20 and, here, a Blue Silk Robe at +8; the bag holds both recipes.
class WornSynthesis : public Trade {
protected:
    static constexpr int kRedLotus = 16, kSword = 111, kRobe = 113, kCloudpiercer = 121, kRobeOfDawn = 123;
    static constexpr int kSwordRecipe = 453, kRobeRecipe = 454, kEmberStone = 408;

    void SetUp() override {
        launch();
        const std::int64_t code = account().world.newCode();
        // A single robe at +8, worn by Red Lotus in slot 2. worn(2) reads the same slot after the
        // synthesis.
        stock().items[code] = {code, kRobe, 1, 8, {ItemContainerType::Equipment, kRedLotus, 2}};
        for (const auto& [itemId, count] : {std::pair(kRobeRecipe, 1), {406, 3}, {409, 1}})
            devserver::giveItem(account(), itemId, count);
        game->enterWorld();
        open(DialogTypeId::Hero);
        const std::vector<int> heroes = player().getSortedHeroList();
        // The position in the sorted list of heroes is also the number of the hero's tab.
        const auto tab = std::ranges::find(heroes, kRedLotus) - heroes.begin();
        game->tap(formatText("tab%d", static_cast<int>(tab)));
        game->wait(0.3f);
    }

    /// What Red Lotus wears in that slot, as the server knows it: item and strengthen level.
    std::pair<int, int> worn(int slot) {
        const devserver::Item* item =
            stock().at({ItemContainerType::Equipment, kRedLotus, static_cast<std::int8_t>(slot)});
        // An empty slot gives (0, 0), which equals none of the pairs expected here.
        return item ? std::pair(item->itemId, item->strengthenLevel) : std::pair(0, 0);
    }
    /// From the worn piece's tooltip.
    void synthesise(int itemId) {
        CHero_Goods_Panel* cell = nullptr;
        for (CHero_Goods_Panel* shown : game->findAll<CHero_Goods_Panel>()) {
            const CUserItem* item = player().items().getItem(shown->itemCode());
            // Asking for the worn piece matters, as the bag may hold another of the same item,
            // whose synthesis would leave the worn one alone.
            if (item && item->itemId == itemId && item->container == ItemContainerType::Equipment) cell = shown;
        }
        ASSERT_NE(cell, nullptr) << itemId;
        game->tap(*cell);
        game->tapText(tr("ITEM_BUTTON_SYNTHESIS"));
        game->wait(0.5f);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::ItemSynthesis));
    }
    /// The result's name, grade and attack and defence at that strengthen level.
    static std::string preview(int itemId, int strengthenLevel) {
        // Works the text out from the tables, apart from the window under test. The strengthen
        // level has to be set before calculateAttribs(), so that the attributes include it.
        CUserItem result;
        result.setAsNormalItem(itemId, 1);
        result.strengthenLevel = strengthenLevel;
        result.calculateAttribs();
        return formatText("%s\n%s\n%s", tables().item.getItem(itemId)->name, I18N::getQianghuaName(strengthenLevel),
                          result.getEquipmentAtkDefAttrib());
    }
    const CUserItem& ticketCell() { return player().items().composeMaterials[0]; }
};

TEST_F(WornSynthesis, KeepingTheGradeIsPricedByTheResultsLevelAndBuysWhatIsMissing) {
    synthesise(kSword);
    EXPECT_EQ(text("mItemDesc0"), "River Steel Sword\n" + I18N::getQianghuaName(20));
    EXPECT_EQ(std::pair(ticketCell().itemId, ticketCell().count), std::pair(kSwordRecipe, 1)) << "the ticket, 1/1";
    // Levels 20 down to 16 of Cloudpiercer, of level 30: 59801 copper, shown as 6 (the sword's level 10 would make 2).
    EXPECT_TRUE(game->sees(tr("EQUIPMENT_COMPOSE_SAFELABEL", 6)));
    // Without the tick the result loses five levels, so the sword of +20 would come out at +15.
    // Ticking it below brings the preview back to +20.
    EXPECT_EQ(text("mItemDesc1"), preview(kCloudpiercer, 15));
    game->tap("mKeepStrengthen");
    EXPECT_EQ(text("mItemDesc1"), preview(kCloudpiercer, 20));

    // One Ember Stone of two is held.
    EXPECT_FALSE(game->find<Button>("mSynthesisBtn")->isEnabled());
    const int stones = player().spiritStones;
    const int missing = tables().item.getItem(kEmberStone)->makeUpPrice;
    game->tap("mAKeySynthesiszBtn");
    ASSERT_NE(dialogs().alertDialog(), nullptr);
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("ITEM_COMPOSE_AUTOBUY_AFFIRM", missing));
    tapAndWait("mConfirmBtn");

    EXPECT_EQ(worn(0), std::pair(kCloudpiercer, 20));
    // Both parts of the price are paid at once: the stone that was missing and the 6 for keeping
    // the grade.
    EXPECT_EQ(player().spiritStones, stones - missing - 6);
    EXPECT_EQ(stock().count(kSwordRecipe), 1) << "the carried sword's ticket is left";
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::ItemSynthesis)) << "the sword is used up";
    EXPECT_TRUE(shows("ITEM_COMPOSE_COMPLETE"));
}

TEST_F(WornSynthesis, WithoutKeepingTheGradeFiveLevelsAreLost) {
    synthesise(kRobe);
    EXPECT_EQ(std::pair(ticketCell().itemId, ticketCell().count), std::pair(kRobeRecipe, 1));
    EXPECT_EQ(text("mItemDesc1"), preview(kRobeOfDawn, 3));
    const int stones = player().spiritStones;
    tapAndWait("mSynthesisBtn");
    EXPECT_EQ(worn(2), std::pair(kRobeOfDawn, 3));
    // Nothing was missing and the grade was not kept, so no spirit stones are spent.
    EXPECT_EQ(player().spiritStones, stones);
    EXPECT_EQ(stock().count(kRobeRecipe), 0);
    EXPECT_TRUE(shows("ITEM_COMPOSE_COMPLETE"));
}

TEST_F(Trade, CopperFollowsTheMainHerosLevelAndEnergyComesIn180s) {
    struct Case {
        int level;
        int kind;
        int purchases;
        int gain;
    };
    logIn();
    // Kind 0 is copper and 1 is energy. Copper per level rises at level 60: 59 * 3000 gives
    // 177000, while 60 * 4000 gives 240000. Three purchases of energy at 180 each give 540.
    for (const Case& bought : {Case{59, 0, 1, 177000}, Case{60, 0, 1, 240000}, Case{60, 1, 3, 540}}) {
        mainHero().level = bought.level;
        devserver::sendHero(account(), mainHero());
        game->wait(0.3f);
        const bool energy = bought.kind == 1;
        open(DialogTypeId::BuyItem, bought.kind);
        const int before = energy ? player().energy : player().copper;
        // Read anew for each case, because the second purchase of copper comes on the same day as
        // the first and so counts on from it in both price and allowance.
        const int used = energy ? player().energyBoughtToday : player().copperBoughtToday;
        const VIP_INFO& vip = tables().vip.getCurrentVIP(player().vipLevel);
        const int allowance = energy ? vip.buyEnergyCount : vip.buyCopperCount;
        // One more and one less, so that both buttons count.
        for (int more = 0; more < bought.purchases; ++more) game->tap("OnClickAddBtnCallBack");
        game->tap("OnClickSubBtnCallBack");
        EXPECT_EQ(text("mBuyNum"), std::to_string(bought.purchases));
        EXPECT_EQ(text("mGetNum"), std::to_string(bought.gain)) << bought.level;
        const auto& prices = tables().buyCurrency;
        EXPECT_EQ(text("mCostNum"), std::to_string(energy ? prices.getEnergyPrice(bought.purchases, used)
                                                          : prices.getCopperPrice(bought.purchases, used)));
        tapAndWait("OnClickOkBuyBtnCallBack");
        EXPECT_EQ((energy ? player().energy : player().copper) - before, bought.gain) << bought.level;
        EXPECT_TRUE(shows("BUY_CE_OK"));
        EXPECT_EQ(text("mResidueDegree"), tr("BUY_ITEM_INFO_BUYCOUNT") + std::to_string(used + bought.purchases) +
                                              tr("BUY_ITEM_INFO_COUNT") + tr("BUY_ITEM_INFO_BUYINGCOUNT") +
                                              std::to_string(allowance - used - bought.purchases) +
                                              tr("BUY_ITEM_INFO_COUNT"));
        // The next case opens the window afresh, so its count starts at 1 again.
        dialogs().closeDialog();
    }
}

TEST_F(Trade, WithNothingLeftBuyOffersToRecharge) {
    launch();
    const int allowance = tables().vip.getCurrentVIP(account().vipLevel).buyCopperCount;
    // Leaves exactly two purchases for today, whatever the allowance of this VIP level is.
    account().state<devserver::Wallet>().copperBoughtToday = allowance - 2;
    game->enterWorld();
    open(DialogTypeId::BuyItem);
    auto* window = dialogs().getDialog<CDialog_BuyItem>(DialogTypeId::BuyItem);
    ASSERT_NE(window, nullptr);
    game->tap("OnClickAddBtnCallBack");
    game->tap("OnClickAddBtnCallBack");
    // The count starts at 1, so the first tap reaches 2 and the second must change nothing.
    EXPECT_EQ(window->count(), 2) << "no more than is left";
    // The price depends on how many were bought before today, so the used count goes into it along
    // with the two asked for.
    EXPECT_EQ(text("mCostNum"), std::to_string(tables().buyCurrency.getCopperPrice(2, allowance - 2)));
    tapAndWait("OnClickOkBuyBtnCallBack");
    EXPECT_EQ(window->left(), 0);
    // With nothing left the count falls to 0, and the same button now leads to the question about
    // recharging.
    EXPECT_EQ(window->count(), 0);

    game->tap("OnClickOkBuyBtnCallBack");
    ASSERT_NE(dialogs().alertDialog(), nullptr);
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("BUY_ITEM_BUYTONGBICOUNT_TIP"));
    tapAndWait("mConfirmBtn");
    EXPECT_THAT(dialogs().openDialogs(), ElementsAre(DialogTypeId::TopUp)) << "recharging takes the place of buying";
    dialogs().closeDialog(DialogTypeId::TopUp);

    // A new day leaves one purchase to make, not none.
    open(DialogTypeId::BuyItem);
    // Fetched again, because the earlier window was closed when recharging took its place.
    window = dialogs().getDialog<CDialog_BuyItem>(DialogTypeId::BuyItem);
    // Begins a new day on the server while the window is open, so the window has to follow without
    // being reopened.
    account().world.dayBegan(account());
    game->wait(0.5f);
    EXPECT_EQ(window->left(), allowance);
    EXPECT_EQ(window->count(), 1);
}

}  // namespace
}  // namespace qiv::test
