/*
 * Lets the player choose a number of purchases of copper or energy and sends it to the server. The
 * kind is set once after loading; from then on the buttons, the slider and the server's count
 * changes all lead to updateBuyItemInfo(), which works out what is left, corrects the chosen count
 * and redraws everything. The count and the remainder are therefore in step after each change.
 * Buying does not alter them here: the window waits for the note that the bought count has
 * changed.
 */
#include "windows/inventory/CDialog_BuyItem.h"

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/UserRequests.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/common/OfferWindow.h"

namespace qiv {

Ref<CDialog> CDialog_BuyItem::createDialog(int kind, int) {
    const auto window = CDialog_BuyItem_Loader::load("UIRES/BuyItem.ccbi");
    // Has to follow the load, because it writes to widgets that bind() has filled in.
    if (window) window->setBuyItemInfo(kind);
    return window;
}

void CDialog_BuyItem::bind(LayoutBinder& layout) {
    layout.member("mTitle", mTitle);
    layout.member("mBuyNum", mBuyNum);
    layout.member("mGetTip", mGetTip);
    layout.member("mGetNum", mGetNum);
    layout.member("mCostTip", mCostTip);
    layout.member("mCostNum", mCostNum);
    layout.member("mResidueDegree", mResidueDegree);
    layout.member("mDragBg", mDragBg);
    layout.member("mDragItem", mDragItem);
    layout.member("mDragBtn", mDragBtn);
    layout.member("mMenu", mMenu);
    layout.member("mOkBuyBtn", mOkBuyBtn);
    layout.member("mCloseBtn", mCloseBtn);
    layout.selector("OnClickCloseBtn", [this] {
        NewbieManager::sharedManager().nextStep(GuideUiId::BuyClose);
        close();
    });
    layout.selector("OnClickOkBuyBtnCallBack", this, &CDialog_BuyItem::updateOkBuyItemInfo);
    layout.selector("OnClickAddBtnCallBack", [this] { changeCount(1); });
    layout.selector("OnClickSubBtnCallBack", [this] { changeCount(-1); });
}

void CDialog_BuyItem::setBuyItemInfo(int kind) {
    // Any unknown number falls back to copper, so kind_ holds one of the two values that the rest
    // tells apart.
    kind_ = kind == static_cast<int>(Kind::Energy) ? Kind::Energy : Kind::Copper;
    // The slider needs its nodes before updateBuyItemInfo() below sets its limit and position.
    slider_.bind(*mDragBg, *mDragItem, *mDragBtn);
    const bool energy = kind_ == Kind::Energy;
    mTitle->setPicture(energy ? "title_buyjingli.png" : "title_buytongbi.png");
    mGetTip->setText(tr(energy ? "BUY_ITEM_INFO_GETJINGLI" : "BUY_ITEM_INFO_GETTONGBI"));
    mCostTip->setText(tr("BUY_ITEM_INFO_COST_LINGSHI"));
    updateBuyItemInfo();
}

void CDialog_BuyItem::onEnter() {
    CDialog::onEnter();
    observe(note::BUYCOUNT_CHANGE, &CDialog_BuyItem::updateBuyedItemInfo);
    NewbieManager& tutorial = NewbieManager::sharedManager();
    tutorial.registerUI(GuideUiId::BuyButton, *mOkBuyBtn);
    tutorial.registerUI(GuideUiId::BuyClose, *mCloseBtn);
    // The window was filled when it was created; this second pass picks up what may have changed
    // before it entered.
    updateBuyItemInfo();
}

void CDialog_BuyItem::onExit() {
    // Ends the guide step for buying copper however the window is closed.
    NewbieManager::sharedManager().closeStep(GuideUiId::BuyCopper);
    CDialog::onExit();
}

void CDialog_BuyItem::updateBuyItemInfo() {
    const VIP_INFO& vip = tables().vip.getCurrentVIP(player().vipLevel);
    const bool energy = kind_ == Kind::Energy;
    const int allowance = energy ? vip.buyEnergyCount : vip.buyCopperCount;
    // A count from the server below 0 means none bought, and must not overflow the subtraction.
    const int used = std::max(energy ? player().energyBoughtToday : player().copperBoughtToday, 0);
    // With 5 allowed and 2 used, 3 are left and a chosen 4 drops to 3. With 7 used, say after the
    // allowance fell, the result is 0 and not -2.
    left_ = std::max(allowance - used, 0);
    // While purchases are left, at least one is offered: a day's reset or a smaller allowance must not leave the
    // count at 0, where Buy would claim that nothing is left.
    count_ = left_ > 0 ? std::clamp(count_, 1, left_) : 0;

    // The price depends on the purchases already made today as well as on the number chosen, so it
    // is asked for anew on each refresh.
    const int cost =
        energy ? tables().buyCurrency.getEnergyPrice(count_, used) : tables().buyCurrency.getCopperPrice(count_, used);
    // This one VIP flag governs energy as well as copper. Without it the +/- menu and the slider
    // are hidden, and the count stays at 1 while any purchase is left.
    const bool multiBuy = vip.batchBuyCopper;
    mMenu->setVisible(multiBuy);
    mMenu->setEnabled(multiBuy);
    slider_.setVisible(multiBuy);
    // The limit is set before the position, so that the slider is placed against the current
    // remainder.
    slider_.setMost(left_);
    if (multiBuy) slider_.show(count_);

    // Copper per purchase grows out of the main hero's level, energy is fixed: 3 purchases give 3
    // * 180 = 540.
    const int gainEach = energy ? kEnergyPerPurchase : GlobalConfig::getCopperPerCount(player().mainHeroLevel());
    mBuyNum->setText(formatText("%d", count_));
    mGetNum->setText(formatText("%d", count_ * gainEach));
    mCostNum->setText(formatText("%d", cost));
    mResidueDegree->setText(formatText("%s%d%s%s%d%s", tr("BUY_ITEM_INFO_BUYCOUNT"), used, tr("BUY_ITEM_INFO_COUNT"),
                                       tr("BUY_ITEM_INFO_BUYINGCOUNT"), left_, tr("BUY_ITEM_INFO_COUNT")));
}

// Runs when the bought count changes, and passes the news on to those who watch for helper
// changes.
void CDialog_BuyItem::updateBuyedItemInfo() {
    updateBuyItemInfo();
    post(note::HELPER_CHANGE);
}

void CDialog_BuyItem::changeCount(int by) {
    const int wanted = count_ + by;
    // A step out of range is ignored, not clamped. With nothing left the count is 0, and both +1
    // and -1 are refused.
    if (wanted < 1 || wanted > left_) return;
    count_ = wanted;
    updateBuyItemInfo();
}

void CDialog_BuyItem::updateOkBuyItemInfo() {
    NewbieManager::sharedManager().nextStep(GuideUiId::BuyButton);
    const bool energy = kind_ == Kind::Energy;
    // A count of 0 means that today's allowance is used up, so no request is sent and the player
    // is offered the top-up window instead.
    if (count_ > 0) {
        using namespace CMessageHandlerCollection;
        energy ? CG_BUY_ENERGY_Generator(gameChannel(), count_) : CG_BUY_COPPER_Generator(gameChannel(), count_);
        return;
    }
    offerWindow(*this, tr(energy ? "BUY_ITEM_BUYJINGLICOUNT_TIP" : "BUY_ITEM_BUYTONGBICOUNT_TIP"), DialogTypeId::TopUp);
}

void CDialog_BuyItem::onTouchMoved(const Touch& touch) {
    // The menu's visibility stands for the right to buy several at once, as updateBuyItemInfo()
    // set it.
    if (!mMenu->isVisible() || left_ <= 0) return;
    // An empty result means that the drag chose no count, and the window stays as it is.
    if (const auto chosen = slider_.drag(touch.location)) {
        count_ = *chosen;
        updateBuyItemInfo();
    }
}

void CDialog_BuyItem::onTouchEnded(const Touch&) {
    slider_.release();
}

}  // namespace qiv
