/*
 * Shows one seal point of a hero and turns a click on its button into a request to the server.
 * setSealInfo must succeed first, because it stores the ids from which the click handler looks
 * everything up again. A click runs through the checks in onClickSealBtn to startSeal, which only
 * opens a question. The request itself leaves from the confirm answer of that alert box.
 */
#include "windows/heroes/CHeroSealTooltipPanel.h"

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/HeroRequests.h"
#include "services/Hints.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "util/Markup.h"

namespace qiv {

Ref<CPanel> CHeroSealTooltipPanel::createPanel() {
    return CHeroSealTooltipPanel_Loader::load("UIRES/HeroSealTooltip_Panel.ccbi");
}

void CHeroSealTooltipPanel::bind(LayoutBinder& layout) {
    layout.member("mLabelInfo", mLabelInfo);
    layout.member("mSealBtn", mSealBtn);
    layout.selector("onClickSealBtn", this, &CHeroSealTooltipPanel::onClickSealBtn);
}

void CHeroSealTooltipPanel::onEnter() {
    CPopupPanel::onEnter();
    NewbieManager::sharedManager().registerUI(GuideUiId::SealButton, *mSealBtn);
}

void CHeroSealTooltipPanel::onExit() {
    NewbieManager::sharedManager().nextStep(GuideUiId::SealButton);
    CPopupPanel::onExit();
}

void CHeroSealTooltipPanel::setSealInfo(int heroId, int type, int point) {
    const CUserHero* hero = player().getHero(heroId);
    const SEAL_INFO* seal = tables().seal.getSealInfo(point);
    // Both indexes are checked before sealCounts is read with them. When a check fails, the panel
    // keeps its earlier ids and text.
    const bool exists =
        type >= 0 && type < CUserHero::kBaseAttribCount && point >= 0 && point < CUserHero::kSealPointCount;
    if (!hero || !seal || !exists) return;
    heroId_ = heroId;
    type_ = type;
    point_ = point;
    const int uses = hero->sealCounts[type][point];
    mLabelInfo->setText(tr("SEAL_STATE0", point + 1, BaseAttribs::getAttribName(type), uses, seal->maxUses) + "\n" +
                        tr("SEAL_STATE1", seal->valueOf(uses)));
}

void CHeroSealTooltipPanel::onClickSealBtn() {
    // The hero is looked up anew from the stored id, so the limit below is tested against the
    // count at the time of the click, not the one in the label.
    const CUserHero* hero = player().getHero(heroId_);
    const SEAL_INFO* seal = tables().seal.getSealInfo(point_);
    if (!hero || !seal) return;
    if (hero->sealCounts[type_][point_] >= seal->maxUses) {
        showHint("ERROR_HERO_SEAL_MAX");
        return close();
    }
    NewbieManager::sharedManager().nextStep(GuideUiId::SealButton);
    const CUserItem* item = player().items().getSealItem(type_, point_);
    // A matching item is enough at any point. Without one, the point must lie below the VIP
    // level's sealLevel: with a sealLevel of 2, points 0 and 1 go on to the purchase question and
    // point 2 gets the hint.
    if (!item && point_ >= tables().vip.getCurrentVIP(player().vipLevel).sealLevel) {
        showHint("ERROR_HERO_SEAL_ITEM");
        return close();
    }
    startSeal(*hero, *seal, item);
}

void CHeroSealTooltipPanel::startSeal(const CUserHero& hero, const SEAL_INFO& seal, const CUserItem* item) {
    // The gain is worked out from the count before this seal.
    const int gain = seal.gainAfter(hero.sealCounts[type_][point_]);
    const std::string name = escapeMarkup(hero.getName_UTF8());
    const std::string attribute = BaseAttribs::getAttribName(type_);
    const std::string text =
        item ? tr("SEAL_AFFIRM", name, gain, attribute) : tr("SEAL_PRICE_AFFIRM", seal.price, name, gain, attribute);
    // The box may outlive this tooltip, so its answer owns what it sends. Only a stone that the tables know is bought.
    const ITEM_INFO* stone = item ? nullptr : tables().item.getSealItem(type_, point_);
    // Shared by both answers, so the tooltip closes along with the box whether the player agrees
    // or declines.
    const auto dismiss = [](CAlertDialog& alert) {
        closeAlert(alert);
        CPanelManager::getInstance().closeTooltip();
    };
    const auto confirm = [dismiss, heroId = heroId_, code = item ? item->code : 0,
                          stoneId = stone ? stone->itemId : 0](CAlertDialog& alert) {
        // With an item, code is set and stoneId is 0; for a purchase it is the other way round. If
        // both are 0, nothing is sent, but the windows still close.
        if (code != 0 || stoneId != 0)
            CMessageHandlerCollection::CG_HERO_SEAL_Generator(gameChannel(), heroId, code, stoneId);
        dismiss(alert);
    };
    CDialogManager::getInstance().openAlertDialog(text, confirm, dismiss);
}

}  // namespace qiv
