/*
 * Counts down the wait that BossManager holds and lets the player end it for a price. The end time
 * is read afresh on each tick and each click, so nothing here has to be kept in step with it. An
 * end time below 1 means that there is no wait, and both paths then close the panel instead of
 * going on.
 */
#include "windows/instances/CBoss_ReturnCD.h"

#include "model/manager/BossManager.h"
#include "services/TimeManager.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/Format.h"
#include "util/I18N.h"

namespace qiv {
namespace {

constexpr std::string_view kRefresh = "refresh";
/// How often a day the wait may be cleared, as the explanation tells; the server keeps count.
constexpr int kClearsADay = 20;

std::int64_t dieCdEnd() {
    return BossManager::sharedManager().dieCdEnd;
}

}  // namespace

Ref<CPanel> CBoss_ReturnCD::createPanel() {
    return CBoss_ReturnCD_Loader::load("UIRES/Boss_ReturnCD.ccbi");
}

void CBoss_ReturnCD::bind(LayoutBinder& layout) {
    layout.member("mReturnBtn", mReturnBtn);
    layout.member("mText", mText);
    layout.member("mReturnCD", mReturnCD);
    layout.selector("OnClickReturnBtnCallBack", [this] { OnClickReturnBtnCallBack(); });
}

void CBoss_ReturnCD::onLoaded() {
    mText->setText(tr("BOSS_FLUSHCDTIME_TIP") + formatText(tr("BOSS_DIE_CLEARCD_TIPS"), kClearPrice, kClearsADay));
}

void CBoss_ReturnCD::onEnter() {
    CPanel::onEnter();
    // Fills the label at once, so that it does not stand unfilled until the timer's first tick.
    onUpdateTime();
    schedule(kRefresh, 1.0f, [this](float) { onUpdateTime(); });
}

void CBoss_ReturnCD::onExit() {
    // A question about a wait that is over would charge for nothing.
    CDialogManager& dialogs = CDialogManager::getInstance();
    // Another alert may have taken the question's place since, and the comparison leaves that one
    // open.
    if (asked_ && dialogs.alertDialog() == asked_.get()) dialogs.closeAlertDialog();
    asked_ = nullptr;
    CPanel::onExit();
}

bool CBoss_ReturnCD::onTouchBegan(const Touch&) {
    return true;
}

void CBoss_ReturnCD::onUpdateTime() {
    if (dieCdEnd() < 1) return CPanelManager::getInstance().closeBoss_ReturnCD();
    const TimeManager& clock = TimeManager::sharedManager();
    mReturnCD->setText(formatText(tr("BOSS_SHOWCD"), TimeManager::getTimeLeftStr(clock.getTimeLeft(dieCdEnd()))));
}

void CBoss_ReturnCD::OnClickReturnBtnCallBack() {
    if (dieCdEnd() <= 0) return CPanelManager::getInstance().closeBoss_ReturnCD();
    confirmThen(*this, formatText(tr("BOSS_DIE_CLEARCD_AFFIRM"), kClearPrice),
                [] { BossManager::sharedManager().clearDieCD(); });
    // Picked up right after asking, while the current alert is still the one just opened; onExit
    // compares against it.
    asked_ = CDialogManager::getInstance().alertDialog();
}

}  // namespace qiv
