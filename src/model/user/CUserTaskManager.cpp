/*
 * Holds the tasks by id and moves their progress along with what happens in the game. Item, fight
 * and recruit events each pass a counting rule to recount, which applies it to the accepted tasks
 * and posts a change where the stored count moved. The lists and NPC states are filters run
 * through select, and trackTask picks a destination from the task's state.
 */
#include "model/user/CUserTaskManager.h"

#include "configs/ConfigCenter.h"
#include "model/actors/ScenePlayer.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "ui/CPanelManager.h"
#include "util/LookUp.h"
#include "util/Notes.h"

namespace qiv {
namespace {

int collected(const TASK_INFO& row) {
    return player().items().getItemCountById(row.targetItemId, true);
}

void walkToNpc(int npcId) {
    // Does nothing while there is no scene player.
    if (player().scenePlayer) player().scenePlayer->findPathToNpc(npcId);
}

}  // namespace

void CUserTaskManager::addTask(int id, bool accepted, int progress, bool notify) {
    const TASK_INFO* row = tables().task.getTask(id);
    if (!row) return;
    // The entry is replaced as a whole, so earlier progress is gone before the new count is set.
    // The id must be in place by then, because setCurrentTargetCount finds the row through it.
    CUserTask& task = tasks[id] = {id, accepted};
    // For a collecting task the caller's progress is ignored and the items owned now are counted.
    task.setCurrentTargetCount(row->targetKind == TaskTarget::GetItems ? collected(*row) : progress);
    if (notify) post(note::TASK_STATE_CHANGE);
}

const CUserTask* CUserTaskManager::getTask(int id) const {
    return lookUp(tasks, id);
}

void CUserTaskManager::cancelTask(int id) {
    if (!tasks.contains(id)) return;
    // The entry stays, unaccepted and with no progress, so the task can be offered again.
    tasks[id] = {id};
    post(note::TASK_STATE_CHANGE);
}

void CUserTaskManager::finishTask(int id) {
    // An id that is not held changes nothing and posts nothing.
    if (removeFormList(id)) post(note::TASK_STATE_CHANGE);
}

void CUserTaskManager::recount(const std::function<int(const TASK_INFO&, int)>& count) {
    for (auto& [id, task] : tasks) {
        const TASK_INFO* row = task.info();
        if (!task.accepted || !row) continue;
        const int before = task.targetCount;
        task.setCurrentTargetCount(count(*row, before));
        // Compared after clamping: a fight task at 3 of 3 is given 4, stays at 3 and posts
        // nothing.
        if (task.targetCount != before) post(note::TASK_STATE_CHANGE);
    }
}

void CUserTaskManager::onItemChange(int itemId) {
    // The number owned replaces the progress, so it can also fall. Tasks of another kind or item
    // get their own progress back and stay as they are.
    recount([=](const TASK_INFO& row, int progress) {
        return row.targetKind == TaskTarget::GetItems && row.targetItemId == itemId ? collected(row) : progress;
    });
}

void CUserTaskManager::onFightInstance(int instanceId, int floor) {
    recount([=](const TASK_INFO& row, int progress) {
        const bool isTarget = row.targetInstanceId == instanceId && row.targetFloor == floor;
        return row.targetKind == TaskTarget::Fight && isTarget ? progress + 1 : progress;
    });
}

void CUserTaskManager::onRecruitHero(int heroId) {
    recount([=](const TASK_INFO& row, int progress) {
        return row.targetKind == TaskTarget::Recruit && row.targetId == heroId ? progress + 1 : progress;
    });
}

std::vector<int> CUserTaskManager::select(const std::function<bool(const CUserTask&, const TASK_INFO&)>& wanted) const {
    std::vector<int> ids;
    const CUserHero* hero = player().getMainHero();
    for (const auto& [id, task] : tasks) {
        const TASK_INFO* row = task.info();
        // Before the main hero has arrived the result is empty, and a task without a table row is
        // not listed.
        if (hero && row && hero->level >= row->level && wanted(task, *row)) ids.push_back(id);
    }
    return ids;
}

std::vector<int> CUserTaskManager::getAcceptableTaskList() const {
    return select([](auto& task, auto&) { return !task.accepted; });
}

std::vector<int> CUserTaskManager::getAcceptedTaskList() const {
    return select([](auto& task, auto&) { return task.accepted; });
}

std::vector<int> CUserTaskManager::getTaskListByNpc(int npcId) const {
    // With acceptNpc 7 and finishNpc 9, the task belongs to 7 until isCanFinish() holds and to 9
    // from then on.
    return select([=](auto& task, auto& row) { return npcId == (task.isCanFinish() ? row.finishNpc : row.acceptNpc); });
}

bool CUserTaskManager::getNpcAcceptableTaskState(int npcId) const {
    return !select([=](auto& task, auto& row) { return !task.accepted && row.acceptNpc == npcId; }).empty();
}

bool CUserTaskManager::getNpcAcceptedTaskState(int npcId) const {
    // Holds for tasks still in progress as well as for those ready to hand in.
    return !select([=](auto& task, auto& row) { return task.accepted && row.finishNpc == npcId; }).empty();
}

bool CUserTaskManager::getNpcAcceptedFinishTaskState(int npcId) const {
    return !select([=](auto& task, auto& row) { return task.isCanFinish() && row.finishNpc == npcId; }).empty();
}

void CUserTaskManager::trackTask(int id) {
    const CUserTask* task = getTask(id);
    const TASK_INFO* row = task ? task->info() : nullptr;
    if (!row) return;
    if (!task->accepted) return walkToNpc(row->acceptNpc);
    if (task->isCanFinish()) return walkToNpc(row->finishNpc);
    if (row->targetKind == TaskTarget::Recruit) return walkToNpc(row->targetItemId);
    // The walks to an NPC return earlier and leave trackedTaskId as it was.
    trackedTaskId = id;
    player().instances().findPathToInstance(row->targetInstanceId);
}

void CUserTaskManager::showNpcTalkPanel(int npcId) const {
    CPanelManager::getInstance().openNPCDialog(npcId);
}

void CUserTaskManager::showFullTalk(int taskId) const {
    CPanelManager::getInstance().openFullscreenDialog(taskId);
}

}  // namespace qiv
