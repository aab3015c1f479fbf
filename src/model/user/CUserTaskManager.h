#pragma once

#include <functional>
#include <map>
#include <vector>

#include "model/user/CUserTask.h"

namespace qiv {

/// The player's tasks and their progress, which the client counts by itself. A change posts "TASK_STATE_CHANGE".
class CUserTaskManager {
public:
    /// Adds the task or updates it; one that the table lacks is ignored.
    void addTask(int id, bool accepted, int progress, bool notify);
    const CUserTask* getTask(int id) const;
    void cancelTask(int id);
    void finishTask(int id);
    bool removeFormList(int id) { return tasks.erase(id) > 0; }

    /// Counts the player's pieces of the item again for the tasks that collect it.
    void onItemChange(int itemId);
    void onFightInstance(int instanceId, int floor);
    void onRecruitHero(int heroId);

    // The lists and states know only the tasks whose level the main hero has reached; lists hold ids in rising order.
    std::vector<int> getAcceptableTaskList() const;
    std::vector<int> getAcceptedTaskList() const;
    /// What there is to talk about with an NPC: its own tasks until they are done, and the done ones that it takes.
    std::vector<int> getTaskListByNpc(int npcId) const;
    bool getNpcAcceptableTaskState(int npcId) const;
    bool getNpcAcceptedTaskState(int npcId) const;
    bool getNpcAcceptedFinishTaskState(int npcId) const;

    /// Walks the player to wherever the task goes on.
    void trackTask(int id);
    void showNpcTalkPanel(int npcId) const;
    void showFullTalk(int taskId) const;

    void clear() { *this = {}; }

    std::map<int, CUserTask> tasks;
    /// The task for whose sake the player was sent to an instance.
    int trackedTaskId = 0;

private:
    std::vector<int> select(const std::function<bool(const CUserTask&, const TASK_INFO&)>& wanted) const;
    /// Gives each accepted task the progress that `count` answers for it.
    void recount(const std::function<int(const TASK_INFO&, int progress)>& count);
};

}  // namespace qiv
