/*
 * Draws one line of the shop from either of two sources and opens the item tooltip on a tap.
 * `setItemInfo` resolves the code according to its context, and `show` does the drawing common to
 * both. Context and code are kept for the tap, which hands them on to the tooltip.
 */
#include "windows/inventory/CHero_Shop_Panel.h"

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "ui/CPanelManager.h"
#include "ui/WindowLayer.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "windows/common/CItemInfoTooltipPanel.h"
#include "windows/common/ItemDescription.h"

namespace qiv {
namespace {

constexpr int kShopId = 0;
// Sold items are priced in this money type; an offer brings its own.
constexpr int kCopper = 1;

}  // namespace

Ref<CHero_Shop_Panel> CHero_Shop_Panel::createPanel() {
    const auto cell = CHero_Shop_Panel_Loader::load("UIRES/Hero_Shop_Panel.ccbi");
    if (cell) cell->setTouchPriority(touchPriority::kDialogControl);
    return cell;
}

void CHero_Shop_Panel::bind(LayoutBinder& layout) {
    layout.member("mGoodsIcon", mGoodsIcon);
    layout.member("mGoodsName", mGoodsName);
    layout.member("mPriceNum", mPriceNum);
    layout.member("mItemCount", mItemCount);
}

void CHero_Shop_Panel::setItemInfo(ItemContext context, std::int64_t code) {
    if (context == ItemContext::Recover) {
        const CUserItem* item = player().items().getItem(code);
        const ITEM_INFO* info = item ? item->info() : nullptr;
        // Returns before `context_` and `code_` are set, so a new cell whose code names nothing
        // keeps code 0 and `onTap` ignores it.
        if (!info) return;
        context_ = context;
        code_ = code;
        show(*info, kCopper, info->price);
        mItemCount->setText(std::to_string(item->count));
        // A single item shows no number; a stack of 5 shows 5.
        mItemCount->setVisible(item->count > 1);
    } else if (context == ItemContext::Shop) {
        const ITEM_INFO* info = tables().item.getItem(static_cast<int>(code));
        const NPCITEM_INFO* offer = tables().npcShop.getNPCItem(kShopId, static_cast<int>(code));
        if (!info || !offer) return;
        context_ = context;
        code_ = code;
        show(*info, offer->moneyType, offer->price);
        mItemCount->setVisible(false);
    }
}

void CHero_Shop_Panel::show(const ITEM_INFO& info, int moneyType, int price) {
    mGoodsIcon->setFrame(picture(info.getIconName()));
    mGoodsIcon->setVisible(true);
    mGoodsName->setText(info.name);
    // A quality without a colour of its own leaves the label as it is.
    mGoodsName->setColor(itemQualityColour(info.quality).value_or(mGoodsName->color()));
    mPriceNum->setText(formatText("%s:%d", I18N::getMoneyName(moneyType), price));
}

void CHero_Shop_Panel::onTap(const Touch&) {
    if (code_ <= 0) return;
    auto* tooltip =
        CPanelManager::getInstance().openTooltip<CItemInfoTooltipPanel>(TooltipKind::Item, mGoodsIcon->worldPosition());
    // The tutorial moves on only once the tooltip is really open.
    if (!tooltip) return;
    NewbieManager::sharedManager().nextStep(GuideUiId::ShopCell);
    tooltip->setItemInfo(context_, code_);
}

}  // namespace qiv
