/*
 * Builds the row of hero icons, shows what a pill of the offered quality would yield, and sends
 * the requests to refresh or start it. The hero row must be filled before onEnter, which closes
 * the window if no hero was selected. A tap on an icon comes back through Selected_Hero_CallBack,
 * which moves the marker and redraws the labels that depend on the hero. The offered quality is
 * not kept here but read from the alchemy manager, so a refresh only sends a request and the
 * window redraws on ALCHEMY_REFRESH_CHANGE.
 */
#include "windows/alchemy/CDialog_LianDanItem.h"

#include "configs/ConfigCenter.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/AlchemyRequests.h"
#include "services/Hints.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

constexpr float kCellGap = 5;
// Qualities count from 0, so with five of them the top one is 4.
constexpr int kTopQuality = CDialog_LianDanItem::kQualities - 1;

CUserAlchemyManager& alchemy() {
    return player().alchemy();
}

}  // namespace

// Returns null when the layout can't be loaded; HeroTitleListInit then leaves that hero out of the
// row.
Ref<CHero_IconPanel> CHero_IconPanel::createPanel() {
    const auto cell = CHero_IconPanel_Loader::load("UIRES/Hero_IconPanel.ccbi");
    if (cell) cell->setTouchPriority(touchPriority::kDialogControl);
    return cell;
}

void CHero_IconPanel::bind(LayoutBinder& layout) {
    layout.member("mIcon", mIcon);
}

void CHero_IconPanel::setHeroIdInfo(int heroId, std::string_view icon) {
    heroId_ = heroId;
    mIcon->setPicture(icon);
}

// The delegate is a plain pointer that the cell does not own, so it has to outlive the cell or be
// reset. Without one a tap does nothing.
void CHero_IconPanel::onTap(const Touch&) {
    if (delegate_) delegate_->Selected_Hero_CallBack(this);
}

// If loading fails, the cast of the null pointer gives null as well, so the setup is skipped and
// the caller receives null.
Ref<CDialog> CDialog_LianDanItem::createDialog(int stove, int pillType) {
    const auto window = CDialog_LianDanItem_Loader::load("UIRES/LianDanItem.ccbi");
    if (auto* start = dynamic_cast<CDialog_LianDanItem*>(window.get())) start->setLanDanTypeInfo(stove, pillType);
    return window;
}

void CDialog_LianDanItem::bind(LayoutBinder& layout) {
    layout.member("mCloseBtn", mCloseBtn);
    layout.member("mFreshBtn", mFreshBtn);
    layout.member("mFullBtn", mFullBtn);
    layout.member("mLianZhiBtn", mLianZhiBtn);
    layout.member("mHeroScrollView", mHeroScrollView);
    layout.member("mHeroTitle", mHeroTitle);
    layout.member("mHeroName", mHeroName);
    layout.member("mHeroLevelValue", mHeroLevelValue);
    layout.member("mHeroExpValue", mHeroExpValue);
    layout.member("mItemName", mItemName);
    layout.member("mGetItemValue", mGetItemValue);
    layout.members("mLianDanItemBox%d", mLianDanItemBox);
    layout.members("mItem%d", mItem);
    layout.members("mItemType%d", mItemType);
    layout.selector("OnClickCloseBtn", this, &CDialog_LianDanItem::backToFurnaces);
    layout.selector("OnClickFreshBtnCallBack", [this] { offerRefresh(false); });
    layout.selector("OnClickFullBtnCallBack", [this] { offerRefresh(true); });
    layout.selector("OnClickLianZhiBtnCallBack", this, &CDialog_LianDanItem::start);
}

void CDialog_LianDanItem::onLoaded() {
    HeroTitleListInit();
}

std::string CDialog_LianDanItem::unselectedPicture(int quality) const {
    return formatText(pillType_ == AlchemyTripod::kCoinPill ? "ld_nocoinlevel%d.png" : "ld_noexplevel%d.png", quality);
}

// Draws all qualities as unselected; onUpdateRefresh later highlights the one on offer. It writes
// straight to the bound sprites and labels, so the layout has to be bound first.
void CDialog_LianDanItem::setLanDanTypeInfo(int stove, int pillType) {
    stove_ = stove;
    pillType_ = pillType;
    for (int quality = 0; quality < kQualities; ++quality) {
        mItem[quality]->setPicture(unselectedPicture(quality));
        mItemType[quality]->setText(pillType == AlchemyTripod::kCoinPill ? I18N::getLianDanCoinLevelName(quality)
                                                                         : I18N::getLianDanExpLevelName(quality));
    }
}

