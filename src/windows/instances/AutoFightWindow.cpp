/*
 * Sets up, starts and follows a run of automatic fights. The run lives in the player's
 * CUserInstance, not in the window, so a window opened during a run takes its instance, floors and
 * results from there. Starting a run writes that shared state and then switches it on; two
 * notifications and a one-second timer keep the controls, the reward rows and the bar in step with
 * it. The policy decides whether one floor is repeated or a list of elite floors is worked
 * through, and which controls the layout must supply.
 */
#include "windows/instances/AutoFightWindow.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/InstanceRequests.h"
#include "services/Hints.h"
#include "services/TimeManager.h"
#include "ui/CDialogManager.h"
#include "ui/richtext/HtmlParser.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// The count limits, the displayed cost and the start checks all use this value, so they agree with
// one another.
constexpr int kEnergyAFight = 10;
constexpr int kFastFinishPrice = 2;  ///< For each fight left.
constexpr float kRowX = 9;
constexpr float kRowGap = 10;
constexpr float kRowBottom = 5;
constexpr int kDropWidth = 330;
constexpr Vec2 kDropPlace{8, 62};
constexpr std::string_view kBarTimer = "bar";

CUserInstance& instances() {
    return player().instances();
}

// Extra energy counts in full towards what a run may use.
int usableEnergy() {
    return player().energy + player().extraEnergy;
}

/// The entry of `floors` that is due with `remaining` fights left, held inside the list.
int dueFloor(const std::vector<int>& floors, int remaining) {
    // With floors {3, 5, 8}, 3 fights left gives index 0 and floor 3, and 1 left gives index 2 and
    // floor 8. With 0 left the index would be 3, so it is held at 2; with more fights than floors
    // it is held at 0. An empty list gives 0, as there is no entry to return.
    if (floors.empty()) return 0;
    const int last = static_cast<int>(floors.size()) - 1;
    return floors[static_cast<std::size_t>(std::clamp(last + 1 - remaining, 0, last))];
}

}  // namespace

Ref<CDialog> CDialog_FuBen_Onhook::createDialog(int instanceId, int floor) {
    auto window = LayoutLoader<CDialog_FuBen_Onhook>::load("UIRES/FuBen_Onhook.ccbi");
    // This has to follow the load, because setUp writes to controls that bind and onLoaded
    // provide.
    if (window) window->setFuBenOnhookFloor(instanceId, floor);
    return window;
}

Ref<CDialog> CDialog_JYFuBen_Onhook::createDialog(int instanceId, int) {
    auto window = LayoutLoader<CDialog_JYFuBen_Onhook>::load("UIRES/JYFuBen_Onhook.ccbi");
    if (window) window->setFuBenOnhook(instanceId);
    return window;
}

void AutoFightWindow::bind(LayoutBinder& layout) {
    layout.member("mName", mName);
    layout.member("mNameScrollView", mNameScrollView);
    layout.member("mScrollView", mScrollView);
    layout.member("mOnhook", mOnhook);
    layout.member("mOnhooking", mOnhooking);
    layout.member("mTimeNode", mTimeNode);
    layout.member("mStartBtn", mStartBtn);
    layout.member("mFastFinshBtn", mFastFinshBtn);
    layout.member("mStopOnHookBtn", mStopOnHookBtn);
    layout.selector("OnClickCloseBtn", [this] { CDialogManager::getInstance().closeDialog(dialogType); });
    layout.selector("OnClickStartBtnCallBack", [this] { OnClickStartBtnCallBack(); });
    layout.selector("OnClickFastFinshBtnCallBack", [this] { OnClickFastFinshBtnCallBack(); });
    // Stopping touches only the shared state, so the handler needs nothing from the window, which
    // stays open.
    layout.selector("OnClickStopOnHookBtnCallBack", [] { instances().setAutoFighting(false); });
    // The controls below are bound for the floor policy alone. In an elite window they stay null,
    // which is why later code tests mSurplusCount and mOnHookCountStr before using them.
    if (policy_ == Policy::Elite) return;
    layout.member("mOnHookCountStr", mOnHookCountStr);
    layout.member("mLostStr", mLostStr);
    layout.member("mSurplusCount", mSurplusCount);
    layout.selector("OnClickMaxOnHookCountBtnCallBack", [this] { OnClickMaxOnHookCountBtnCallBack(); });
    layout.selector("OnClickLArrowBtnCallBack", [this] { changeCount(-1); });
    layout.selector("OnClickRArrowBtnCallBack", [this] { changeCount(+1); });
}

void AutoFightWindow::onLoaded() {
    bar_ = mTimeNode->add<Progress>("jingli_tiao.png", "", true);
    bar_->setAnchor({0, 0});
    bar_->setPosition({0, 0});
    bar_->setContentSize(mTimeNode->contentSize());
    names_ = makeStyled<Label>("label", "small");
    mNameScrollView->addContent(names_);
    names_->setAnchor({0, 0.5f});
    names_->setPosition({20, 0});
}

