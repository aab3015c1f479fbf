/*
 * Lists the heroes still to be recruited, one row per prestige step, and opens an info tooltip for
 * a tapped hero. The dialog takes the groups from the hero table and builds a fresh panel for
 * each; the panel then picks from its group the heroes that the player's data holds as not yet
 * recruited. A tap finds its hero through the button's tag, which fillSlot sets to the slot's
 * index. Notes about currency, recruit count and hero list each refresh their own part of the
 * dialog.
 */
#include "windows/heroes/CDialog_Recruit.h"

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "ui/CPanelManager.h"
#include "ui/HelpButton.h"
#include "ui/RowList.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/heroes/CHero_RecruitInfo_Panel.h"

namespace qiv {
namespace {

// The upper number in the hero count label.
constexpr int kMostHeroes = 10;
constexpr float kRowX = 5;
constexpr float kRowGap = 10;

}  // namespace

Ref<CDialog> CDialog_Recruit::createDialog(int, int) {
    return CDialog_Recruit_Loader::load("UIRES/Hero_Recruit.ccbi");
}

void CDialog_Recruit::bind(LayoutBinder& layout) {
    layout.member("mHeroPrestige", mHeroPrestige);
    layout.member("mHeroCount", mHeroCount);
    layout.member("mHeroList", mHeroList);
    layout.member("mCloseBtn", mCloseBtn);
    layout.selector("onClickCloseBtn", [this] {
        NewbieManager::sharedManager().nextStep(GuideUiId::RecruitClose);
        close();
    });
    bindHelpButton(layout, HelpTipId::Recruit);
}

void CDialog_Recruit::onEnter() {
    CDialog::onEnter();
    NewbieManager::sharedManager().registerUI(GuideUiId::RecruitClose, *mCloseBtn);
    updatePrestige();
    updateHeroCount();
    updateHeroList();
    observe(note::CURRENCY_CHANGE, &CDialog_Recruit::updatePrestige);
    // A recruited hero has to leave its row, so this note rebuilds the whole list.
    observe(note::SELF_HERO_LIST_CHANGE, &CDialog_Recruit::updateHeroList);
    observe(note::RECRUIT_COUNT_CHANGE, &CDialog_Recruit::updateHeroCount);
}

void CDialog_Recruit::onExit() {
    NewbieManager::sharedManager().closeStep(GuideUiId::RecruitButton);
    CDialog::onExit();
}

void CDialog_Recruit::updatePrestige() {
    mHeroPrestige->setText(tr("STRING_MYPRESTIGE", player().prestige, 1));
}

void CDialog_Recruit::updateHeroCount() {
    mHeroCount->setText(tr("STRING_MYHERO", player().recruitedHeroCount, kMostHeroes));
}

// Builds all rows anew instead of changing the old ones. Once a hero is recruited, the ones after
// it in the group move up a slot, and a fourth hero can come into view.
void CDialog_Recruit::updateHeroList() {
    std::vector<Ref<Node>> rows;
    for (const auto& [prestigeNeed, heroIds] : tables().hero.recruitGroups()) {
        const Ref<CHero_Recruit_Panel> row = CHero_Recruit_Panel::createPanel();
        // A panel that does not load is left out, and the number is taken from the rows kept, so
        // there is no gap: if the second of three groups fails, the third is numbered 2.
        if (!row) continue;
        row->setGroup(static_cast<int>(rows.size()) + 1, prestigeNeed, heroIds);
        rows.push_back(row);
    }
    fillRows(*mHeroList, std::move(rows), kRowX, kRowGap);
}

Ref<CHero_Recruit_Panel> CHero_Recruit_Panel::createPanel() {
    return CHero_Recruit_Panel_Loader::load("UIRES/Hero_Recruit_Panel.ccbi");
}

void CHero_Recruit_Panel::bind(LayoutBinder& layout) {
    layout.member("mPrestigeLevel", mPrestigeLevel);
    layout.member("mPrestige", mPrestige);
    layout.member("mNoRecruitNpc", mNoRecruitNpc);
    for (int index = 0; Slot & slot : slots_) {
        const auto name = [index](std::string_view pattern) { return LayoutBinder::numbered(pattern, index); };
        layout.member(name("mHero%d"), slot.mHero);
        layout.member(name("mBtnHeroImage%d"), slot.mBtnHeroImage);
        layout.member(name("mBg%d"), slot.mBg);
        layout.member(name("mHeroBg%d"), slot.mHeroBg);
        layout.member(name("mHeroImage%d"), slot.mHeroImage);
        layout.member(name("mHeroName%d"), slot.mHeroName);
        layout.member(name("m_HeroLevel%d"), slot.m_HeroLevel);
        ++index;
    }
    layout.selector("onClickHeroImage", this, &CHero_Recruit_Panel::onClickHeroImage);
}

// Meant for a fresh panel: it fills slots from the first one on and does not touch those beyond
// the last hero.
void CHero_Recruit_Panel::setGroup(int number, int prestigeNeed, std::span<const int> heroIds) {
    mPrestigeLevel->setText(std::to_string(number));
    mPrestige->setText(std::to_string(prestigeNeed));
    mPrestigeLevel->setVisible(true);
    mPrestige->setVisible(true);
    int shown = 0;
    for (const int heroId : heroIds) {
        CUserHero* hero = player().getHero(heroId);
        const HERO_INFO* info = tables().hero.getHeroInfo(heroId);
        // Skips heroes that the player's data or the table does not know, and those already
        // recruited.
        if (!hero || hero->isRecruited() || !info) continue;
        // shown goes on counting past the slots. With five fitting heroes the first three fill the
        // slots and shown ends at 5, so the index has to be checked before slots_ is used.
        if (shown < kSlotCount) fillSlot(slots_[shown], shown, *hero, *info);
        ++shown;
    }
    // The label appears only when no hero of the group passed the filter.
    mNoRecruitNpc->setVisible(shown == 0);
}

void CHero_Recruit_Panel::fillSlot(Slot& slot, int index, const CUserHero& hero, const HERO_INFO& info) {
    slot.heroId = hero.heroId;
    // Prestige equal to the need is enough. The picture is all that depends on it here; the button
    // below is enabled either way, so a hero out of reach can still be looked at.
    slot.mBg->setPicture(player().prestige >= info.prestigeNeed ? "able_recruit.png" : "unable_recruit.png");
    slot.mBg->setVisible(true);
    slot.mHeroBg->setVisible(true);
    slot.mBtnHeroImage->setVisible(true);
    slot.mBtnHeroImage->setEnabled(true);
    // onClickHeroImage uses this tag to get from the button back to its slot.
    slot.mBtnHeroImage->setTag(index);
    slot.mHeroImage->setPicture(hero.getIconName());
    slot.mHeroImage->setVisible(true);
    slot.mHeroName->setText(info.name);
    slot.mHeroName->setVisible(true);
    slot.m_HeroLevel->setText(formatText("%s%d", tr("ADDCMDERPROPDLG_LEVEL"), hero.level));
    slot.m_HeroLevel->setVisible(true);
    NewbieManager& tutorial = NewbieManager::sharedManager();
    // The step names one hero. As the rows are rebuilt with new widgets, the registration is made
    // again each time that hero's slot is filled.
    if (tutorial.isCurrentStep(GuideUiId::RecruitCell, hero.heroId))
        tutorial.registerUI(GuideUiId::RecruitCell, *slot.mBg);
}

void CHero_Recruit_Panel::onClickHeroImage(Button& sender) {
    const int index = sender.tag();
    // The tag is checked before it indexes slots_, and a heroId of -1 marks a slot that was not
    // filled.
    if (index < 0 || index >= kSlotCount || slots_[index].heroId < 0) return;
    const Vec2 point = sender.worldPosition();
    auto* tooltip = CPanelManager::getInstance().openTooltip<CHero_RecruitInfo_Panel>(TooltipKind::Recruit, point);
    // If no tooltip opens, the tutorial stays on this step.
    if (!tooltip) return;
    NewbieManager::sharedManager().nextStep(GuideUiId::RecruitCell);
    tooltip->setHeroInfo(slots_[index].heroId);
}

}  // namespace qiv
