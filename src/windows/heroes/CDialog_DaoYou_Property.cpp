/*
 * Shows the selected hero's attributes and skill in a scrolling sheet, and builds the separate
 * list of all hero skills. On entry the property panel is taken out of its layout, filled by
 * updateSheet and put into the scroll view. From then on two notes call updateSheet, which
 * compares its own copy of the hero's id with the player's selection to tell whether the texts
 * must change. The skill list depends on no hero and is filled once, when its layout is loaded.
 */
#include "windows/heroes/CDialog_DaoYou_Property.h"

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "ui/CPanelManager.h"
#include "ui/RowList.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/common/HeroSheet.h"

namespace qiv {
namespace {

/// The skills of heroes; those above belong to monsters and bosses.
constexpr int kLastHeroSkill = 31;
constexpr float kPanelLift = 100;
constexpr float kSkillRowX = 15;
constexpr float kSkillRowGap = 10;

}  // namespace

Ref<CDialog> CDialog_DaoYou_Property::createDialog(int, int) {
    return CDialog_DaoYou_Property_Loader::load("UIRES/Daoyou_Property.ccbi");
}

void CDialog_DaoYou_Property::bind(LayoutBinder& layout) {
    layout.member("mScrollView", mScrollView);
    layout.member("mPropertyPanel", mPropertyPanel);
    layout.member("mTotalFight", mTotalFight);
    layout.member("mPropertyName", mPropertyName);
    layout.member("mSkillName", mSkillName);
    layout.member("mSkillBtn", mSkillBtn);
    layout.member("mCloseBtn", mCloseBtn);
    layout.selector("onClickCloseBtn", [this] {
        // Tells the guide before closing, as the step belongs to this button and not to closing in
        // general.
        NewbieManager::sharedManager().nextStep(GuideUiId::PropertyClose);
        close();
    });
    layout.selector("OnClickSkillBtnCallBack", [] {
        NewbieManager::sharedManager().nextStep(GuideUiId::PropertySkill);
        CPanelManager::getInstance().openSkillListPanel();
    });
}

void CDialog_DaoYou_Property::onEnter() {
    CDialog::onEnter();
    // Detached before the scroll view is cleared, so the panel is not among the content that goes;
    // the member reference keeps it alive until it is added again below.
    mPropertyPanel->removeFromParent(false);
    mPropertyPanel->setAnchor(anchor::bottomLeft);
    mPropertyPanel->setPosition({0, kPanelLift});
    mScrollView->clearContent();
    NewbieManager& tutorial = NewbieManager::sharedManager();
    tutorial.registerUI(GuideUiId::PropertySkill, *mSkillBtn);
    tutorial.registerUI(GuideUiId::PropertyClose, *mCloseBtn);
    updateSheet();
    mScrollView->addContent(mPropertyPanel);
    // The container is higher than the panel by the lift, which leaves an empty strip beneath it:
    // a panel 500 high stands from 100 to 600 in a container of 600.
    mScrollView->setContainerSize({mScrollView->width(), mPropertyPanel->height() + kPanelLift});
    mScrollView->scrollToTop();
    observe(note::HERO_PROPERTY_UPDATE, &CDialog_DaoYou_Property::updateSheet);
    // Selecting a tab in the hero window posts both notes. The first call sets the texts, and the
    // second finds the same id and goes straight to the skill button.
    observe(note::HERO_TAB_CHANGE, &CDialog_DaoYou_Property::updateSheet);
}

void CDialog_DaoYou_Property::onExit() {
    NewbieManager::sharedManager().closeStep(GuideUiId::SkillList);
    CDialog::onExit();
}

void CDialog_DaoYou_Property::updateSheet() {
    // The id starts at -1, so the first call with a hero selected fills the sheet.
    if (heroId_ != player().selectedHeroId) {
        heroId_ = player().selectedHeroId;
        const CUserHero* hero = player().getHero(heroId_);
        if (!hero) return;
        mTotalFight->setText(std::to_string(player().totalFightLevel));
        const SPELL_INFO* skill = tables().spell.getSpell(hero->spellId);
        if (!skill) return;
        mSkillName->setText(skill->name);
        mPropertyName->setText(heroAttributeText(*hero));
    }
    // Checked outside the comparison above, so the skill's button and name can appear for the same
    // hero once the feature opens.
    const bool skillsOpen = NewbieManager::sharedManager().isUIOpen(GuideUiId::SkillList);
    mSkillBtn->setVisible(skillsOpen);
    mSkillName->setVisible(skillsOpen);
}

// Despite its name this is a plain node that serves as a list row, not a window that the dialog
// manager opens.
Ref<CDialog_Skill_Panel> CDialog_Skill_Panel::createPanel() {
    return LayoutLoader<CDialog_Skill_Panel>::load("UIRES/Skill_Panel.ccbi");
}

void CDialog_Skill_Panel::bind(LayoutBinder& layout) {
    layout.member("mName", mName);
    layout.member("mDesc", mDesc);
}

// Needs the labels that bind sets, so the row must come from createPanel.
void CDialog_Skill_Panel::setSkillItemInfo(const std::string& name, const std::string& description) {
    mName->setText(name);
    mDesc->setText(description);
}

Ref<CPanel> CSkillList_Panel::createPanel() {
    return LayoutLoader<CSkillList_Panel>::load("UIRES/SkillList.ccbi");
}

void CSkillList_Panel::bind(LayoutBinder& layout) {
    layout.member("mScrollView", mScrollView);
}

void CSkillList_Panel::onLoaded() {
    std::vector<Ref<Node>> rows;
    for (const auto& [id, skill] : tables().spell.rows()) {
        // Stopping here instead of skipping relies on the table running in ascending order of id:
        // 31 is still listed, and 32 ends the loop.
        if (id > kLastHeroSkill) break;
        const Ref<CDialog_Skill_Panel> row = CDialog_Skill_Panel::createPanel();
        if (row) row->setSkillItemInfo(skill.name, skill.description);
        rows.push_back(row);
    }
    // Hands the finished rows over in table order; the vector is moved from and not used again.
    fillRows(*mScrollView, std::move(rows), kSkillRowX, kSkillRowGap);
}

}  // namespace qiv
