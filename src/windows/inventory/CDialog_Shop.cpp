/*
 * Fills one paged scroll view with two lists in turn: the goods of the NPC shop table, and the
 * items in the player's `recover` list. Both go the same way: the old cells are dropped, the page
 * count is set on pager and dots, then cells are added one by one. `tab_` decides which list is
 * drawn on entering, and a change to the sold items brings the buy-back list to the front.
 */
#include "windows/inventory/CDialog_Shop.h"

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "ui/HelpButton.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// The cells look their offer up under a shop id of their own in CHero_Shop_Panel.cpp. The two must
// agree, or a cell finds no offer and stays empty.
constexpr int kShopId = 0;
constexpr int kPageSize = CDialog_Shop::kColumns * CDialog_Shop::kRows;

}  // namespace

Ref<CDialog> CDialog_Shop::createDialog(int, int) {
    return CDialog_Shop_Loader::load("UIRES/Hero_Shop.ccbi");
}

void CDialog_Shop::bind(LayoutBinder& layout) {
    layout.member("mScrollView", mScrollView);
    layout.member("mNodePanel", mNodePanel);
    layout.member("mDealLabel", mDealLabel);
    layout.member("mBuyBackLabel", mBuyBackLabel);
    layout.member("mShopTip", mShopTip);
    layout.member("mCloseBtn", mCloseBtn);
    layout.selector("OnClickCloseBtn", [this] {
        NewbieManager::sharedManager().nextStep(GuideUiId::ShopClose);
        close();
    });
    layout.selector("OnClickDealCallBack", [this] {
        if (tab_ == Tab::Deal) return;
        showTab(Tab::Deal);
        updateShopBusinessPanel();
    });
    layout.selector("OnClickBuyBackCallBack", [this] {
        if (tab_ == Tab::BuyBack) return;
        showTab(Tab::BuyBack);
        updateShopBuyBackPanel();
    });
    bindHelpButton(layout, HelpTipId::Shop);
}

void CDialog_Shop::onLoaded() {
    // The callback reads `dots_` when a page is reported, not when it is attached, so `dots_` must
    // be set before the first report.
    pager_.attach(*mScrollView, [this](int page) { dots_->select(page); });
    dots_ = PageDots::createIn(*mNodePanel);
    showTab(Tab::Deal);
}

void CDialog_Shop::onEnter() {
    CDialog::onEnter();
    observe(note::RECOVER_ITEM_CHANGE, &CDialog_Shop::updateShopBuyBackItem);
    NewbieManager::sharedManager().registerUI(GuideUiId::ShopClose, *mCloseBtn);
    tab_ == Tab::Deal ? updateShopBusinessPanel() : updateShopBuyBackPanel();
}

void CDialog_Shop::onExit() {
    NewbieManager& tutorial = NewbieManager::sharedManager();
    tutorial.unregisterUI(GuideUiId::ShopCell);
    tutorial.unregisterUI(GuideUiId::ShopClose);
    tutorial.closeStep(GuideUiId::Shop);
    CDialog::onExit();
}

void CDialog_Shop::showTab(Tab tab) {
    tab_ = tab;
    mDealLabel->setVisible(tab == Tab::Deal);
    mBuyBackLabel->setVisible(tab == Tab::BuyBack);
    mShopTip->setVisible(tab == Tab::Deal);
}

void CDialog_Shop::clearCells() {
    mScrollView->clearContent();
    cells_.clear();
}

CHero_Shop_Panel* CDialog_Shop::addCell(ItemContext context, std::int64_t code) {
    const auto cell = CHero_Shop_Panel::createPanel();
    if (!cell) return nullptr;
    cell->setName("mShopCell" + std::to_string(cells_.size()));
    // The number of cells so far is the new cell's position, so a cell that failed to load leaves
    // no gap. The pointer returned below is good only until `clearCells`, as `cells_` holds the
    // reference.
    pager_.addCell(cell, static_cast<int>(cells_.size()), kColumns, kRows);
    cell->setItemInfo(context, code);
    cells_.push_back(cell);
    return cell.get();
}

void CDialog_Shop::updateShopBusinessPanel() {
    clearCells();
    const auto goods = tables().npcShop.getNPCItems(kShopId);
    // Goods beyond the last page that has a dot are left out.
    const auto shown = goods.first(std::min<std::size_t>(goods.size(), kMostPages * kPageSize));
    // Rounds up to whole pages of 8: 17 goods give (17 + 7) / 8 = 3 pages. No goods give 0, which
    // `setShopPanelIdPos` raises to 1.
    setShopPanelIdPos((static_cast<int>(shown.size()) + kPageSize - 1) / kPageSize);
    NewbieManager& tutorial = NewbieManager::sharedManager();
    for (const NPCITEM_INFO& offer : shown) {
        CHero_Shop_Panel* cell = addCell(ItemContext::Shop, offer.itemId);
        if (cell && tutorial.isCurrentStep(GuideUiId::ShopCell, offer.itemId)) {
            tutorial.registerUI(GuideUiId::ShopCell, *cell);
        }
    }
}

void CDialog_Shop::updateShopBuyBackPanel() {
    clearCells();
    setShopPanelIdPos(kBuyBackPages);
    for (const std::int64_t code : player().items().recover) {
        // Stops adding at 2 * 8 = 16 cells, and passes over codes that no longer lead to an item,
        // so that they take up no place.
        if (std::ssize(cells_) < kBuyBackPages * kPageSize && player().items().getItem(code)) {
            addCell(ItemContext::Recover, code);
        }
    }
}

void CDialog_Shop::setShopPanelIdPos(int pages) {
    pages = std::clamp(pages, 1, kMostPages);
    pager_.setPageCount(pages);
    pager_.showPage(0);
    dots_->setCount(pages);
    dots_->select(0);
}

void CDialog_Shop::updateShopBuyBackItem() {
    // Selling while the goods are shown thus switches the tab as well. The labels must change with
    // the list, or they would name the wrong one.
    showTab(Tab::BuyBack);
    updateShopBuyBackPanel();
}

}  // namespace qiv