void CDialog_LianDanItem::HeroTitleListInit() {
    marker_ = make<Sprite>("goodsicon_selectedbox.png");
    const Size cell = marker_->contentSize();
    // Detached here because the same node is handed to the scroll view as its content at the end.
    mHeroTitle->removeFromParent();
    mHeroTitle->removeAllChildren();
    mHeroTitle->setAnchor({0, 0});
    mHeroTitle->setPosition({0, 0});
    mHeroScrollView->clearContent();
    mHeroScrollView->setDirection(ScrollDirection::Horizontal);
    marker_->setPosition(cell.center());
    // Order 1 keeps the marker above the icons, which are added later without an order of their
    // own.
    mHeroTitle->addChild(marker_, 1);

    // x is the centre of the next icon. With a marker 90 wide, the icons stand at 45 and 140, and
    // the row ends up 235 wide.
    float x = cell.width * 0.5f;
    // The main hero takes no pill: the pills raise the other heroes towards its level.
    for (const auto& [heroId, hero] : player().heroes) {
        if (hero.isMain || hero.recruitState == RecruitState::Recruitable) continue;
        const auto icon = CHero_IconPanel::createPanel();
        if (!icon) continue;
        // The first hero whose icon loaded becomes the selection, so the marker has an icon
        // beneath it. If none qualifies, the id stays -1, and onEnter checks for that.
        if (selectedHero_ == -1) {
            selectedHero_ = heroId;
            marker_->setPosition({x, cell.height * 0.5f});
        }
        icon->setAnchor({0.5f, 0.5f});
        icon->setDelegate(this);
        icon->setHeroIdInfo(heroId, hero.getIconName());
        icon->setPosition({x, cell.height * 0.5f});
        mHeroTitle->addChild(icon);
        x += cell.width + kCellGap;
    }
    mHeroTitle->setContentSize({x, cell.height});
    mHeroScrollView->setContainerSize({x, cell.height});
    mHeroScrollView->addContent(mHeroTitle);
    mHeroScrollView->setContentOffset({0, mHeroScrollView->minContainerOffset().y});
}

void CDialog_LianDanItem::onEnter() {
    CDialog::onEnter();
    // Leaves before anything is drawn or observed, since the labels below need a selected hero.
    if (selectedHero_ == -1) {
        showHint("ERROR_ALCHEMY_NOHERO");
        return close();
    }
    // Draws the present state by hand, because the notices observed below only report later
    // changes.
    onVIPChange();
    updateSelectedHeroInfo();
    onUpdateRefresh();
    observe(note::ALCHEMY_REFRESH_CHANGE, &CDialog_LianDanItem::onUpdateRefresh);
    observe(note::VIP_CHANGE, &CDialog_LianDanItem::onVIPChange);
}

/// Takes every touch that reaches it, though it blocks nothing else.
bool CDialog_LianDanItem::onTouchBegan(const Touch& touch) {
    CDialog::onTouchBegan(touch);
    return true;
}

// Governs only whether the button is seen; whether it can be pressed depends on the offered
// quality and is set in onUpdateRefresh.
void CDialog_LianDanItem::onVIPChange() {
    mFullBtn->setVisible(tables().vip.getCurrentVIP(player().vipLevel).drugMaxQuality);
}

// The name comes from the configuration table, while level and experience come from the player's
// own hero. If that hero is missing, the two value labels keep their old text.
void CDialog_LianDanItem::updateSelectedHeroInfo() {
    if (const HERO_INFO* info = tables().hero.getHeroInfo(selectedHero_)) mHeroName->setText(info->name);
    const CUserHero* hero = player().getHero(selectedHero_);
    if (!hero) return;
    mHeroLevelValue->setText(formatText("%d", hero->level));
    mHeroExpValue->setText(formatText("%d/%d", hero->exp, tables().levelExp.getLevelExp(hero->level)));
}

