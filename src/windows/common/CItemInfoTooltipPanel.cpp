/*
 * Shows an item's icon, name and text in a popup and lets buttons act on it. Both setters work in
 * the same order: describe the item, choose what to offer, then call updatePanelSize(), which
 * dresses the buttons from operation_ and change_ and fits the panel to the text. The button
 * handlers read those two pointers and subject_ when tapped, so the three must belong to the same
 * item. While the panel is on the scene, its operate button also serves as a target of the
 * beginner's guide.
 */
#include "windows/common/CItemInfoTooltipPanel.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"
#include "windows/common/ItemActions.h"

namespace qiv {

// The panel keeps bare pointers to these, so each offer must outlive it; the constants below last
// as long as the program. Since run is a plain function pointer, everything an action needs to
// know about the item has to come through subject.
struct CItemInfoTooltipPanel::Offer {
    std::string_view frame;  ///< Without ".png"; the pressed frame's name goes on with "down".
    std::string_view title;
    void (*run)(std::int64_t subject);
};

namespace {

using Offer = CItemInfoTooltipPanel::Offer;

constexpr float kLeastHeight = 300;

constexpr Offer kEquip{"equip_item_btn", "ITEM_BUTTON_EQUIP", itemAction::equip};
constexpr Offer kUnequip{"xiexia_item_btn", "ITEM_BUTTON_UNEQUIP", itemAction::unequip};
constexpr Offer kOpenGift{"open_item_btn", "ITEM_BUTTON_OPEN", itemAction::openGift};
constexpr Offer kUseSeal{"jiefeng_item_btn", "ITEM_BUTTON_SEAL", itemAction::useSeal};
// The subject here is an id in the item table, as it is for kFindPath; the offers made on a
// player's own item get the item's code.
constexpr Offer kBuy{"buy_item_btn", "ITEM_BUTTON_BUY", itemAction::buy};
constexpr Offer kSell{"Sale_item_btn", "ITEM_BUTTON_SELL", itemAction::sell};
constexpr Offer kStore{"store_item_btn", "ITEM_BUTTON_STORE", itemAction::store};
constexpr Offer kTakeOut{"takeout_item_btn", "ITEM_BUTTON_TAKEOUT", itemAction::takeOut};
constexpr Offer kBuyBack{"buybackbtn", "ITEM_BUTTON_BUYBACK", itemAction::buyBack};
constexpr Offer kSynthesise{"synthetize_bigbtn", "ITEM_BUTTON_SYNTHESIS", itemAction::synthesise};
constexpr Offer kFindPath{"zidongxunlu_btn", "ITEM_BUTTON_FINDPATH", itemAction::findPath};

/// The window beside the bag decides, and else the item's kind.
const Offer* operationInBag(ItemKind kind) {
    // An open storage or shop window comes before the item's kind, so equipment can then be stored
    // or sold but not put on from here. With both open, storing wins.
    if (CDialogManager::getInstance().isOpen(DialogTypeId::Storage)) return &kStore;
    if (CDialogManager::getInstance().isOpen(DialogTypeId::Shop)) return &kSell;
    switch (kind) {
        case ItemKind::Equipment:
            return &kEquip;
        case ItemKind::Gift:
            return &kOpenGift;
        case ItemKind::Seal:
            return &kUseSeal;
        default:
            return nullptr;
    }
}

const Offer* operationOn(ItemKind kind, ItemContext context) {
    switch (context) {
        case ItemContext::Recover:
            return &kBuyBack;
        case ItemContext::Package:
            return operationInBag(kind);
        case ItemContext::Warehouse:
            return &kTakeOut;
        case ItemContext::Equipment:
            return &kUnequip;
        // No button for the remaining contexts. The shop never comes here: its goods have no
        // CUserItem, and setItemInfo() sets kBuy itself.
        default:
            return nullptr;
    }
}

void present(Button& button, const Offer* offer) {
    button.setVisible(offer != nullptr);
    // A null offer has no frame or title to read, so hiding the button is all that can be done.
    // For kEquip the pictures are "equip_item_btn.png" and "equip_item_btndown.png".
    if (!offer) return;
    button.setPicture(formatText("%s.png", offer->frame));
    button.setPicture(formatText("%sdown.png", offer->frame), ButtonState::Highlighted);
    button.setTitle(tr(offer->title));
}

}  // namespace

Ref<CPanel> CItemInfoTooltipPanel::createPanel() {
    return CItemInfoTooltipPanel_Loader::load("UIRES/ItemInfo_Panel.ccbi");
}

void CItemInfoTooltipPanel::bind(LayoutBinder& layout) {
    layout.member("mNodePanel", mNodePanel);
    layout.member("mItemPanelBg", mItemPanelBg);
    layout.member("mItemText", mItemText);
    layout.member("mItemIcon", mItemIcon);
    layout.member("mItemName", mItemName);
    layout.member("mItemDesc", mItemDesc);
    layout.member("mItemButtons", mItemButtons);
    layout.member("mChangeBtn", mChangeBtn);
    layout.member("mOperateBtn", mOperateBtn);
    layout.member("mShowBtn", mShowBtn);
    layout.member("mDropBtn", mDropBtn);
    // The handlers are set up before any item is known, so they capture the panel and look up the
    // offer at the tap. Without an offer the tap just closes the tooltip.
    layout.selector("onClickChangeBtnCallBack", [this] { change_ ? change_->run(subject_) : close(); });
    layout.selector("onClickOperateBtnCallBack", [this] { operation_ ? operation_->run(subject_) : close(); });
    layout.selector("onClickDropBtnCallBack", [this] { itemAction::drop(subject_); });
    layout.selector("onClickShowBtnCallBack", [this] { close(); });
}

void CItemInfoTooltipPanel::onEnter() {
    CPopupPanel::onEnter();
    NewbieManager::sharedManager().registerUI(GuideUiId::ItemOperate, *mOperateBtn);
}

void CItemInfoTooltipPanel::onExit() {
    NewbieManager& tutorial = NewbieManager::sharedManager();
    // The guide is still waiting for the operate button, which leaves together with the panel, so
    // its step is passed on here.
    if (tutorial.isCurrentStep(GuideUiId::ItemOperate)) {
        tutorial.nextStep(GuideUiId::ItemOperate);
        // The item's question will not come now, and the guide must not urge a yes to some other.
        tutorial.nextStep(GuideUiId::AlertConfirm);
    }
    CPopupPanel::onExit();
}

void CItemInfoTooltipPanel::setItemInfo(ItemContext context, std::int64_t code, bool otherPlayer) {
    // Set for every context, since the buttons pass it on whichever branch below is taken.
    subject_ = code;
    if (context == ItemContext::Shop) {
        describeShopItem(static_cast<int>(code));
        operation_ = &kBuy;
    } else if (otherPlayer) {
        describe(player().items().getOtherItem(code));
    } else if (const CUserItem* item = player().items().getItem(code); item && item->info()) {
        describe(item);
        offerActionsOn(*item, context);
    }
    updatePanelSize();
}

void CItemInfoTooltipPanel::setItemPointer(ItemContext context, const CUserItem* record) {
    describe(record);
    if (record && context == ItemContext::Synthesis) {
        // The path is sought for a kind of item and not for one piece, so the subject is the
        // item's id instead of its code.
        subject_ = record->itemId;
        change_ = &kFindPath;
    }
    updatePanelSize();
}

void CItemInfoTooltipPanel::describe(const ITEM_INFO* info, const ItemDetails& details) {
    if (!info) return;
    mItemIcon->setPicture(info->getIconName());
    mItemName->setText(info->name);
    // A quality without a colour of its own leaves the name in the colour it has.
    mItemName->setColor(itemQualityColour(info->quality).value_or(mItemName->color()));
    mItemDesc->setText(describeItem(*info, details));
}

void CItemInfoTooltipPanel::describe(const CUserItem* item) {
    if (item) describe(item->info(), {.strengthenLevel = item->strengthenLevel, .price = item->price});
}

void CItemInfoTooltipPanel::describeShopItem(int itemId) {
    // Goods missing from the shop table are still described, with default details in place of
    // price and currency.
    const NPCITEM_INFO* goods = tables().npcShop.getNPCItem(0, itemId);
    describe(tables().item.getItem(itemId),
             goods ? ItemDetails{.price = goods->price, .moneyType = goods->moneyType} : ItemDetails{});
}

void CItemInfoTooltipPanel::offerActionsOn(const CUserItem& item, ItemContext context) {
    using enum ItemContext;
    // The operation and the change are chosen apart, so an item in the bag that can be composed
    // may show both buttons. The caller makes sure that info() is not null.
    operation_ = operationOn(item.info()->kind, context);
    if ((context == Package || context == Warehouse || context == Equipment) && item.canCompose()) {
        change_ = &kSynthesise;
    }
    mShowBtn->setVisible(context == Package || context == Equipment);
    mDropBtn->setVisible(context == Package);
}

// Comes last in both setters, as it reads the chosen offers and the height of the text. Text of
// 180 and buttons of 60 make 240, which is raised to 300; text of 350 makes 410.
void CItemInfoTooltipPanel::updatePanelSize() {
    present(*mOperateBtn, operation_);
    present(*mChangeBtn, change_);
    const Size size(mNodePanel->width(), std::max(mItemText->height() + mItemButtons->height(), kLeastHeight));
    mNodePanel->setContentSize(size);
    mItemPanelBg->setContentSize(size);
    mItemPanelBg->setPosition(size.center());
    mItemText->place(anchor::top, size.at(anchor::top));
    // The place was worked out for the old size, so the same location is applied again after the
    // change.
    setPanelLocation(location());
}

}  // namespace qiv