bool AutoFightWindow::isRunningTask() const {
    return player().instances().autoFighting;
}

void AutoFightWindow::setUp(int instanceId, int floor) {
    const CUserInstance& state = instances();
    // A run under way takes precedence over the arguments, so a window opened for another instance
    // still shows the one being fought.
    instanceId_ = state.autoFighting ? state.autoInstanceId : instanceId;
    if (policy_ == Policy::Floor) {
        // A floor run stores its single floor as the only entry of autoFloors, hence front(). The
        // argument is used when there is no run or the list is empty.
        floor_ = state.autoFighting && !state.autoFloors.empty() ? state.autoFloors.front() : floor;
        const INSTANCEFLOOR_INFO* row = tables().instanceFloor.getInstanceFloor(instanceId_, floor_);
        if (row) showNames(row->name, row->getMonsterHeroNames());
        return;
    }
    // During a run the list must be the one the run started with, because nextFloor() finds its
    // place by counting back from the end.
    floors_ = state.autoFighting ? state.autoFloors : state.getEliteCanFightFloors();
    const INSTANCE_INFO* instance = tables().instance.getInstance(instanceId_);
    if (!instance) return;
    std::string names;
    for (const int each : floors_) {
        if (const INSTANCEFLOOR_INFO* row = tables().instanceFloor.getInstanceFloor(instanceId_, each)) {
            names += row->getMonsterHeroNames();
        }
    }
    showNames(instance->name, names);
}

void AutoFightWindow::showNames(const std::string& title, const std::string& names) {
    names_->setText(names);
    // The container is at least as high as the view, and the label is centred in it by its
    // vertical anchor of 0.5. In a view 80 high, a text of 50 gives a height of 80 and a y of 40;
    // a text of 200 gives 200 and 100.
    const float height = std::max(names_->height(), mNameScrollView->height());
    names_->setPosition({20, height / 2});
    mNameScrollView->setContainerSize({mNameScrollView->containerSize().width, height});
    mNameScrollView->scrollToTop();
    mName->setText(title);
}

void AutoFightWindow::onEnter() {
    CDialog::onEnter();
    onStateUpdate();
    observe(note::AUTO_FIGHT_STATE_UPDATE, &AutoFightWindow::onStateUpdate);
    // Called once directly to build rows for results that were already stored before the window
    // opened; the observer handles those that follow.
    onFightResultArrive();
    observe(note::FIGHT_RESULT_ARRIVE, &AutoFightWindow::onFightResultArrive);
    schedule(kBarTimer, 1.0f, [this](float) { onUpdateTime(); });
}

void AutoFightWindow::onStateUpdate() {
    const bool running = instances().autoFighting;
    mOnhook->setVisible(!running);
    mOnhooking->setVisible(running);
    mStartBtn->setVisible(!running);
    mFastFinshBtn->setVisible(running);
    mStopOnHookBtn->setVisible(running);
    // Without a run there is no bar or remaining count to refresh, only the count that the player
    // is choosing.
    if (!running) return updateCountString();
    bar_->setMaxValue(CUserInstance::kAutoFightSeconds);
    if (mSurplusCount) mSurplusCount->setText(formatText("%d", instances().autoRemaining));
    onUpdateTime();
}

void AutoFightWindow::onUpdateTime() {
    const std::int64_t next = instances().nextAutoFightTime;
    // Without a next fight time the bar keeps its last value.
    if (next > 0) bar_->setValue(TimeManager::sharedManager().getTimeLeft(next));
}

void AutoFightWindow::updateCountString() {
    if (!mOnHookCountStr) return;
    mOnHookCountStr->setText(formatText("%d", count_));
    mLostStr->setText(tr("INSTANCE_SET_JINGLI_1", count_ * kEnergyAFight));
}

void AutoFightWindow::changeCount(int by) {
    // Integer division drops the energy that does not pay for a whole fight: 35 energy allows 3.
    // The arrows stop at that limit and at 1.
    const int most = usableEnergy() / kEnergyAFight;
    if ((by > 0 && count_ < most) || (by < 0 && count_ > 1)) count_ += by;
    updateCountString();
}

void AutoFightWindow::OnClickMaxOnHookCountBtnCallBack() {
    // Unlike the arrows, this can set 0, when less than one fight's energy is left.
    // OnClickStartBtnCallBack turns that count down.
    count_ = usableEnergy() / kEnergyAFight;
    updateCountString();
}

void AutoFightWindow::OnClickStartBtnCallBack() {
    if (policy_ == Policy::Floor) {
        if (count_ <= 0) return showHint("ERROR_INSTANCE_AUTOFIGHT_ZERO_COUNT");
        if (usableEnergy() < count_ * kEnergyAFight) return showHint("ERROR_INSTANCE_AUTOFIGHT_JINGLI_NO_NEED");
    } else {
        // The list of winnable elite floors is built again at the click, since it may have changed
        // while the window was open.
        setUp(instanceId_, 0);
        if (floors_.empty()) return showHint("ERROR_INSTANCE_AUTOFIGHT_ELITE_NOT_MONSTER");
        // An elite run needs energy for just one fight to start, whereas a floor run needs it for
        // the whole chosen count.
        if (usableEnergy() < kEnergyAFight) return showHint("ERROR_INSTANCE_AUTOFIGHT_JINGLI_NO_NEED");
    }
    if (player().items().getPackageIdleCount() == 0) return showHint("ERROR_INSTANCE_AUTOFIGHT_PACKAGE_FULL");
    onConfirmStartFight();
}

