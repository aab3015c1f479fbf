/*
 * Shows the player's heroes in tabs, with a sheet for the selected one and buttons to the windows
 * that depend on it. The tabs hold the selection; this window copies it to the player's
 * selectedHeroId and then posts HERO_TAB_CHANGE, so that other windows can read it there. A
 * changed hero list comes in through updateHeroList and a chosen tab through onTabSelected, and
 * both end in updateHero, which redraws sheet and buttons.
 */
#include "windows/heroes/CDialog_DaoYou.h"

#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/HeroRequests.h"
#include "ui/CDialogManager.h"
#include "ui/HelpButton.h"
#include "util/I18N.h"
#include "util/Markup.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// Moves the guide on before the window changes. As it toggles, a second press of the same button
// closes the window again.
void toggleGuided(GuideUiId step, DialogTypeId window) {
    NewbieManager::sharedManager().nextStep(step);
    CDialogManager::getInstance().toggleDialog(window);
}

}  // namespace

Ref<CDialog> CDialog_DaoYou::createDialog(int, int) {
    return CDialog_DaoYou_Loader::load("UIRES/Daoyou.ccbi");
}

void CDialog_DaoYou::bind(LayoutBinder& layout) {
    tabs_.bind(layout, [this](int heroId) { onTabSelected(heroId); });
    sheet_.bind(layout);
    layout.member("mCloseBtn", mCloseBtn);
    layout.member("mDismissBtn", mDismissBtn);
    layout.member("mRecruitBtn", mRecruitBtn);
    layout.member("mSealBtn", mSealBtn);
    layout.member("mPracticeBtn", mPracticeBtn);
    layout.member("mPropertyBtn", mPropertyBtn);
    layout.member("mZhanXingbtn", mZhanXingbtn);
    layout.member("mHeroXingCount", mHeroXingCount);

    layout.selector("onClickCloseBtn", [this] {
        NewbieManager::sharedManager().nextStep(GuideUiId::HeroClose);
        close();
    });
    layout.selector("onClickDismissBtn", this, &CDialog_DaoYou::askToDismiss);
    layout.selector("onClickRecruitBtn", [] { CDialogManager::getInstance().openDialog(DialogTypeId::Recruit); });
    layout.selector("onClickPropertyBtn", [] { toggleGuided(GuideUiId::PropertyButton, DialogTypeId::HeroProperty); });
    layout.selector("onPracticeBtn", [] { toggleGuided(GuideUiId::Practice, DialogTypeId::HeroPractice); });
    layout.selector("onClickSealBtn", [] { toggleGuided(GuideUiId::Seal, DialogTypeId::HeroSeal); });
    layout.selector("onClickXingBtn", [] { CDialogManager::getInstance().toggleDialog(DialogTypeId::YuanYing); });
    bindHelpButton(layout, HelpTipId::Hero);
}

void CDialog_DaoYou::onEnter() {
    CDialog::onEnter();
    observe(note::SELF_HERO_LIST_CHANGE, &CDialog_DaoYou::updateHeroList);
    observe(note::HERO_ITEM_CHANGE, &CDialog_DaoYou::updateEquipment);

    NewbieManager& tutorial = NewbieManager::sharedManager();
    tutorial.registerUI(GuideUiId::Practice, *mPracticeBtn);
    tutorial.registerUI(GuideUiId::Seal, *mSealBtn);
    tutorial.registerUI(GuideUiId::PropertyButton, *mPropertyBtn);
    tutorial.registerUI(GuideUiId::HeroClose, *mCloseBtn);
    // The first fill also brings the player's stored selection into line with the tabs.
    updateHeroList();
}

void CDialog_DaoYou::onExit() {
    // A guide waiting for the close button goes on when the window is closed another way.
    for (const GuideUiId step : {GuideUiId::Practice, GuideUiId::Seal, GuideUiId::SkillList}) {
        NewbieManager::sharedManager().closeStep(step);
    }
    CDialog::onExit();
}

