/*
 * Describes one hero in a popup and offers at most one of two buttons, recruit or get back.
 * setHeroInfo stores the hero id, fills in the texts, picks the button and then has the panel
 * resized around the result. Both buttons send the same request with the stored id and close the
 * panel.
 */
#include "windows/heroes/CHero_RecruitInfo_Panel.h"

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/HeroRequests.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"

namespace qiv {
namespace {

/// Room below the text when the hero cannot be recruited yet, and so there is no button.
constexpr float kRoomWithoutButton = 40;
// Used both above and below the button.
constexpr float kButtonGap = 10;

}  // namespace

Ref<CPanel> CHero_RecruitInfo_Panel::createPanel() {
    return CHero_RecruitInfo_Panel_Loader::load("UIRES/Hero_RecruitInfo_Panel.ccbi");
}

void CHero_RecruitInfo_Panel::bind(LayoutBinder& layout) {
    layout.member("mNodePanel", mNodePanel);
    layout.member("mItemPanelBg", mItemPanelBg);
    layout.member("mHeroText", mHeroText);
    layout.member("mHeadIcon", mHeadIcon);
    layout.member("mItemIconBG", mItemIconBG);
    layout.member("mRecruitBtn", mRecruitBtn);
    layout.member("mGetBackBtn", mGetBackBtn);
    layout.member("m_HeroName", m_HeroName);
    layout.member("mHeroDesc", mHeroDesc);
    layout.selector("OnClickRecruitCallBack", this, &CHero_RecruitInfo_Panel::recruit);
    layout.selector("OnClickGetBackCallBack", this, &CHero_RecruitInfo_Panel::getBack);
}

void CHero_RecruitInfo_Panel::onExit() {
    NewbieManager::sharedManager().nextStep(GuideUiId::RecruitButton);
    CPopupPanel::onExit();
}

void CHero_RecruitInfo_Panel::setHeroInfo(int heroId) {
    const CUserHero* hero = player().getHero(heroId);
    const HERO_INFO* info = tables().hero.getHeroInfo(heroId);
    // If the first call fails here, heroId_ stays -1 and neither button sends a request, since
    // both require an id above 0.
    if (!hero || !info) return;
    heroId_ = heroId;
    mHeadIcon->setPicture(hero->getIconName());
    m_HeroName->setText(tr("STRING_LEFTBRACKET") + info->name + tr("STRING_RIGHTBRACKET"));
    mHeroDesc->setText(hero->getBaseTips());

    // A dismissed hero comes back whatever the prestige; one on offer needs its prestige.
    const bool dismissed = hero->recruitState == RecruitState::Dismissed;
    mGetBackBtn->setVisible(dismissed);
    // Prestige equal to the need is enough: with a need of 500, a player at 500 sees the button
    // and one at 499 sees none.
    mRecruitBtn->setVisible(!dismissed && player().prestige >= info->prestigeNeed);
    // This comes after the texts and the visibility are set, because the visible button decides
    // how much room is left below the text.
    updatePanelSize(dismissed ? mGetBackBtn.get() : mRecruitBtn->isVisible() ? mRecruitBtn.get() : nullptr);

    NewbieManager& tutorial = NewbieManager::sharedManager();
    if (tutorial.isCurrentStep(GuideUiId::RecruitButton, heroId))
        tutorial.registerUI(GuideUiId::RecruitButton, *mRecruitBtn);
}

void CHero_RecruitInfo_Panel::updatePanelSize(const Button* shown) {
    // A button 50 high takes 50 + 2 * 10 = 70, so a text 200 high gives a panel of 270 with the
    // button centred 35 above the bottom edge. Without a button the same panel is 200 + 40 = 240
    // high.
    const float below = shown ? shown->height() + 2 * kButtonGap : kRoomWithoutButton;
    const Size size(mNodePanel->width(), mHeroText->height() + below);
    mNodePanel->setContentSize(size);
    mItemPanelBg->setContentSize(size);
    mItemPanelBg->setPosition(size.center());
    mHeroText->place(anchor::top, size.at(anchor::top));
    // Both buttons can share one position because setHeroInfo never shows them together.
    for (Button* button : {mRecruitBtn.get(), mGetBackBtn.get()}) button->setPosition({size.width / 2, below / 2});
    // The location is applied again because the panel's size has just changed.
    setPanelLocation(location());
}

void CHero_RecruitInfo_Panel::recruit() {
    // Returning here leaves the panel open, sends nothing and does not advance the tutorial.
    if (CDialogManager::getInstance().checkDownload()) return;
    NewbieManager& tutorial = NewbieManager::sharedManager();
    if (tutorial.isCurrentStep(GuideUiId::RecruitButton, heroId_)) tutorial.nextStep(GuideUiId::RecruitButton);
    if (heroId_ > 0) CMessageHandlerCollection::CG_HERO_RECRUIT_Generator(gameChannel(), heroId_);
    close();
}

// Sends the same request as recruit(), without the download check or the tutorial step.
void CHero_RecruitInfo_Panel::getBack() {
    if (heroId_ > 0) CMessageHandlerCollection::CG_HERO_RECRUIT_Generator(gameChannel(), heroId_);
    close();
}

}  // namespace qiv
