/*
 * Draws one piece of equipment in the strengthening list and reports a press to its delegate. The
 * cell does not mark itself: the delegate decides which cell is highlighted.
 */
#include "windows/inventory/CHero_Strengthen_Panel.h"

#include "configs/ConfigCenter.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "ui/WindowLayer.h"
#include "util/I18N.h"
#include "windows/common/ItemDescription.h"

namespace qiv {

Ref<CHero_Strengthen_Panel> CHero_Strengthen_Panel::createPanel(StrengthenPanelDelegate& owner) {
    const auto cell = CHero_Strengthen_Panel_Loader::load("UIRES/Hero_Strengthen_Panel.ccbi");
    if (!cell) return nullptr;
    cell->setTouchPriority(touchPriority::kDialogControl);
    // Held as a plain pointer, so the owner must outlive the cell or at least its touches.
    cell->delegate_ = &owner;
    cell->setSelectedHighlight(false);
    return cell;
}

void CHero_Strengthen_Panel::bind(LayoutBinder& layout) {
    layout.member("mGoodsIcon", mGoodsIcon);
    layout.member("mItemSelectedBox", mItemSelectedBox);
    layout.member("mGoodsName", mGoodsName);
    layout.member("mItemGrade", mItemGrade);
}

void CHero_Strengthen_Panel::setItemInfo(std::int64_t code) {
    if (code <= 0) return;
    // Kept even if the item cannot be found: the window finds the cell again by this code when a
    // note arrives, and redraws it then.
    code_ = code;
    const CUserItem* item = player().items().getItem(code);
    const ITEM_INFO* info = item ? item->info() : nullptr;
    if (!info) return;
    mGoodsIcon->setFrame(picture(info->getIconName()));
    mGoodsIcon->setVisible(true);
    mGoodsName->setText(info->name);
    mGoodsName->setColor(listQualityColour(info->quality).value_or(mGoodsName->color()));
    mGoodsName->setVisible(true);
    mItemGrade->setText(I18N::getQianghuaName(item->strengthenLevel));
    mItemGrade->setVisible(true);
}

void CHero_Strengthen_Panel::onPressed(bool pressed) {
    // The release is ignored, so one touch reports one choice.
    if (pressed && delegate_) delegate_->TouchStrengthenPanelEvent(this);
}

}  // namespace qiv
