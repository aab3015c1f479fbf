/*
 * Runs the tasks of a player from offer to reward. A TaskLog holds the accepted tasks with their
 * progress and the finished ones; offers are not stored but worked out from it and the task table.
 * Accepting starts a task's progress, events for cleared floors and recruited heroes raise it, and
 * finishing checks the goal and the bag before it pays. At login the client gets the accepted
 * tasks and then the offers.
 */
#include "devserver/features/Tasks.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Chat.h"
#include "devserver/features/Features.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "devserver/features/Users.h"
#include "protocol/TaskMessages.h"

namespace qiv::devserver {
namespace {

// These values go out in the replies as they are, so their order is part of the protocol.
enum AcceptResult : std::uint8_t { kAccepted, kNotOnOffer, kLevelTooLow, kAlreadyAccepted };
enum FinishResult : std::uint8_t { kFinished, kNotFinished };

/// The level plays no part: the client holds a task back until the player has reached it.
bool isOnOffer(const TaskLog& log, const TASK_INFO& task) {
    // A previousTask of 0 means that nothing has to come before. Otherwise it must be finished;
    // being accepted is not enough.
    return !log.accepted.contains(task.taskId) && !log.finished.contains(task.taskId) &&
           (task.previousTask == 0 || log.finished.contains(task.previousTask));
}

void sendOffers(Account& account) {
    TaskActivateListPush offers;
    for (const auto& [id, task] : tables().task.rows()) {
        if (isOnOffer(account.state<TaskLog>(), task)) offers.records.push_back(id);
    }
    account.sendBatches(offers);
}

void sendLog(Account& account) {
    TaskAcceptListPush list;
    for (const auto& [id, progress] : account.state<TaskLog>().accepted) list.records.push_back({id, progress});
    account.sendBatches(list);
    sendOffers(account);
}

AcceptResult mayAccept(Account& account, const TASK_INFO* task) {
    const TaskLog& log = account.state<TaskLog>();
    // Tested before isOnOffer, which also turns down accepted tasks and would hide this reason
    // behind kNotOnOffer. An unknown task falls through to that answer.
    if (task && log.accepted.contains(task->taskId)) return kAlreadyAccepted;
    if (!task || !isOnOffer(log, *task)) return kNotOnOffer;
    return levelOf(account) < task->level ? kLevelTooLow : kAccepted;
}

void accept(Account& account, const TaskAcceptRequest& request) {
    const TASK_INFO* task = tables().task.getTask(request.taskId);
    const AcceptResult result = mayAccept(account, task);
    account.send(TaskAcceptReply{result, request.taskId});
    if (result != kAccepted) return;
    // The lookup adds the task to the log with a progress of 0.
    int& progress = account.state<TaskLog>().accepted[request.taskId];
    // advance touches accepted tasks only, so a hero recruited earlier was never counted. The goal
    // is therefore met at once, and the client is told the new progress.
    if (task->targetKind == TaskTarget::Recruit && findHero(account, task->targetId)) {
        progress = task->targetTotal;
        account.send(TaskAcceptListPush{{{request.taskId, progress}}});
    }
}

void cancel(Account& account, const TaskCancelRequest& request) {
    // The progress goes too, so accepting the task again starts from 0. An id that is not in the
    // log changes nothing.
    account.state<TaskLog>().accepted.erase(request.taskId);
}

bool isComplete(Account& account, const TASK_INFO& task) {
    const auto& accepted = account.state<TaskLog>().accepted;
    if (!accepted.contains(task.taskId)) return false;
    switch (task.targetKind) {
        case TaskTarget::GetItems:
            // Counted in the inventory at this moment, not in the stored progress, so a task stops
            // being complete when its items are used up.
            return account.state<Inventory>().count(task.targetItemId) >= task.targetTotal;
        case TaskTarget::Fight:
        case TaskTarget::Recruit:
            return accepted.at(task.taskId) >= task.targetTotal;
        default:
            return true;
    }
}

// Each reward entry above the money ids is reckoned as one cell: two items and one sum of money
// need two free cells. Cells that settle may empty by taking the task's items are not counted.
bool hasRoomForReward(Account& account, const TASK_INFO& task) {
    const auto takesRoom = [](const ItemCountInfo& reward) { return reward.id > ItemConfig::kLastMoneyId; };
    return account.state<Inventory>().freePackageCount() >= std::ranges::count_if(task.rewardItems, takesRoom);
}

void settle(Account& account, const TASK_INFO& task) {
    if (task.targetKind == TaskTarget::GiveItem) takeItem(account, task.targetId, 1);
    if (task.targetKind == TaskTarget::GetItems) takeItem(account, task.targetItemId, task.targetTotal);
    for (const auto& [itemId, count] : task.rewardItems) giveItem(account, itemId, count);
    earn(account, MoneyType::Copper, task.rewardCopper);
    grantExp(account, mainHero(account), task.reward);
}

void finish(Account& account, const TaskFinishRequest& request) {
    const TASK_INFO* task = tables().task.getTask(request.taskId);
    const TaskFinishReply refusal{kNotFinished, request.taskId};
    if (!task || !isComplete(account, *task)) return account.send(refusal);
    // Checked before anything changes, so after a refusal the task is still accepted and can be
    // finished later.
    if (!hasRoomForReward(account, *task)) {
        tellPlayer(account, "Make room in your bag for the reward.");
        return account.send(refusal);
    }
    TaskLog& log = account.state<TaskLog>();
    // The log changes before the offers are worked out: if task 12 names 11 as its previousTask,
    // it is offered only once 11 is among the finished.
    log.accepted.erase(request.taskId);
    log.finished.insert(request.taskId);
    // On the reply the client looks for the NPC's next task, so the new level and the new offers go first.
    settle(account, *task);
    sendOffers(account);
    account.send(TaskFinishReply{kFinished, request.taskId});
}

/// The client counts along by itself, so nothing is sent.
void advance(Account& account, auto counts) {
    for (auto& [id, progress] : account.state<TaskLog>().accepted) {
        const TASK_INFO* task = tables().task.getTask(id);
        // Progress stops at the total: with a targetTotal of 3 it goes 2, 3, 3. Tasks without a
        // row in the table are passed over.
        if (task && counts(*task)) progress = std::min(progress + 1, task->targetTotal);
    }
}

void countFight(Account& account, int instanceId, int floor) {
    // Both the instance and the floor must match, so clearing another floor of the same instance
    // does not count.
    advance(account, [&](const TASK_INFO& task) {
        return task.targetKind == TaskTarget::Fight && task.targetInstanceId == instanceId && task.targetFloor == floor;
    });
}

void countRecruit(Account& account, int heroId) {
    advance(account,
            [&](const TASK_INFO& task) { return task.targetKind == TaskTarget::Recruit && task.targetId == heroId; });
}

}  // namespace

// Lists only tasks that have a row in the newbie table. finish moves an id from accepted to
// finished and accept refuses finished ones, so a task yields one state at most.
std::vector<Protocol_TutorialTask> tutorialTasksOf(Account& account) {
    const TaskLog& log = account.state<TaskLog>();
    std::vector<Protocol_TutorialTask> states;
    for (const auto& [id, task] : tables().task.rows()) {
        if (!tables().newbie.getNewbieByTask(id)) continue;
        if (log.accepted.contains(id)) states.push_back({id, static_cast<std::uint8_t>(TutorialTaskState::Accepted)});
        if (log.finished.contains(id)) states.push_back({id, static_cast<std::uint8_t>(TutorialTaskState::Finished)});
    }
    return states;
}

void installTasks(World& world) {
    world.on(accept);
    world.on(cancel);
    world.on(finish);
    world.loggedIn.add(sendLog);
    // These two events are what drives the progress of Fight and Recruit tasks.
    world.floorCleared.add(countFight);
    world.heroRecruited.add(countRecruit);
}

}  // namespace qiv::devserver
