/*
 * Runs a row and a column of buttons that slide behind clipping scroll views. A press on the
 * switch only posts NAVMENU_SHOW; showPanel does the moving, by a slide or by a jump. When the
 * tutorial changes, onUpdateMenu closes up the gaps, resizes both parts and puts them in place
 * again. columnPlace and rowPlace work from shown_ and the present sizes, so the sizes must be
 * settled first.
 */
#include "scene/hud/NavigationMenu.h"

#include <array>
#include <utility>

#include "model/manager/GuildManager.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "services/Hints.h"
#include "services/SoundManager.h"
#include "ui/CPanelManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

void sitDownOrShowPractice() {
    if (player().seated) return CPanelManager::getInstance().openLianGongPanel();
    player().startSitDown();
}

void openGuild() {
    const bool isMember = GuildManager::sharedManager().myGuild.guildId != 0;
    CDialogManager::getInstance().openDialog(isMember ? DialogTypeId::FactionItem : DialogTypeId::Faction);
}

void openWorldMap() {
    if (CDialogManager::getInstance().checkDownload()) return;
    if (TeamManager::sharedManager().myTeamId != 0) return showHint("ERROR_TEAM_WORLDMAP");
    CPanelManager::getInstance().openWorldmap();
}

constexpr auto kRow = std::to_array<NavigationEntry>({
    {GuideUiId::SitDown, sitDownOrShowPractice},
    {GuideUiId::Guild, openGuild},
    {GuideUiId::Friends, openWindow<DialogTypeId::Friend>},
    {GuideUiId::Spirits, openWindow<DialogTypeId::ZhanXing>},
    {GuideUiId::Formation, toggleWindow<DialogTypeId::Zhenfa>},
    {GuideUiId::Bag, toggleWindow<DialogTypeId::Package>},
    {GuideUiId::None, toggleWindow<DialogTypeId::Task>},
    {GuideUiId::Recruit, toggleWindow<DialogTypeId::Recruit>},
    {GuideUiId::Hero, toggleWindow<DialogTypeId::Hero>},
});
// The index of the Bag entry in kRow, which has to move with it: PackageFullTip finds the button
// by this number.
constexpr std::size_t kBagSlot = 5;

constexpr auto kColumn = std::to_array<NavigationEntry>({
    {GuideUiId::Strengthen, openWindow<DialogTypeId::Strengthen>},
    {GuideUiId::None, openWindow<DialogTypeId::SystemSet>},
    {GuideUiId::None, openWorldMap},
});

constexpr int kButtonPitch = 80;
constexpr float kColumnWidth = 100;
constexpr float kColumnEnds = 60;
// The views that clip the sliding parts are larger than those, to leave room for the tutorial's arrow.
constexpr float kRoomLeft = 300;
constexpr float kRoomBelowRow = 20;
constexpr float kRoomAroundRow = 100;

constexpr float kSlideSeconds = 0.18f;
constexpr float kTurnSeconds = 0.1f;
constexpr float kBagCheckSeconds = 5;

// The "NAVMENU_SHOW" codes that slide.
constexpr int kSlideAway = 0;
constexpr int kSlideOut = 1;

// With view and container equal in size nothing is left to scroll, and the view serves only to
// clip.
void resize(ScrollView& view, Size size) {
    view.setViewSize(size);
    view.setContainerSize(size);
    view.scrollToTop();
}

}  // namespace

Ref<NavigationMenu> NavigationMenu::createPanel() {
    return CreateNavigationMenuLoader::load("UIRES/NavigationMenu.ccbi");
}

void NavigationMenu::bind(LayoutBinder& layout) {
    layout.member("mColScrollView", mColScrollView);
    layout.member("mScrollView", mScrollView);
    layout.member("mColNode", mColNode);
    layout.member("mNgMenuNode", mNgMenuNode);
    layout.member("mScale9Sprite", mScale9Sprite);
    layout.member("mScrollSwith", mScrollSwith);
    layout.member("mPackageFull", mPackageFull);
    for (const NavigationEntry& entry : kColumn) column_.add(layout, "mColBtn%d", entry);
    for (const NavigationEntry& entry : kRow) row_.add(layout, "mRowBtn%d", entry);
    layout.selector("OnClickColBtnCallBack", [this](Button& sender) { column_.press(sender); });
    layout.selector("OnClickRowBtnCallBack", [this](Button& sender) { row_.press(sender); });
    layout.selector("OnClickSwitchCallBack", this, &NavigationMenu::onClickSwitch);
}