void CDialog_LianDanItem::onUpdateRefresh() {
    const int offered = alchemy().pillQuality(pillType_);
    for (int quality = 0; quality < kQualities; ++quality) {
        const bool isOffered = quality == offered;
        mLianDanItemBox[quality]->setPicture(isOffered ? "ld_refiningitembox.png" : "ld_norefiningitembox.png");
        mItem[quality]->setPicture(isOffered ? formatText("ld_coinlevel%d.png", quality) : unselectedPicture(quality));
    }
    const DRUG_INFO* drug = tables().alchemy.getDrugInfo(pillType_, offered);
    mItemName->setText(formatText("%s%s", drug ? drug->name : "", I18N::getDrugName(pillType_)));
    // At the top quality, 4, there is nothing left to gain, so both refresh buttons are disabled.
    mFreshBtn->setEnabled(offered != kTopQuality);
    mFullBtn->setEnabled(offered != kTopQuality);
    // The yield depends on the offered quality, so it has to be worked out again after each
    // refresh.
    updateSelectedHeroAward();
}

void CDialog_LianDanItem::updateSelectedHeroAward() {
    const CUserHero* hero = player().getHero(selectedHero_);
    const AlchemyTripod* stove = alchemy().ownStove(stove_);
    const bool known = pillType_ == AlchemyTripod::kCoinPill || pillType_ == AlchemyTripod::kExpPill;
    // With no hero, no furnace or a pill type other than these two, the label stays as it was.
    if (!hero || !stove || !known) return;
    // Copper grows with the player, experience with the hero who takes it.
    const int level = pillType_ == AlchemyTripod::kExpPill ? player().level : hero->level;
    const int award = tables().alchemy.getDrugAward(level, pillType_, alchemy().pillQuality(pillType_), stove->level);
    const STOVE_INFO* row = tables().alchemy.getStoveInfo(stove->level);
    constexpr int kPlainPercent = 100;
    // The bonus is shown only above 100 percent: a row with 120 adds "(+20%)", one with 100 adds
    // nothing.
    const std::string bonus =
        row && row->percent > kPlainPercent ? formatText("(+%d%%)", row->percent - kPlainPercent) : std::string();
    mGetItemValue->setText(formatText("%d%s%s", award, I18N::getDrugAwardName(pillType_), bonus));
}

// Only the hero changes here, so the quality boxes need no redraw.
void CDialog_LianDanItem::Selected_Hero_CallBack(CHero_IconPanel* cell) {
    if (!cell) return;
    marker_->setPosition(cell->position());
    selectedHero_ = cell->heroId();
    updateSelectedHeroInfo();
    updateSelectedHeroAward();
}

// Asks first and sends only on consent. The price in the question depends on how many refreshes
// were already made: after two, the count passed on is 3. The 1LL widens the sum so that adding
// one can't overflow an int.
void CDialog_LianDanItem::offerRefresh(bool toTop) {
    const AlchemySettings& settings = tables().alchemy.settings();
    const std::string text =
        toTop ? tr("ALCHEMY_REFRESH_MAX", settings.refreshMaxPrice)
              : tr("ALCHEMY_REFRESH", multiplyAdd(alchemy().refreshCount + 1LL, settings.refreshPrice));
    // The pill type is copied into the callback, so it needs nothing from this window when it
    // runs.
    confirmThen(*this, text, [pillType = pillType_, toTop] {
        CMessageHandlerCollection::CG_ALCHEMY_REFRESH_Generator(gameChannel(), pillType, toTop);
    });
}

void CDialog_LianDanItem::start() {
    const CUserHero* hero = player().getHero(selectedHero_);
    const CUserHero* main = player().getMainHero();
    // An experience pill is refused once the hero has reached the main hero's level: with the main
    // hero at 30, a hero at 29 may take it and one at 30 may not. Other pills skip this test.
    if (pillType_ == AlchemyTripod::kExpPill) {
        if (!hero || !main) return;
        if (hero->level >= main->level) return showHint("ERROR_ALCHEMY_HEROMAXLEVEL");
    }
    // The window goes back at once without waiting for a reply.
    CMessageHandlerCollection::CG_ALCHEMY_BEGIN_Generator(gameChannel(), stove_, pillType_, selectedHero_);
    backToFurnaces();
}

// Uses no member after close(), so it does not depend on the window outliving that call.
void CDialog_LianDanItem::backToFurnaces() {
    close();
    CDialogManager::getInstance().openDialog(DialogTypeId::LianDan);
}

}  // namespace qiv
