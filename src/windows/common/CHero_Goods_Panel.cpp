/*
 * Fills one item cell and answers taps on it. The owner gives it a context and slot, then either a
 * code, looked up in the player's items or the item table, or a record. The lock sprite's
 * visibility is itself the active state: a tap on a locked cell can offer more positions, and one
 * on an active cell opens the tooltip and posts the selection. clear() also drops the lock, the
 * selection and requiredCount, so an owner sets those again afterwards.
 */
#include "windows/common/CHero_Goods_Panel.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/ItemRequests.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/common/CItemInfoTooltipPanel.h"
#include "windows/common/ItemSelectedNotify.h"

namespace qiv {
namespace {

/// What it costs to grow a container from one capacity to another: the k-th extra position costs 2k. A server may
/// leave some of the starting positions locked; those cost nothing, and the price is never below 0.
int extensionCost(int capacity, int wanted) {
    // The sum of 2k for k from bought + 1 to last is (last - bought) * (bought + last + 1). With 2
    // extra positions bought and the 5th wanted, that is 3 * 8 = 24, the same as 6 + 8 + 10.
    const int bought = std::max(capacity - CUserItemManager::kStartingCapacity, 0);
    // Keeping last at bought or above makes the first factor 0 when the wanted position is a
    // starting one.
    const int last = std::max(wanted - CUserItemManager::kStartingCapacity, bought);
    return (last - bought) * (bought + last + 1);
}

}  // namespace

Ref<CHero_Goods_Panel> CHero_Goods_Panel::createPanel(ItemContext context, int slot) {
    const auto cell = CHero_Goods_Panel_Loader::load("UIRES/Hero_Goods_Panel.ccbi");
    if (!cell) return nullptr;
    // Even in a panel, which then keeps the touch: a tooltip would close that panel.
    cell->setTouchPriority(touchPriority::kDialogControl);
    cell->clear();
    cell->setContainerType(context, slot);
    return cell;
}

void CHero_Goods_Panel::bind(LayoutBinder& layout) {
    layout.member("mGoodsBg0", mGoodsBg0);
    layout.member("mGoodsHide0", mGoodsHide0);
    layout.member("mGoods0", mGoods0);
    layout.member("mGoodsNum0", mGoodsNum0);
    layout.member("mLock0", mLock0);
    layout.member("mSelectedBox", mSelectedBox);
    layout.member("mHeChengBtn", mHeChengBtn);
}

void CHero_Goods_Panel::setContainerType(ItemContext context, int slot) {
    context_ = context;
    slot_ = slot;
}

void CHero_Goods_Panel::setItemInfo(std::int64_t code, bool otherPlayer) {
    // Set before the lookup, because updateItem() calls clear() on a missing record and so puts
    // code_ back to 0. Set afterwards, an empty cell would count as filled on a tap.
    code_ = code;
    otherPlayer_ = otherPlayer;
    if (context_ == ItemContext::Catalogue) return updateStaticItem();
    const CUserItemManager& items = player().items();
    updateItem(code <= 0 ? nullptr : otherPlayer ? items.getOtherItem(code) : items.getItem(code));
}

void CHero_Goods_Panel::setItemPointer(const CUserItem* record) {
    record_ = record;
    updateItem(record);
}

void CHero_Goods_Panel::updateItem(const CUserItem* record) {
    if (!record) return clear();
    const ITEM_INFO* info = record->info();
    if (!info) return;
    showIcon(picture(info->getIconName()));

    // With a need of 5, holding 7 reads "5/5" and holding 3 reads "3/5".
    if (requiredCount > 0) {
        mGoodsNum0->setText(formatText("%d/%d", std::min(record->count, requiredCount), requiredCount));
    } else {
        mGoodsNum0->setText(info->stackSize > 1 ? std::to_string(record->count) : "");
    }
    mGoodsNum0->setVisible(requiredCount > 0 || record->count > 1);

    using enum ItemContext;
    const bool isHeld = context_ == Package || context_ == Warehouse || context_ == Equipment;
    mHeChengBtn->setVisible(isHeld && record->canCompose());
}

void CHero_Goods_Panel::updateStaticItem() {
    const ITEM_INFO* info = tables().item.getItem(static_cast<int>(code_));
    const auto icon = info ? picture(info->getIconName()) : nullptr;
    if (!icon) return;
    showIcon(icon);
    mGoodsNum0->setVisible(false);
    mHeChengBtn->setVisible(false);
}

void CHero_Goods_Panel::showIcon(const Ref<SpriteFrame>& icon) {
    for (const Ref<Sprite>& sprite : {mGoodsHide0, mGoods0}) {
        sprite->setFrame(icon);
        sprite->setVisible(true);
    }
}

void CHero_Goods_Panel::clear() {
    code_ = 0;
    record_ = nullptr;
    requiredCount = 0;
    mGoodsNum0->setVisible(false);
    for (const Ref<Sprite>& part : {mGoodsHide0, mGoods0, mLock0, mSelectedBox, mHeChengBtn}) part->setVisible(false);
}

void CHero_Goods_Panel::onTap(const Touch&) {
    if (!isActive()) return offerPositions();
    // A recipe cell is filled through setItemPointer(), which does not set code_, so there the
    // record tells whether it is filled. An empty cell still posts its slot; a filled one whose
    // tooltip did not open posts nothing.
    const bool isFilled = context_ == ItemContext::Synthesis ? record_ != nullptr : code_ > 0;
    if (isFilled && !openTooltip()) return;
    post(note::ITEM_SELECT_CHANGE, Payload::of(ItemSelectedNotify{static_cast<int>(context_), slot_}));
}

bool CHero_Goods_Panel::openTooltip() {
    auto* tooltip =
        CPanelManager::getInstance().openTooltip<CItemInfoTooltipPanel>(TooltipKind::Item, mGoodsBg0->worldPosition());
    if (!tooltip) return false;
    if (context_ == ItemContext::Synthesis) {
        tooltip->setItemPointer(context_, record_);
    } else {
        tooltip->setItemInfo(context_, code_, otherPlayer_);
    }
    if (context_ == ItemContext::Package) NewbieManager::sharedManager().nextStep(GuideUiId::BagCell);
    return true;
}

void CHero_Goods_Panel::offerPositions() const {
    if (context_ != ItemContext::Package && context_ != ItemContext::Warehouse) return;
    // The cast needs Package and Warehouse to have the same numbers in both enums.
    const auto container = static_cast<ItemContainerType>(context_);
    const CUserItemManager& items = player().items();
    const int capacity = context_ == ItemContext::Package ? items.packageCapacity : items.warehouseCapacity;
    // Slots count from 0: with a capacity of 30, a tap on slot 32 wants 33 positions, thus 3 more.
    const int wanted = slot_ + 1;
    // The callback copies the container and the slot, so it does not need the cell to be there
    // when the answer comes.
    confirmThen(tr("ITEM_BUY_POSTION_ALERT", extensionCost(capacity, wanted), wanted - capacity),
                [container, position = slot_] {
                    CMessageHandlerCollection::CG_ITEM_CONTAINER_EXTEND_Generator(gameChannel(), container, position);
                });
}

}  // namespace qiv
