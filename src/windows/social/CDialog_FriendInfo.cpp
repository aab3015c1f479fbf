/*
 * Shows the heroes of another player and, in a separate panel, the spirits of one of them.
 * viewPlayerHeroes stores whom to view in player(), asks the web server for the heroes and opens
 * the window, which may at first have no hero to draw. OTHER_HERO_LIST_CHANGE then rebuilds the
 * tabs, and the chosen tab's hero id drives the sheet, the fight level and the property text. Both
 * views look the hero up by id on each refresh and keep no pointer to it.
 */
#include "windows/social/CDialog_FriendInfo.h"

#include "configs/ConfigCenter.h"
#include "engine/Notifications.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/HttpManager.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/common/CYuanYing_Panel.h"

namespace qiv {
namespace {

// The property panel stands this far above the bottom of the scroll container, so the container's
// height must include it: a panel 400 high needs 500.
constexpr float kPanelLift = 100;

// Gives null when that player has no such hero, as before the answer has come, so callers must
// check.
CUserHero* viewedHero(int heroId) {
    return player().getOtherHero(heroId);
}

/// "Has one" in the format of `haveKey`, or the text of `noneKey`.
std::string lineOf(const std::string& name, std::string_view haveKey, std::string_view noneKey) {
    return name.empty() ? tr(noneKey) : tr(haveKey, name);
}

}  // namespace

// The old player's data is cleared before the new code and name are stored, and both are stored
// before the window opens, because its title is read from viewedUserName at load.
void viewPlayerHeroes(std::int64_t userCode, const std::string& name, DialogTypeId returnTo) {
    CUserOwn& own = player();
    own.clearViewedPlayer();
    own.viewedUserCode = userCode;
    own.viewedUserName = name;
    HttpManager::sharedManager().requestHeroInfo(userCode);
    // A window still showing the last player would keep its name, its way back and its drawings: a new one has none.
    CDialogManager& dialogs = CDialogManager::getInstance();
    dialogs.closeDialog(DialogTypeId::FriendInfo);
    dialogs.openDialog(DialogTypeId::FriendInfo, static_cast<int>(returnTo));
}

Ref<CDialog> CDialog_FriendInfo::createDialog(int returnType, int) {
    const auto dialog = CDialog_FriendInfo_Loader::load("UIRES/FriendInfo.ccbi");
    // The window type travels as a plain int through openDialog and becomes a DialogTypeId again
    // here.
    if (dialog) dialog->returnType_ = DialogTypeId{returnType};
    return dialog;
}

void CDialog_FriendInfo::bind(LayoutBinder& layout) {
    tabs_.bind(layout, [this](int heroId) { onClickHeroBtn(heroId); });
    sheet_.bind(layout);
    layout.member("mTitle", mTitle);
    layout.member("mHeroXingCount", mHeroXingCount);
    layout.member("mCloseBtn", mCloseBtn);
    layout.member("mZhanXingbtn", mZhanXingbtn);
    layout.member("mScrollView", mScrollView);
    layout.member("mPropertyPanel", mPropertyPanel);
    layout.member("mTotalFight", mTotalFight);
    layout.member("mPropertyName", mPropertyName);
    layout.member("mSkillName", mSkillName);
    layout.member("mFactionName", mFactionName);
    layout.member("mBanLv", mBanLv);
    layout.selector("onClickCloseBtn", [this] { goBack(); });
    // The id is read when the button is pressed, so the panel opens for the hero shown at that
    // moment.
    layout.selector("onClickXingBtn", [this] { CPanelManager::getInstance().openFriendYuanYingPanel(currentHeroId_); });
}

void CDialog_FriendInfo::onLoaded() {
    mTitle->setText(player().viewedUserName);
}

// Draws with whatever heroes are already held, then listens, so an answer that comes later fills
// the window.
void CDialog_FriendInfo::onEnter() {
    CDialog::onEnter();
    currentHeroId_ = -1;
    NewbieManager::sharedManager().registerUI(GuideUiId::HeroClose, *mCloseBtn);
    onUpdateHeroList();
    onFriendPropertyInit();
    observe(note::OTHER_HERO_LIST_CHANGE, &CDialog_FriendInfo::onUpdateHeroList);
}

// Each new list goes back to its first hero, even if another one was selected. The refresh is
// called directly, since onClickHeroBtn would skip a hero whose id hasn't changed although its
// data has.
void CDialog_FriendInfo::onUpdateHeroList() {
    std::vector<HeroTabs::Tab> tabs;
    for (const auto& [heroId, hero] : player().viewedHeroes) tabs.push_back({heroId, hero.getOtherName_UTF8()});
    tabs_.setTabs(tabs);
    tabs_.selectFirst();
    // A negative id from the tabs becomes 0, the value for no hero shown.
    currentHeroId_ = std::max(tabs_.selectedHeroId(), 0);
    updateHero();
    onFriendPropertyUpdate();
}

void CDialog_FriendInfo::onClickHeroBtn(int heroId) {
    if (heroId < 0 || heroId == currentHeroId_) return;
    currentHeroId_ = heroId;
    updateHero();
    onFriendPropertyUpdate();
}

// Guild and partner belong to the viewed player, so their lines are the same for each hero. They
// are left alone if there is no hero or the sheet can't show it.
void CDialog_FriendInfo::updateHero() {
    const CUserHero* hero = viewedHero(currentHeroId_);
    if (!hero || !sheet_.show(*hero)) return;
    onUpdateSpiritFightLevel();
    const CUserOwn& own = player();
    mFactionName->setText(lineOf(own.viewedGuildName, "HEROPANEL_HAVEFACTION_LABEL", "HEROPANEL_NOFACTION_LABEL"));
    mBanLv->setText(lineOf(own.viewedPartnerName, "HEROPANEL_HAVEBANLV_LABEL", "HEROPANEL_NOBANLV_LABEL"));
}

// The button and the number show or hide together; the number is written only when the feature is
// open and a hero is there.
void CDialog_FriendInfo::onUpdateSpiritFightLevel() {
    const bool open = NewbieManager::sharedManager().isUIOpen(GuideUiId::Spirits);
    mZhanXingbtn->setVisible(open);
    mHeroXingCount->setVisible(open);
    if (const CUserHero* hero = viewedHero(currentHeroId_); hero && open)
        mHeroXingCount->setText(std::to_string(hero->getOtherSpritFightLevel()));
}

// Moves the panel from the layout into the scroll view. It is detached before clearContent, and
// the member reference keeps it alive while it has no parent.
void CDialog_FriendInfo::onFriendPropertyInit() {
    mPropertyPanel->removeFromParent(false);
    mPropertyPanel->setAnchor(anchor::bottomLeft);
    mPropertyPanel->setPosition({0, kPanelLift});
    mScrollView->clearContent();
    onFriendPropertyUpdate();
    mScrollView->addContent(mPropertyPanel);
    // Set here as well, because onFriendPropertyUpdate returns before it sizes the container when
    // there is no hero or skill yet.
    mScrollView->setContainerSize({mPropertyPanel->width(), mPropertyPanel->height() + kPanelLift});
    mScrollView->scrollToTop();
}

void CDialog_FriendInfo::onFriendPropertyUpdate() {
    const CUserHero* hero = viewedHero(currentHeroId_);
    if (!hero) return;
    mTotalFight->setText(std::to_string(player().getOtherTotalFightLevel()));
    const SPELL_INFO* skill = tables().spell.getSpell(hero->spellId);
    if (!skill) return;
    mSkillName->setText(skill->name);
    mPropertyName->setText(heroAttributeText(*hero));
    // The text sets the panel's height, and a new hero is read from the top.
    mScrollView->setContainerSize({mPropertyPanel->width(), mPropertyPanel->height() + kPanelLift});
    mScrollView->scrollToTop();
}

void CDialog_FriendInfo::goBack() {
    // The target is copied first because close() may end this window's life; nothing after it
    // touches a member.
    const DialogTypeId back = returnType_;
    close();
    if (back != DialogTypeId::None) CDialogManager::getInstance().openDialog(back);
}

Ref<CPanel> CFriendYuanYing_Panel::createPanel() {
    return CFriendYuanYing_Panel_Loader::load("UIRES/FriendYuanYing.ccbi");
}

void CFriendYuanYing_Panel::bind(LayoutBinder& layout) {
    layout.members("mYYNode%d", mYYNode);
    layout.member("mYYLiValue", mYYLiValue);
    layout.member("mHeroImage", mHeroImage);
}

// Builds the figure and the cells once; setFriendYuanYingInfo only refreshes them, so it must come
// after loading. figure_ and cells_ are plain pointers to nodes held by their parents, and a cell
// that could not be made stays null.
void CFriendYuanYing_Panel::onLoaded() {
    figure_ = mHeroImage->add<BitmapAnimation>();
    figure_->setPosition(mHeroImage->contentSize().center());
    figure_->showShadow();
    for (int slot = 0; slot < CUserHero::kSpiritSlotCount; ++slot) {
        const auto cell = CYuanYing_Panel::createPanel(SpiritLocation::Hero, slot);
        if (!cell) continue;
        cell->setAnchor(anchor::bottomLeft);
        // The view only shows another's spirits: a touch on a cell is the view's, and so does nothing.
        cell->setTouchEnabled(false);
        mYYNode[slot]->addChild(cell);
        cells_[slot] = cell;
    }
}

void CFriendYuanYing_Panel::setFriendYuanYingInfo(int heroId) {
    heroId_ = heroId;
    updateHeroSelectState();
}

void CFriendYuanYing_Panel::updateHeroSelectState() {
    const CUserHero* hero = player().getOtherHero(heroId_);
    const HERO_INFO* info = hero ? tables().hero.getHeroInfo(hero->heroId) : nullptr;
    if (!info) return;
    // For modelId 12 this plays 12_fight_stand_f from images/hero/fight/12_f.xml.
    figure_->playAnimation(formatText("images/hero/fight/%d_f.xml", info->modelId),
                           formatText("%d_%s_f", info->modelId, "fight_stand"), false, true);
    for (int slot = 0; CYuanYing_Panel * cell : cells_) {
        // The count moves on before the null check, so a missing cell still uses up its slot and
        // the later cells keep their own spirits.
        const int index = slot++;
        if (!cell) continue;
        // A code of 0 means an empty slot.
        const std::int64_t code = hero->spirits[static_cast<std::size_t>(index)];
        if (code != 0)
            cell->setSpiritInfo(code, false, true);
        else
            cell->clear(false);
        // The limit itself is enough: with a limit of 30, a hero of level 30 has the slot active
        // and one of level 29 doesn't.
        cell->setActivateItem(hero->level >= tables().yuanying.getSlotLimitLevel(index));
    }
    mYYLiValue->setText(std::to_string(hero->getOtherSpritFightLevel()));
}

}  // namespace qiv
