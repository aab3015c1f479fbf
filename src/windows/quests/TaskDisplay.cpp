/*
 * Gives the quest panels one lookup of the player's tasks and the names of the pictures for task
 * states and NPC portraits, treating a task without table data as absent.
 */
#include "windows/quests/TaskDisplay.h"

#include "model/user/CUserOwn.h"
#include "util/Format.h"

namespace qiv {

const CUserTask* ownTask(int taskId) {
    const CUserTask* task = player().tasks().getTask(taskId);
    return task && task->info() ? task : nullptr;
}

std::string_view stateMark(const CUserTask& task) {
    if (!task.accepted) return "task_tanhao.png";
    return task.isCanFinish() ? "task_wenhao.png" : "task_huiwenhao.png";
}

std::string talkPortrait(const NPC_INFO& npc) {
    return formatText("images/npc/small/%s.png", npc.picture);
}

}  // namespace qiv