void AutoFightWindow::onConfirmStartFight() {
    mScrollView->clearContent();
    // The rows and the stored results must be cleared together, because onFightResultArrive takes
    // the number of rows as the index of the next result to show.
    rows_.clear();
    CUserInstance& state = instances();
    state.autoResults.clear();
    state.autoInstanceId = instanceId_;
    if (policy_ == Policy::Floor) {
        state.autoRemaining = count_;
        state.autoFloors = {floor_};
    } else {
        // One fight for each floor, so the remaining count also tells which floor is due.
        state.autoRemaining = static_cast<int>(floors_.size());
        state.autoFloors = floors_;
    }
    // Switched on only after the floors and the count are in place, so that whatever reacts to the
    // start finds a complete run.
    state.setAutoFighting(true);
    CDialogManager::getInstance().closeAlertDialog();
}

void AutoFightWindow::onFightResultArrive() {
    const auto& results = instances().autoResults;
    // Only results without a row are added: with 3 rows and 5 results, those at indexes 3 and 4. A
    // repeated notification therefore adds nothing twice.
    for (std::size_t i = rows_.size(); i < results.size(); ++i) addSweepRewardItem(static_cast<int>(i), results[i]);
    if (mSurplusCount) mSurplusCount->setText(formatText("%d", instances().autoRemaining));
    onUpdateTime();
}

void AutoFightWindow::addSweepRewardItem(int index, const AutoFightResult& result) {
    const auto row = CDialog_SweepReward_Panel_Loader::load("UIRES/SweepReward_Panel.ccbi");
    if (!row) return;
    const float pitch = row->height() + kRowGap;
    // The newest row is at the bottom.
    for (const Ref<Node>& older : rows_) older->setPosition(older->position() + Vec2(0, pitch));
    row->place(anchor::bottomLeft, {kRowX, kRowBottom});
    row->setSweepRewardInfo(index, result.experience, result.drops);
    mScrollView->addContent(row);
    rows_.push_back(row);

    // Rows 90 high have a pitch of 100, so three of them stand at 5, 105 and 205 and need a
    // container 3 * 100 + 5 = 305 high.
    const float height = pitch * static_cast<float>(rows_.size()) + kRowBottom;
    mScrollView->setContainerSize({mScrollView->containerSize().width, height});
    // Rows start at the top until they fill the view; from then on the newest are in view.
    const float y = height < mScrollView->height() ? mScrollView->minContainerOffset().y : 0;
    mScrollView->setContentOffset({0, std::max(y, kRowBottom)});
}

int AutoFightWindow::nextFloor() const {
    // A floor run stays on one floor; an elite run moves along its list as the remaining count
    // falls.
    return policy_ == Policy::Floor ? floor_ : dueFloor(floors_, instances().autoRemaining);
}

void AutoFightWindow::OnClickFastFinshBtnCallBack() {
    confirmThen(*this, tr("INSTANCE_AUTOFIGHT_FLUSH_AFFIRM", instances().autoRemaining * kFastFinishPrice),
                [this] { onConfirmFastComplete(); });
}

void AutoFightWindow::onConfirmFastComplete() const {
    const CUserInstance& state = instances();
    // A run that ended while the question was open leaves nothing to pay for.
    if (!state.autoFighting || state.autoRemaining <= 0) return;
    // For an empty list nextFloor() would return 0, which is not an entry of the run.
    if (policy_ == Policy::Elite && floors_.empty()) return;
    const int count = policy_ == Policy::Floor ? state.autoRemaining : 1;
    CMessageHandlerCollection::CG_INSTANCE_AUTO_FLUSH_Generator(gameChannel(), instanceId_, nextFloor(), count, false);
}

void CDialog_SweepReward_Panel::bind(LayoutBinder& layout) {
    layout.member("mTurn", mTurn);
    layout.member("mGetExp", mGetExp);
    layout.member("mDropReward", mDropReward);
}

void CDialog_SweepReward_Panel::setSweepRewardInfo(int index, const std::string& experienceText,
                                                   const std::string& dropText) {
    // The index counts from 0, the displayed round from 1.
    mTurn->setText(tr("INSTANCE_AUTOFIGHT_ROUND_INFO", index + 1));
    mGetExp->setText(experienceText);
    const auto drops = HtmlParser::createParserHtml(dropText, kDropWidth);
    drops->setPosition(kDropPlace);
    // The parsed drops are added as a new child and nothing is removed, so this is meant to be
    // called once for each row, as addSweepRewardItem does.
    mDropReward->addChild(drops);
}

}  // namespace qiv
