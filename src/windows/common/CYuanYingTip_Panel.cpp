/*
 * Shows one spirit in a popup and sends the move that its buttons ask for. setSpiritInfo() stores
 * the location and code, writes the text, picks the buttons and fits the size; the handlers later
 * work from the stored pair alone. Selling, picking up, putting on and taking off are all the same
 * request, CG_SPIRIT_MOVE, with a different target. The panel closes once a request is sent,
 * without waiting for the reply, and stays open when a hint tells why nothing was sent.
 */
#include "windows/common/CYuanYingTip_Panel.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSpiritManager.h"
#include "network/requests/SpiritRequests.h"
#include "services/Hints.h"
#include "util/I18N.h"
#include "windows/common/CYuanYing_Panel.h"

namespace qiv {
namespace {

constexpr float kLeastHeight = 260;
// Kinds whose only worth is their price or what they feed, and which have no level of their own.
constexpr int kFeedKind = 1;

// Changes only the look; offerActions() decides separately whether the button is visible.
void present(Button& button, std::string_view frame, std::string_view title) {
    button.setPicture(formatText("%s.png", frame));
    button.setPicture(formatText("%sdown.png", frame), ButtonState::Highlighted);
    button.setTitle(tr(title));
}

}  // namespace

Ref<CPanel> CYuanYingTip_Panel::createPanel() {
    return CYuanYingTip_Panel_Loader::load("UIRES/YuanYingTip_Panel.ccbi");
}

void CYuanYingTip_Panel::bind(LayoutBinder& layout) {
    layout.member("mNodePanel", mNodePanel);
    layout.member("mItemPanelBg", mItemPanelBg);
    layout.member("mItemText", mItemText);
    layout.member("mItemButtons", mItemButtons);
    layout.member("mItemIcon", mItemIcon);
    layout.member("mItemName", mItemName);
    layout.member("mItemDesc", mItemDesc);
    layout.member("mPickUpBtn", mPickUpBtn);
    layout.member("mSaleBtn", mSaleBtn);
    layout.selector("onClickPickUpBtnCallBack", this, &CYuanYingTip_Panel::onClickPickUpBtnCallBack);
    layout.selector("onClickSaleBtnCallBack", this, &CYuanYingTip_Panel::onClickSaleBtnCallBack);
}

void CYuanYingTip_Panel::setSpiritInfo(SpiritLocation location, std::int64_t code, bool otherPlayer) {
    // Both are stored before the text is built: describe() picks its closing line by location_,
    // and the button handlers send code_.
    location_ = location;
    code_ = code;
    const CUserSpiritManager& spirits = player().spirits();
    const CUserYuanying* spirit = otherPlayer ? spirits.getOtherSpirit(code) : spirits.getSpirit(code);
    const SPIRIT_INFO* row = spirit ? spirit->info() : nullptr;
    // Without a spirit or its table row there is nothing to describe, and the panel stays as it
    // was.
    if (!row) return;
    describe(*spirit, *row);
    if (otherPlayer) {
        mPickUpBtn->setVisible(false);
        mSaleBtn->setVisible(false);
    } else {
        offerActions(*row);
    }
    updatePanelSize();
}

void CYuanYingTip_Panel::describe(const CUserYuanying& spirit, const SPIRIT_INFO& row) {
    mItemIcon->setPicture(row.getIconName());
    mItemName->setText(row.name);
    mItemName->setColor(spiritQualityColour(row.quality).value_or(mItemName->color()));

    std::string text;
    // Level, experience and attributes are left out for the feeding kind and for spirits that can
    // only be sold; their text is just the description and the closing line.
    if (row.kind != kFeedKind && !row.isSellOnly()) {
        text += formatText("%s%d\n", tr("MINGGE_TEMP_CELL_PROPERTY_LEVEL"), spirit.level);
        text += formatText("%s%s\n", tr("MINGGE_TEMP_CELL_PROPERTY_MINGESHU"), spirit.getExpStr());
        text += spirit.getAllAttrib();
    }
    text += row.description + "\n\n";
    // A spirit in a temporary cell closes with its selling value, any other with the tip on
    // combining.
    text += location_ == SpiritLocation::Temporary ? tr("MINGGE_TEMP_CELL_SELL_ONLY_TIP", row.sellValue)
                                                   : tr("YUANYING_CONBINE_TIPS");
    mItemDesc->setText(text);
}

void CYuanYingTip_Panel::offerActions(const SPIRIT_INFO& row) {
    switch (location_) {
        case SpiritLocation::Temporary:
            // The button keeps the picture and title of the layout here, while the two cases below
            // dress it anew for their own action. A spirit that can only be sold cannot be picked
            // up.
            mPickUpBtn->setVisible(!row.isSellOnly());
            mSaleBtn->setVisible(true);
            break;
        case SpiritLocation::Package:
            // Only what counts as a spirit can be worn, so the rest of the package is shown
            // without a button.
            mPickUpBtn->setVisible(row.isSpirit());
            present(*mPickUpBtn, "equip_item_btn", "YUANYING_BUTTON_EQUIP");
            mSaleBtn->setVisible(false);
            break;
        case SpiritLocation::Hero:
            mPickUpBtn->setVisible(true);
            present(*mPickUpBtn, "xiexia_item_btn", "YUANYING_BUTTON_TAKEOFF");
            mSaleBtn->setVisible(false);
            break;
        default:
            break;
    }
}

void CYuanYingTip_Panel::updatePanelSize() {
    // The width stays and the height follows the text, but not below 260: text of 150 and buttons
    // of 60 give 210, raised to 260. The text has to be set before this runs.
    const Size size(mNodePanel->width(), std::max(mItemText->height() + mItemButtons->height(), kLeastHeight));
    mNodePanel->setContentSize(size);
    mItemPanelBg->setContentSize(size);
    mItemPanelBg->setPosition(size.center());
    mItemText->place(anchor::top, size.at(anchor::top));
    setPanelLocation(location());
}

void CYuanYingTip_Panel::onClickSaleBtnCallBack() {
    // A move to no location is a sale; it needs neither a position nor a hero, hence the zeros.
    CMessageHandlerCollection::CG_SPIRIT_MOVE_Generator(gameChannel(), code_, SpiritLocation::None, 0, 0);
    close();
}

// One button with three meanings, told apart by the location stored when the spirit was set.
void CYuanYingTip_Panel::onClickPickUpBtnCallBack() {
    CUserSpiritManager& spirits = player().spirits();
    switch (location_) {
        case SpiritLocation::Temporary:
            // The server chooses the cell.
            if (spirits.getPackageIdleCount() <= 0) return showHint("YUANYING_PICK_FULL");
            CMessageHandlerCollection::CG_SPIRIT_MOVE_Generator(gameChannel(), code_, SpiritLocation::Package, 0, 0);
            return close();
        case SpiritLocation::Package:
            return putOnHero();
        case SpiritLocation::Hero: {
            // Unlike picking up, taking off names the target cell, so an empty position is looked
            // for here; a negative one means that the package is full.
            const int position = spirits.getPackageEmptyPos();
            if (position < 0) return showHint("YUANYING_PICK_FULL");
            CMessageHandlerCollection::CG_SPIRIT_MOVE_Generator(gameChannel(), code_, SpiritLocation::Package, position,
                                                                0);
            return close();
        }
        default:
            return close();
    }
}

void CYuanYingTip_Panel::putOnHero() {
    CUserSpiritManager& spirits = player().spirits();
    const CUserHero* hero = player().getHero(spirits.selectedHeroId);
    if (!hero) return close();
    // A 0 marks a free slot, and the first one is taken: with {41, 0, 0} the spirit goes to slot
    // 1.
    const auto free = std::ranges::find(hero->spirits, 0);
    if (free == hero->spirits.end()) return;  // every slot is taken: the tooltip stays
    // The panel holds a code and no pointer, so the spirit is looked up again at the tap and may
    // be gone by then.
    const CUserYuanying* spirit = spirits.getSpirit(code_);
    const SPIRIT_INFO* row = spirit ? spirit->info() : nullptr;
    if (!row) return close();
    // A kind that haveSameAttribItem() reports is refused with a hint before anything is sent.
    if (spirits.haveSameAttribItem(row->kind)) return showHint("YUANYING_HERO_SAMEATTR");
    const int slot = static_cast<int>(free - hero->spirits.begin());
    CMessageHandlerCollection::CG_SPIRIT_MOVE_Generator(gameChannel(), code_, SpiritLocation::Hero, slot,
                                                        spirits.selectedHeroId);
    close();
}

}  // namespace qiv
