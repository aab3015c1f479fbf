/*
 * Shows one piece of news with a single button, and on the click carries out what the button
 * offers. setRewardTipInfo stores the kind and value and fills the name, icon, button and arrow;
 * the click reads the same two fields, so it acts on the last news set. The panel also moves
 * itself above an open NPC talk, on entry and again when the talk's leaving is posted. After a
 * click it closes, whether or not anything could be done.
 */
#include "windows/rewards/CRewardTip_Panel.h"

#include "configs/ConfigCenter.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/HeroRequests.h"
#include "network/requests/ItemRequests.h"
#include "services/SoundManager.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/common/SynthesisWindow.h"

namespace qiv {
namespace {

constexpr float kAboveTheTalk = 8;

// Picture names go in as a stem, to which setButton adds the endings for the normal and pressed
// states.
struct ItemOffer {
    const char* frameStem;
    const char* titleKey;
    const char* arrowKey;
};

// The cases must match those in useItem, or the button would promise one action and send another.
// Every kind not named here is opened there with the plain use request.
ItemOffer offerFor(ItemKind kind) {
    switch (kind) {
        case ItemKind::Seal:
            return {"jiefeng_item_btn", "ITEM_BUTTON_SEAL", "NEWBIE_TASK_SEAL"};
        case ItemKind::Material:
            return {"itemhecheng_btn", "ITEM_BUTTON_SYNTHESIS", "NEWBIE_TASK_COMPOSE"};
        case ItemKind::Equipment:
            return {"equip_item_btn", "ITEM_BUTTON_EQUIP", "NEWBIE_TASK_EQUIP"};
        default:
            return {"open_item_btn", "ITEM_BUTTON_OPEN", "NEWBIE_TASK_OPEN"};
    }
}

/// The gained item and its row, or null when either has gone.
const ITEM_INFO* ownedItem(std::int64_t code) {
    const CUserItem* item = player().items().getItem(code);
    return item ? tables().item.getItem(item->itemId) : nullptr;
}

}  // namespace

Ref<CPanel> CRewardTip_Panel::createPanel() {
    return CRewardTip_Panel_Loader::load("UIRES/Reward_Tip.ccbi");
}

void CRewardTip_Panel::bind(LayoutBinder& layout) {
    layout.member("mIcon", mIcon);
    layout.member("mNameStr", mNameStr);
    layout.member("mUseBtn", mUseBtn);
    layout.selector("OnClickUseBtnCallBack", [this] { OnClickUseBtnCallBack(); });
}

void CRewardTip_Panel::onEnter() {
    CPanel::onEnter();
    keepClearOfTheTalk();
    // Posted as the talk leaves.
    observe(note::BACK_TASKTRACE, [this] { keepClearOfTheTalk(); });
}

void CRewardTip_Panel::keepClearOfTheTalk() {
    Node* tip = frame();
    if (!tip) return;
    // Remembered once, before the first move, so a lift never becomes the new home.
    if (!home_) home_ = tip->position();
    // Back home first, so the lift is measured from there and not added to an earlier one.
    tip->setPosition(*home_);
    const CPanel* talk = CPanelManager::getInstance().getPanel<CPanel>(PanelSlot::NPCDialog);
    if (!talk || !talk->frame()) return;
    // With the talk's top at 250 and the tip's bottom at 100, the lift is 250 + 8 - 100 = 158. A
    // talk that ends at 80 gives -12, and the tip stays home. The two boxes are compared as they
    // are, so both frames need the same coordinates.
    const float lift = talk->frame()->boundingBox().maxY() + kAboveTheTalk - tip->boundingBox().minY();
    if (lift > 0) tip->setPosition({home_->x, home_->y + lift});
}

void CRewardTip_Panel::setRewardTipInfo(RewardTipKind kind, std::int64_t value) {
    kind_ = kind;
    value_ = value;
    switch (kind) {
        case RewardTipKind::Item:
            showItem();
            return;
        case RewardTipKind::Recruit:
            show("NEWBIE_RECRUIT", "ngmenu_zhaomudown.png");
            return;
        case RewardTipKind::Channel:
            show("NEWBIE_CHANNEL", "ngmenu_jingmaidown.png");
            return;
        case RewardTipKind::Formation:
            show("NEWBIE_ZHENFA", "ngmenu_zhenfadown.png");
            return;
    }
}

void CRewardTip_Panel::showItem() {
    // An item that has gone already leaves the tip as it was.
    const ITEM_INFO* info = ownedItem(value_);
    if (!info) return;
    mNameStr->setText(info->name);
    mIcon->setPicture(info->getIconName());
    const ItemOffer offer = offerFor(info->kind);
    setButton(offer.frameStem, offer.titleKey, offer.arrowKey);
}

void CRewardTip_Panel::show(std::string_view nameKey, std::string_view iconFrame) {
    mNameStr->setText(tr(nameKey));
    mIcon->setPicture(iconFrame);
    setButton("open_item_btn", "ITEM_BUTTON_OPEN", "NEWBIE_TASK_OPEN");
}

void CRewardTip_Panel::setButton(std::string_view frameStem, std::string_view titleKey, std::string_view arrowKey) {
    mUseBtn->setPicture(formatText("%s.png", frameStem));
    mUseBtn->setPicture(formatText("%sdown.png", frameStem), ButtonState::Highlighted);
    mUseBtn->setTitle(tr(titleKey));
    if (!arrow_) arrow_ = make<NewbieArraw>();
    arrow_->setString(tr(arrowKey));
    arrow_->setDir(ArrowDirection::Left);
    const Rect box = mUseBtn->boundingBox();
    // The arrow points at the middle of the left edge: a box at x 100 and y 40 with a height of 30
    // gives 100, 55.
    arrow_->show(mUseBtn->parent(), mUseBtn.get(), {box.minX(), box.minY() + mUseBtn->contentSize().height / 2});
}

void CRewardTip_Panel::OnClickUseBtnCallBack() {
    CDialogManager& dialogs = CDialogManager::getInstance();
    switch (kind_) {
        case RewardTipKind::Item:
            useItem();
            break;
        case RewardTipKind::Recruit:
            dialogs.openDialog(DialogTypeId::Recruit);
            break;
        case RewardTipKind::Channel:
            dialogs.openDialog(DialogTypeId::JingMai);
            break;
        case RewardTipKind::Formation:
            dialogs.openDialog(DialogTypeId::Zhenfa);
            break;
    }
    // Kept last, since closing may release the panel and nothing of it is used afterwards.
    CPanelManager::getInstance().closeRewardTipPanel();
}

void CRewardTip_Panel::useItem() const {
    using namespace CMessageHandlerCollection;
    // Looked up again because the item may have gone since the tip was filled; then nothing is
    // sent.
    const ITEM_INFO* info = ownedItem(value_);
    if (!info) return;
    const CUserHero* hero = player().getSelectedHero();
    switch (info->kind) {
        case ItemKind::Seal:
            if (hero) CG_HERO_SEAL_Generator(gameChannel(), hero->heroId, value_, 0);
            return;
        case ItemKind::Material: {
            const COMPOSE_INFO* recipe = tables().compose.getComposeByTicket(info->itemId);
            CUserItemManager& items = player().items();
            // This shared field hands the recipe's base item to the synthesis window, so it is set
            // before the window is refreshed or opened. It becomes 0 without a recipe.
            items.composeItemCode = recipe ? items.getItemCodeById(recipe->baseItemId) : 0;
            CDialogManager& dialogs = CDialogManager::getInstance();
            // A window already open is filled again instead of being opened a second time.
            if (auto* window = dialogs.getComposeDialog<SynthesisWindow>()) {
                window->Synthesis_Item_Init();
            } else {
                dialogs.openDialog(DialogTypeId::ItemSynthesis);
            }
            return;
        }
        case ItemKind::Equipment:
            CG_ITEM_EQUIP_Generator(gameChannel(), value_, false, hero ? hero->heroId : 0, info->kindParam);
            return;
        default:
            CG_ITEM_USE_Generator(gameChannel(), value_, 1, 0);
            SoundManager::sharedManager().playEffect(Sound::ItemAction);
    }
}

}  // namespace qiv