void NavigationMenu::onLoaded() {
    // Taken before onUpdateNavPanel first shrinks the row. Each later size is worked out from this
    // full one, so repeated updates do not add up.
    fullRow_ = {mScrollView->position(), mScale9Sprite->contentSize()};
    mColScrollView->setTouchEnabled(false);
    mScrollView->setTouchEnabled(false);
}

void NavigationMenu::onEnter() {
    Layer::onEnter();
    // Has to precede onUpdateMenu, whose jump places both parts by this flag.
    shown_ = false;
    column_.registerWithGuide(GuideUiType::NavigationMenu);
    row_.registerWithGuide(GuideUiType::NavigationMenu);
    onUpdateMenu();
    observe(note::NEWBIE_UID_CHANGE, &NavigationMenu::onUpdateMenu);
    schedule("bag", kBagCheckSeconds, [this] { PackageFullTip(); });
}

void NavigationMenu::showPanel(bool show, bool quick) {
    if (std::exchange(shown_, show) == show) return;
    mScrollSwith->stopAllActions();
    if (quick) {
        jumpIntoPlace();
    } else {
        mScrollSwith->runAction(action::rotateTo(kTurnSeconds, show ? -90 : 90));
        slideIntoPlace();
    }
    if (show) PackageFullTip();
    SoundManager::sharedManager().playEffect(Sound::NavigationMenu);
}

void NavigationMenu::onClickSwitch() {
    // Further presses are dropped until jumpIntoPlace or the end of a slide clears the flag.
    if (std::exchange(busy_, true)) return;
    post(note::NAVMENU_SHOW, shown_ ? kSlideAway : kSlideOut);
}

// The order matters: flags first, then sizes that depend on how many buttons are shown, then
// positions that depend on the sizes. The jump also cuts short a slide under way.
void NavigationMenu::onUpdateMenu() {
    column_.followGuide();
    row_.followGuide();
    onUpdateColPanel();
    onUpdateNavPanel();
    jumpIntoPlace();
    PackageFullTip();
}

void NavigationMenu::onUpdateColPanel() {
    // With two of the three buttons shown the height is 2 * 80 + 60 = 220.
    const float height = static_cast<float>(column_.closeUp(NavigationSlots::From::First) * kButtonPitch) + kColumnEnds;
    mColNode->setContentSize({kColumnWidth, height});
    resize(*mColScrollView, {kColumnWidth + kRoomLeft, height});
}

void NavigationMenu::onUpdateNavPanel() {
    // With six of the nine buttons shown the gap is 3 * 80 = 240: the row gets 240 narrower and
    // its view starts 240 further right, so the right end stays where the layout had it.
    const auto gap = static_cast<float>((std::ssize(kRow) - row_.closeUp(NavigationSlots::From::Last)) * kButtonPitch);
    const Size size{fullRow_.size.width - gap, fullRow_.size.height};
    mNgMenuNode->setContentSize(size);
    mScale9Sprite->setContentSize(size);
    resize(*mScrollView, {size.width + kRoomLeft, size.height + kRoomAroundRow});
    mScrollView->setPositionX(fullRow_.minX() + gap - kRoomLeft);
}

void NavigationMenu::PackageFullTip() {
    const NavigationSlots::Slot& bag = row_[kBagSlot];
    mPackageFull->setVisible(bag.shown && player().items().getPackageIdleCount() <= 0);
    mPackageFull->setPositionX(bag.button->position().x - 5);
}

Vec2 NavigationMenu::columnPlace() const {
    // A shift down by its own height takes the column out of a view that is equally high.
    return {kRoomLeft, shown_ ? 0 : -mColNode->height()};
}

// The view begins kRoomLeft before the row, so x = 300 is the row's shown place. A row 500 wide
// hides at 1100, which is 300 past the view's right edge at 800.
Vec2 NavigationMenu::rowPlace() const {
    // Far enough to take an arrow that points at its first button along.
    return {shown_ ? kRoomLeft : mNgMenuNode->width() + 2 * kRoomLeft, kRoomBelowRow};
}

void NavigationMenu::jumpIntoPlace() {
    mColNode->stopAllActions();
    mNgMenuNode->stopAllActions();
    mColNode->setPosition(columnPlace());
    mNgMenuNode->setPosition(rowPlace());
    // Stopping the actions also stops the call that would have cleared the flag at the end of a
    // slide.
    busy_ = false;
}

void NavigationMenu::slideIntoPlace() {
    mColNode->runAction(action::moveTo(kSlideSeconds, columnPlace()));
    mNgMenuNode->runAction(
        action::sequence({action::moveTo(kSlideSeconds, rowPlace()), action::call([this] { busy_ = false; })}));
}

}  // namespace qiv
