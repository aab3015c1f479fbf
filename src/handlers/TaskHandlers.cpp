/*
 * Applies the server's task messages to the player's task manager and tells the rest of the game
 * through notes. The two list messages load tasks in bulk and stay silent on screen. The accept
 * and finish replies stop at a nonzero result; otherwise they play a sound, change the model and
 * post a note, in that order, and then let the tutorial decide whether anything more opens.
 */
#include "configs/ConfigCenter.h"
#include "engine/Notifications.h"
#include "handlers/Modules.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTaskManager.h"
#include "protocol/TaskMessages.h"
#include "services/SoundManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Failures kAcceptErrors{.numbered = "ERROR_TASK_ACCEPT", .last = 3};
constexpr Failures kFinishErrors{.numbered = "ERROR_TASK_FINISH", .last = 1};
constexpr int kMainLine = 0;

void offerFurtherTasks(int npcId) {
    if (player().tasks().getNpcAcceptableTaskState(npcId)) player().tasks().showNpcTalkPanel(npcId);
}

void GC_TASK_ACCEPT_LIST_Handler(const TaskAcceptListPush& push) {
    for (const auto& [taskId, progress] : push.records) player().tasks().addTask(taskId, true, progress, false);
    // One note covers the whole batch, posted once the last record is stored; an empty list posts
    // none.
    if (!push.records.empty()) post(note::TASK_STATE_CHANGE);
}

void GC_TASK_ACTIVATE_LIST_Handler(const TaskActivateListPush& push) {
    // These records carry an id alone, so progress starts at 0 and the first flag is false, where
    // accepted tasks pass true.
    for (const int taskId : push.records) player().tasks().addTask(taskId, false, 0, false);
    if (!push.records.empty()) post(note::TASK_STATE_CHANGE);
}

void GC_TASK_ACCEPT_Handler(const TaskAcceptReply& reply) {
    if (reply.result != 0) return showFailure(kAcceptErrors, reply.result);
    SoundManager::sharedManager().playEffect(Sound::TaskAccepted);
    player().tasks().addTask(reply.taskId, true, 0, true);
    post(note::TASK_ACCEPTED);
    // When the tutorial answers true it takes over from here, and neither tracking nor an NPC
    // panel follows.
    if (NewbieManager::sharedManager().onTaskState(reply.taskId, TutorialTaskState::Accepted)) return;

    const TASK_INFO* row = tables().task.getTask(reply.taskId);
    // An id without a table row has already been added and announced; only the follow-up is
    // skipped.
    if (!row) return;
    if (row->taskType == kMainLine) return player().tasks().trackTask(reply.taskId);
    offerFurtherTasks(row->acceptNpc);
}

void GC_TASK_FINISH_Handler(const TaskFinishReply& reply) {
    if (reply.result != 0) return showFailure(kFinishErrors, reply.result);
    SoundManager::sharedManager().playEffect(Sound::TaskFinished);
    player().tasks().finishTask(reply.taskId);
    post(note::TASK_FINISH);
    if (NewbieManager::sharedManager().onTaskState(reply.taskId, TutorialTaskState::Finished)) return;
    // The next offer comes from the NPC where the task ended, whereas accepting asks the one that
    // gave it.
    if (const TASK_INFO* row = tables().task.getTask(reply.taskId)) offerFurtherTasks(row->finishNpc);
}

}  // namespace

HandlerTable taskHandlers() {
    return {
        on<GC_TASK_ACCEPT_LIST_Handler>("MS_GC_TASK_ACCEPT_LIST"),
        on<GC_TASK_ACTIVATE_LIST_Handler>("MS_GC_TASK_ACTIVATE_LIST"),
        on<GC_TASK_ACCEPT_Handler>("MS_GC_TASK_ACCEPT"),
        on<GC_TASK_FINISH_Handler>("MS_GC_TASK_FINISH"),
    };
}

}  // namespace qiv