// Looked up anew on each call and null when the selected id has no hero, so callers test it and
// hold no pointer across changes to the list.
CUserHero* CDialog_DaoYou::selectedHero() const {
    return player().getHero(selectedHeroId());
}

void CDialog_DaoYou::updateHeroList() {
    std::vector<HeroTabs::Tab> tabs;
    for (const int heroId : player().getSortedHeroList()) {
        // An id in the sorted list that has no hero behind it gets no tab.
        if (const CUserHero* hero = player().getHero(heroId)) tabs.push_back({heroId, hero->getName_UTF8()});
    }
    tabs_.setTabs(tabs);
    // The exchange stores the tabs' selection and yields the one stored before. If 7 was stored
    // and the tabs now stand on 3, the note goes out with 3 already in place; if both are 3,
    // nothing is posted.
    if (std::exchange(player().selectedHeroId, selectedHeroId()) != selectedHeroId()) post(note::HERO_TAB_CHANGE);
    updateHero();
}

void CDialog_DaoYou::onTabSelected(int heroId) {
    // Stored before the notes are posted, because their listeners read the selection from the
    // player.
    player().selectedHeroId = heroId;
    updateHero();
    post(note::HERO_TAB_CHANGE);
    post(note::HERO_PROPERTY_UPDATE);
}

void CDialog_DaoYou::updateHero() {
    const CUserHero* hero = selectedHero();
    // Without a hero, or when the sheet reports that it showed nothing, the buttons keep their
    // earlier state.
    if (!hero || !sheet_.show(*hero)) return;
    const NewbieManager& tutorial = NewbieManager::sharedManager();
    // Dismiss and recruit exclude each other: the main hero cannot be dismissed, and recruiting is
    // offered on the main hero's tab alone, once that feature is open.
    mDismissBtn->setVisible(!hero->isMain);
    mRecruitBtn->setVisible(hero->isMain && tutorial.isUIOpen(GuideUiId::Recruit));
    mSealBtn->setVisible(tutorial.isUIOpen(GuideUiId::Seal));
    mPracticeBtn->setVisible(tutorial.isUIOpen(GuideUiId::Practice));
    mZhanXingbtn->setVisible(tutorial.isUIOpen(GuideUiId::Spirits));
    mHeroXingCount->setText(std::to_string(hero->getSpritFightLevel()));
}

// Changed items redraw just the equipment part of the sheet; tabs and buttons stay as they are.
void CDialog_DaoYou::updateEquipment() {
    if (const CUserHero* hero = selectedHero()) sheet_.showEquipment(*hero);
}

void CDialog_DaoYou::askToDismiss() {
    const CUserHero* hero = selectedHero();
    if (!hero) return;
    // The name is escaped so that characters in it are not read as markup. The id is captured by
    // value, so the answer applies to the hero that was asked about even if another tab is
    // selected by then; dismiss looks the hero up again in case it has gone.
    confirmThen(*this, tr("PLAYERHEROPANEL_DISMISS_TIPS", escapeMarkup(hero->getName_UTF8())),
                [this, heroId = hero->heroId] { dismiss(heroId); });
}

/// The server does not answer a dismissal, so the model changes here.
void CDialog_DaoYou::dismiss(int heroId) {
    CUserHero* hero = player().getHero(heroId);
    if (!hero) return;
    hero->onDismiss();
    // Takes the id, as the hero pointer is not used again once onDismiss has run.
    CMessageHandlerCollection::CG_HERO_DISMISS_Generator(gameChannel(), heroId);
    // Back to the main hero first, so that whoever hears of the shorter list finds a selection that is in it.
    tabs_.selectFirst();
    onTabSelected(selectedHeroId());
    // This window listens too, so updateHeroList rebuilds the tabs from here.
    post(note::SELF_HERO_LIST_CHANGE);
}

}  // namespace qiv
