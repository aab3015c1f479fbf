/*
 * Shows the seal progress of one hero, one type at a time, and opens a tooltip for a tapped point.
 * The layout is bound first, then onLoaded builds a ring on every point, and onEnter picks the
 * hero and draws; the later steps rely on the widgets and rings being there. From then on every
 * redraw goes through showType, whether a tab was tapped, the hero window changed hero or the hero
 * list changed. It reads heroId_ and type_, so a handler sets these before it calls showType.
 */
#include "windows/heroes/CDialog_DaoYou_Seal.h"

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "services/Hints.h"
#include "ui/CPanelManager.h"
#include "ui/HelpButton.h"
#include "ui/animation/BitmapAnimation.h"
#include "ui/widgets/ProgressRing.h"
#include "util/Format.h"
#include "util/Notes.h"
#include "windows/heroes/CHeroSealTooltipPanel.h"
#include "windows/heroes/HeroWindowSelection.h"

namespace qiv {
namespace {

constexpr std::array<std::string_view, CDialog_DaoYou_Seal::kTypeCount> kImagePrefixes{"hu_", "long_", "feng_"};
constexpr std::array<std::string_view, CDialog_DaoYou_Seal::kTypeCount> kSheets{
    "UIRES/ccbResources/jiefeng_hu.plist", "UIRES/ccbResources/jiefeng_long.plist",
    "UIRES/ccbResources/jiefeng_feng.plist"};
// Indexed by type. None on the first type makes onClickSealType leave the tutorial alone when that
// tab is tapped.
constexpr std::array kTabSteps{GuideUiId::None, GuideUiId::SealTab1, GuideUiId::SealTab2};
constexpr std::array kPointSteps{GuideUiId::SealPoint0, GuideUiId::SealPoint1, GuideUiId::SealPoint2};
/// A point with a seal in the bag shrinks a little inside its sparkle.
constexpr float kHintedScale = 0.8f;

/// The number in the layout's names of a point: 10 to 16 for the first type, 20 to 26 and 30 to 36 for the others.
int pointNumber(int type, int point) {
    // Type 1 and point 3 give 10 * 2 + 3 = 23. The last digit is the point, which holds only while
    // a type has at most ten points.
    return 10 * (type + 1) + point;
}

}  // namespace

Ref<CDialog> CDialog_DaoYou_Seal::createDialog(int, int) {
    return CDialog_DaoYou_Seal_Loader::load("UIRES/Dialog_HeroSeal.ccbi", "Daoyou_Seal");
}

void CDialog_DaoYou_Seal::bind(LayoutBinder& layout) {
    layout.member("mLabelName", mLabelName);
    layout.member("mLabelFinish", mLabelFinish);
    layout.member("mLabelLeft", mLabelLeft);
    layout.member("mLabelProgress", mLabelProgress);
    layout.member("mHuSealBtn", mHuSealBtn);
    layout.member("mLongSealBtn", mLongSealBtn);
    layout.member("mFengSealBtn", mFengSealBtn);
    layout.member("mCloseBtn", mCloseBtn);
    layout.members("mPanel%d", mPanel);
    for (int type = 0; type < kTypeCount; ++type) {
        for (int index = 0; Point & point : points_[type]) {
            const int number = pointNumber(type, index++);
            layout.member(LayoutBinder::numbered("mSealPointBG%d", number), point.mSealPointBG);
            layout.member(LayoutBinder::numbered("mSealPointBtn%d", number), point.mSealPointBtn);
            layout.member(LayoutBinder::numbered("mSealPoint%d", number), point.mSealPoint);
        }
    }
    layout.selector("onClickCloseBtn", [this] {
        NewbieManager::sharedManager().nextStep(GuideUiId::SealClose);
        close();
    });
    layout.selector("onClickSealType", this, &CDialog_DaoYou_Seal::onClickSealType);
    layout.selector("onClickSealBtn", this, &CDialog_DaoYou_Seal::onClickSealBtn);
    bindHelpButton(layout, HelpTipId::HeroSeal);
}

void CDialog_DaoYou_Seal::onLoaded() {
    for (auto& type : points_) {
        // Made once here, after bind has filled mSealPoint, so showPoint and setHint can use the
        // ring without a null check.
        for (Point& point : type) point.ring = ProgressRing::replace(*point.mSealPoint, "seal_ring_segment.png");
    }
}

void CDialog_DaoYou_Seal::onEnter() {
    CDialog::onEnter();
    heroId_ = player().selectedHeroId;
    NewbieManager& tutorial = NewbieManager::sharedManager();
    tutorial.registerUI(GuideUiId::SealTab1, *mLongSealBtn);
    tutorial.registerUI(GuideUiId::SealTab2, *mFengSealBtn);
    for (int type = 0; type < kTypeCount; ++type) {
        tutorial.registerUI(kPointSteps[type], *points_[type][0].mSealPointBtn);
    }
    tutorial.registerUI(GuideUiId::SealClose, *mCloseBtn);
    showType();
    observe(note::HERO_TAB_CHANGE, &CDialog_DaoYou_Seal::onHeroTabChange);
    // Only this redraw asks for effects, so changing the tab or the hero shows full points without
    // the finish effect.
    observe(note::SELF_HERO_LIST_CHANGE, [this] { showType(true); });
}

void CDialog_DaoYou_Seal::onExit() {
    // The same six steps that onEnter registers; a step added there belongs here too.
    for (const GuideUiId step : {GuideUiId::SealPoint0, GuideUiId::SealPoint1, GuideUiId::SealPoint2,
                                 GuideUiId::SealTab1, GuideUiId::SealTab2, GuideUiId::SealClose}) {
        NewbieManager::sharedManager().closeStep(step);
    }
    CDialog::onExit();
}

void CDialog_DaoYou_Seal::onHeroTabChange() {
    const std::optional<int> selected = heroWindowSelection();
    // No selection closes the dialog instead of leaving the former hero on show.
    if (!selected) return close();
    heroId_ = *selected;
    showType();
}

void CDialog_DaoYou_Seal::showType(bool withEffects) {
    const CUserHero* hero = player().getHero(heroId_);
    // An unknown hero changes nothing on screen, so the last drawn state stays.
    if (!hero) return;
    for (int type = 0; Ref<Node> & panel : mPanel) panel->setVisible(type++ == type_);
    for (int type = 0; Button * tab : {mHuSealBtn.get(), mLongSealBtn.get(), mFengSealBtn.get()}) {
        tab->setSelected(type++ == type_);
    }
    for (const std::string_view sheet : kSheets) frameCache().addSheet(sheet);

    // Both sums count what the seals are worth, not how often they were used. With done 30 and
    // total 120 the labels read 30, 90 left and 25%.
    int done = 0;
    int total = 0;
    for (int index = 0; index < kPointCount; ++index) {
        const SEAL_INFO* seal = tables().seal.getSealInfo(index);
        const int uses = hero->sealCounts[type_][index];
        // A point without a table entry adds 0 to both sums and is drawn with a maximum of 0.
        const int value = seal ? seal->valueOf(uses) : 0;
        done += value;
        total += seal ? seal->valueOf(seal->maxUses) : 0;
        Point& point = points_[type_][index];
        // Picture names count from 1: type 1, index 2 is "long_3.png" when it has a value and
        // "long_3_d.png" when it has none.
        point.mSealPointBG->setPicture(
            formatText(value != 0 ? "%s%d.png" : "%s%d_d.png", kImagePrefixes[type_], index + 1));
        showPoint(point, uses, seal ? seal->maxUses : 0, player().items().getSealItem(type_, index) != nullptr,
                  withEffects);
    }
    // A blank between the two, which would otherwise run into one word.
    mLabelName->setText(formatText("%s %s", hero->getName_UTF8(), BaseAttribs::getAttribName(type_)));
    mLabelFinish->setText(std::to_string(done));
    mLabelLeft->setText(std::to_string(total - done));
    // A board whose seals are all worth nothing counts as untouched.
    const float share = total != 0 ? static_cast<float>(done) / static_cast<float>(total) * 100 : 0;
    // The width of 2 puts a blank before a single digit, so 7 reads " 7%" and 100 reads "100%".
    mLabelProgress->setText(formatText("%2.0f%%", static_cast<double>(share)));
}

void CDialog_DaoYou_Seal::showPoint(Point& point, int uses, int maxUses, bool hasSealItem, bool withEffects) {
    // With a maximum of 0 even an unused point counts as full, so it gets no hint, while the ring
    // below shows 0 instead of dividing by zero.
    const bool full = uses >= maxUses;
    point.ring->setPercentage(maxUses > 0 ? static_cast<float>(uses) / static_cast<float>(maxUses) * 100 : 0);
    // The test on uses keeps an unused point whose maximum is 0 from playing the effect.
    if (withEffects && uses > 0 && full) {
        playEffectOnce(*point.ring, "practice_finish_ani", point.ring->contentSize().center());
    }
    setHint(point, !full && hasSealItem);
    // Full points stay tappable as well, since the tooltip opens whatever the count is.
    point.mSealPointBtn->setEnabled(true);
}

void CDialog_DaoYou_Seal::setHint(Point& point, bool on) {
    // The pointer doubles as the on/off state. Redraws that change nothing return here, so a
    // running sparkle does not start again and no second one is added.
    if (on == (point.hint != nullptr)) return;
    if (!on) {
        // hint is a plain pointer to a child of the ring, so it is cleared in the same step that
        // removes the child.
        std::exchange(point.hint, nullptr)->removeFromParent();
        return;
    }
    point.hint = point.ring->add<BitmapAnimation>();
    point.hint->setPosition(point.ring->contentSize().center());
    point.hint->playEffect("menu_spark_ani", true);
    point.ring->setScale(kHintedScale);
}

void CDialog_DaoYou_Seal::onClickSealType(Button& sender) {
    const int type = sender.tag();
    // The tag becomes an index into the tables, so values outside 0 to kTypeCount - 1 are dropped.
    // A tap on the open tab neither redraws nor moves the tutorial.
    if (type == type_ || type < 0 || type >= kTypeCount) return;
    type_ = type;
    showType();
    if (kTabSteps[type] != GuideUiId::None) NewbieManager::sharedManager().nextStep(kTabSteps[type]);
}

void CDialog_DaoYou_Seal::onClickSealBtn(Button& sender) {
    if (!player().getHero(heroId_)) return;
    // A tag of 23 gives point 3. The type is taken from type_, whose panel is the only one
    // visible, and not from the tag.
    const int point = sender.tag() % 10;
    auto* tooltip =
        CPanelManager::getInstance().openTooltip<CHeroSealTooltipPanel>(TooltipKind::HeroSeal, sender.worldPosition());
    // Without a tooltip the tutorial step stays where it is, so the player can tap again.
    if (!tooltip) return;
    NewbieManager::sharedManager().nextStep(kPointSteps[type_]);
    tooltip->setSealInfo(heroId_, type_, point);
}

}  // namespace qiv
