/*
 * Shows up to three tasks on the world screen and keeps the tutorial's task arrow on the first
 * that wants guidance. The constructor builds a fixed set of rows; onUpdateTaskList() sorts the
 * task ids, gives one to each row and aims the arrow again, both on entry and whenever a task
 * changes state. The arrow is shared with the talk panels, and its parent tells who holds it, so
 * the tracker moves or hides it only when it is free or its own.
 */
#include "windows/quests/TaskTrackPanel.h"

#include <algorithm>
#include <array>

#include "engine/Director.h"
#include "engine/Files.h"
#include "model/actors/NewbieArraw.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "ui/WindowLayer.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/quests/TaskDisplay.h"

namespace qiv {
namespace {

constexpr int kRows = 3;
constexpr Size kSize{140, 360};
/// From the screen's top left corner.
constexpr Vec2 kMargin{20, 160};

struct TypeLook {
    int taskType;
    std::string_view mark;
    int rank;  ///< The lowest comes first.
};
// Shared by the last listed type and by types without an entry, so these mix in the order in which
// they came.
constexpr int kLastRank = 3;
constexpr std::array kTypeLooks{
    TypeLook{4, "task_type_xin.png", 0},
    TypeLook{0, "task_type_zhuline.png", 1},
    TypeLook{1, "task_type_zhiline.png", 2},
    TypeLook{3, "task_type_jing.png", kLastRank},
};

const TypeLook* lookOf(const CUserTask& task) {
    const auto found = std::ranges::find(kTypeLooks, task.info()->taskType, &TypeLook::taskType);
    return found == kTypeLooks.end() ? nullptr : &*found;
}

std::vector<int> tasksByUrgency() {
    std::vector<int> ids = player().tasks().getAcceptedTaskList();
    std::ranges::copy(player().tasks().getAcceptableTaskList(), std::back_inserter(ids));
    // The sort must be stable: accepted tasks were put in first and so stay ahead of offered ones
    // of equal rank. Accepted types 1 and 0 with an offered type 0 have ranks 2, 1 and 1, which
    // gives accepted 0, offered 0, accepted 1.
    std::ranges::stable_sort(ids, {}, [](int id) {
        const TypeLook* look = lookOf(*ownTask(id));
        return look ? look->rank : kLastRank;
    });
    return ids;
}

std::string nextStopIcon(const CUserTask& task) {
    if (!task.accepted) return task.info()->getAcceptNPCIcon();
    return task.isCanFinish() ? task.info()->getFinishNPCIcon() : task.info()->getTargetIcon();
}

/// Windows are drawn over the tracker, so an arrow that reaches under one would peek out from beneath it.
bool isUnderAWindow(const Rect& box) {
    const Scene* scene = director().runningScene();
    // Looks only at the scene's direct children, and a window without a frame covers nothing.
    return scene && std::ranges::any_of(scene->children(), [&box](const Ref<Node>& child) {
               const auto* window = dynamic_cast<const WindowLayer*>(child.get());
               return window && window->isVisible() && window->frame() && window->frame()->worldBox().intersects(box);
           });
}

}  // namespace

void CDialog_Task_key::bind(LayoutBinder& layout) {
    layout.member("mNpcIcon", mNpcIcon);
    layout.member("mTaskType", mTaskType);
    layout.member("mTaskState", mTaskState);
    layout.selector("OnClickTaskBtnCallBack", [this] { player().tasks().trackTask(taskId_); });
}

void CDialog_Task_key::onLoaded() {
    // Kept before setTaskId() first replaces it, because a row is reused for tasks of different
    // types and must be able to return to the plain mark.
    plainTypeMark_ = mTaskType->frame();
}

void CDialog_Task_key::setTaskId(int taskId) {
    taskId_ = taskId;
    const CUserTask* task = ownTask(taskId);
    setVisible(task != nullptr);
    if (!task) return;
    const TypeLook* look = lookOf(*task);
    mTaskType->setFrame(look ? picture(look->mark) : plainTypeMark_);
    mTaskState->setPicture(stateMark(*task));
    const std::string icon = nextStopIcon(*task);
    if (!icon.empty() && files().exists(icon)) mNpcIcon->setPicture(icon);
}

TaskTrackPanel::TaskTrackPanel() {
    setContentSize(kSize);
    place(anchor::topLeft, {kMargin.x, director().visibleSize().height - kMargin.y});
    for (int index = 0; index < kRows; ++index) {
        const auto row = CDialog_Task_key_Loader::load("UIRES/Task_Key.ccbi");
        if (!row) return;
        row->setName(formatText("tracked%d", index));
        // Places count up from the bottom while rows count down from the top: with a height of
        // 120, rows 0, 1 and 2 sit at 240, 120 and 0.
        row->place(anchor::bottomLeft, {0, row->height() * static_cast<float>(kRows - 1 - index)});
        addChild(row);
        rows_.push_back(row);
    }
    arrowHolder_ = add<Node>();
}

void TaskTrackPanel::onEnter() {
    Node::onEnter();
    // Changes made before the observers below are set up bring no note, so the rows are filled
    // once by hand.
    onUpdateTaskList();
    observe(note::TASK_STATE_CHANGE, &TaskTrackPanel::onUpdateTaskList);
    observe(note::BACK_TASKTRACE, &TaskTrackPanel::onUpdateNewbie);
    // Windows open, close and slide in without a word to the tracker.
    schedule("uncover", 0, [this] { arrowHolder_->setVisible(!isUnderAWindow(arrowBox_)); });
}

void TaskTrackPanel::onExit() {
    NewbieArraw& arrow = NewbieManager::sharedManager().getTaskArraw();
    // A talk panel may be holding the arrow at this moment, and its arrow must stay.
    if (arrow.parent() == arrowHolder_) arrow.hide();
    Node::onExit();
}

void TaskTrackPanel::onUpdateTaskList() {
    std::vector<int> ids = tasksByUrgency();
    // Cuts a long list and pads a short one with zeros, which hide their rows: a single task 7
    // becomes 7, 0, 0.
    ids.resize(rows_.size());
    for (std::size_t index = 0; index < rows_.size(); ++index) rows_[index]->setTaskId(ids[index]);
    onUpdateNewbie();
}

void TaskTrackPanel::onUpdateNewbie() {
    NewbieArraw& arrow = NewbieManager::sharedManager().getTaskArraw();
    // Nothing is lost by leaving here: the talk panels post BACK_TASKTRACE when they exit, which
    // runs this method again.
    if (arrow.parent() && arrow.parent() != arrowHolder_) return;
    const auto guided = std::ranges::find_if(rows_, [](const Ref<CDialog_Task_key>& row) {
        // Spare rows hold an id without a task, so the null check passes over them.
        const CUserTask* task = ownTask(row->taskId());
        return task && task->info()->guideArrow;
    });
    if (guided == rows_.end()) return arrow.hide();

    CDialog_Task_key& row = **guided;
    arrow.setString(tr("NEWBIE_TASK_TRACE"));
    arrow.setDir(ArrowDirection::Right);
    arrow.show(arrowHolder_, &row, row.position() + row.contentSize().at(anchor::right));
    // Taken at rest, where it reaches farthest from the row; the bounce brings it back towards the row.
    arrowBox_ = arrow.worldBox();
}

}  // namespace qiv
