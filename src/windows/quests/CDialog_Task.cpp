/*
 * Lists the player's quests under two tabs, accepted and acceptable, and lets each row track or
 * drop its quest. The window holds only the current tab; each tab change or quest note rebuilds
 * the whole list from the quest manager. Rows keep just the quest's id and look the quest up again
 * on every click.
 */
#include "windows/quests/CDialog_Task.h"

#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/TaskRequests.h"
#include "ui/CDialogManager.h"
#include "ui/RowList.h"
#include "ui/TabStrip.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/quests/TaskDisplay.h"

namespace qiv {
namespace {

constexpr float kRowX = 9;
constexpr float kRowGap = 10;

}  // namespace

Ref<CDialog> CDialog_Task::createDialog(int, int) {
    return CDialog_Task_Loader::load("UIRES/Task.ccbi");
}

void CDialog_Task::bind(LayoutBinder& layout) {
    layout.member("mTitleNode", mTitleNode);
    layout.member("mScrollView", mScrollView);
    layout.member("mEmptyTip", mEmptyTip);
    layout.selector("OnClickCloseBtn", [this] { close(); });
}

void CDialog_Task::onLoaded() {
    // Two tabs share the title's width, so a third would need another divisor.
    const Size tabSize(mTitleNode->width() / 2, mTitleNode->height());
    // The tag is the value of `TaskTab`, cast to a number below and back here.
    auto* tabs = mTitleNode->add<TabStrip>([this](int tag) { OnClickTableCallBack(TaskTab{tag}); }, tabSize);
    tabs->addTab(tr("TASK_TABLE_ACCEPTED"), static_cast<int>(TaskTab::Accepted));
    tabs->addTab(tr("TASK_TABLE_ACCEPTING"), static_cast<int>(TaskTab::Acceptable));
}

void CDialog_Task::onEnter() {
    CDialog::onEnter();
    // Drawn on entering too, since quests may have changed before the window began to listen.
    OnUpdateTaskList();
    observe(note::TASK_STATE_CHANGE, &CDialog_Task::OnUpdateTaskList);
}

void CDialog_Task::OnClickTableCallBack(TaskTab tab) {
    tab_ = tab;
    OnUpdateTaskList();
}

void CDialog_Task::OnUpdateTaskList() {
    const CUserTaskManager& tasks = player().tasks();
    const auto ids = tab_ == TaskTab::Accepted ? tasks.getAcceptedTaskList() : tasks.getAcceptableTaskList();
    const auto makeRow = [this](int taskId) {
        const auto row = CDialog_Task_Panel_Loader::load("UIRES/Task_Panel.ccbi");
        if (row) row->setTaskItemInfo(taskId, tab_);
        return row;
    };
    fillRows(*mScrollView, ids, makeRow, kRowX, kRowGap);
    // Follows the same ids as the rows, so the tip shows exactly when the chosen tab has no
    // quests.
    mEmptyTip->setVisible(ids.empty());
}

void CDialog_Task_Panel::bind(LayoutBinder& layout) {
    layout.member("mStateIcon", mStateIcon);
    layout.member("mTaskName", mTaskName);
    layout.member("mTaskGoal", mTaskGoal);
    layout.member("mTaskReward", mTaskReward);
    layout.member("mDropTaskBtn", mDropTaskBtn);
    layout.selector("OnClickFindWayBtnCallBack", [this] { OnClickFindWayBtnCallBack(); });
    layout.selector("OnClickDropTaskBtnCallBack", [this] { OnClickDropTaskBtnCallBack(); });
}

void CDialog_Task_Panel::setTaskItemInfo(int taskId, TaskTab tab) {
    const CUserTask* task = ownTask(taskId);
    // Without a quest the row keeps what its layout shows, and its id is not set.
    if (!task) return;
    taskId_ = taskId;
    const TASK_INFO& info = *task->info();
    const bool accepted = tab == TaskTab::Accepted;
    mStateIcon->setPicture(stateMark(*task));
    mTaskName->setText(formatText("%s( %s )", info.name, I18N::getTaskTypeFullName(info.taskType)));
    // An accepted quest has counts of its own; for one not yet accepted the text is made from the
    // id alone.
    const std::string progress = accepted ? task->richTargetCount() : CUserTask::richTargetCount(taskId);
    mTaskGoal->setText(info.richTaskInfo() + " " + progress);
    mTaskReward->setText(formatText("%s%d", tr("ESCORTSTARTPANEL_YAYUN_AWARD2"), info.reward));
    mDropTaskBtn->setVisible(accepted);
}

void CDialog_Task_Panel::OnClickFindWayBtnCallBack() const {
    // Checked before closing, so that a row without a quest leaves the window open.
    if (!ownTask(taskId_)) return;
    CDialogManager::getInstance().closeDialog(DialogTypeId::Task);
    player().tasks().trackTask(taskId_);
}

void CDialog_Task_Panel::OnClickDropTaskBtnCallBack() const {
    const CUserTask* task = ownTask(taskId_);
    // The button is hidden for quests not yet accepted, but the state is tested again, as it may
    // have changed since the row was drawn.
    if (!task || !task->accepted) return;
    // The server does not answer, so the model changes here.
    player().tasks().cancelTask(taskId_);
    CMessageHandlerCollection::CG_TASK_CANCEL_Generator(gameChannel(), taskId_);
}

}  // namespace qiv
