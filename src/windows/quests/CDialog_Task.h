/*
 * Declares the quest log window and the row that shows one task in it. Both find their child nodes
 * by name through bind(), which a layout loader drives. The window remembers the chosen tab, and a
 * row is told its task and tab through setTaskItemInfo().
 */
#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"

namespace qiv {

enum class TaskTab { Accepted = 0, Acceptable = 1 };

/// The quest log: the tasks that the player has taken on, and those on offer.
class CDialog_Task final : public CDialog {
public:
    CDialog_Task() : CDialog(DialogTypeId::Task) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void OnClickTableCallBack(TaskTab tab);
    void OnUpdateTaskList();

    Ref<Node> mTitleNode;
    Ref<ScrollView> mScrollView;
    Ref<Label> mEmptyTip;
    // A new window starts on the tasks already taken on, not on those on offer.
    TaskTab tab_ = TaskTab::Accepted;
};

/// One task in the quest log.
class CDialog_Task_Panel final : public Node, public LayoutTarget {
public:
    void setTaskItemInfo(int taskId, TaskTab tab);

private:
    void bind(LayoutBinder& layout) override;

    void OnClickFindWayBtnCallBack() const;
    void OnClickDropTaskBtnCallBack() const;

    Ref<Sprite> mStateIcon;
    Ref<Label> mTaskName;
    Ref<Label> mTaskGoal;
    Ref<Label> mTaskReward;
    Ref<Button> mDropTaskBtn;
    // Stays 0 until the row is given a task, so the button handlers depend on setTaskItemInfo()
    // having run.
    int taskId_ = 0;
};

using CDialog_Task_Loader = LayoutLoader<CDialog_Task>;
using CDialog_Task_Panel_Loader = LayoutLoader<CDialog_Task_Panel>;

}  // namespace qiv
