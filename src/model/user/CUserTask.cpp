/*
 * Combines a task's stored state with its table row to judge completion and to build the short
 * texts for state and progress.
 */
#include "model/user/CUserTask.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "util/I18N.h"

namespace qiv {

const TASK_INFO* CUserTask::info() const {
    return tables().task.getTask(taskId);
}

void CUserTask::setCurrentTargetCount(int count) {
    // With a total of 5, a count of 7 is stored as 5 and -1 as 0; without a row the old count
    // stays.
    if (const TASK_INFO* row = info()) targetCount = std::max(std::min(count, row->targetTotal), 0);
}

bool CUserTask::isCanFinish() const {
    const TASK_INFO* row = info();
    // Kinds before GetItems need no count and can be finished as soon as they are accepted.
    return accepted && row && (row->targetKind < TaskTarget::GetItems || targetCount >= row->targetTotal);
}

std::string CUserTask::richTaskState() const {
    const char* key = !accepted ? "TASK_STATE_ACCEPT" : isCanFinish() ? "TASK_STATE_FINISH" : "TASK_STATE_ACCEPTED";
    return formatText("(%s)", tr(key));
}

std::string CUserTask::richTargetCount() const {
    const TASK_INFO* row = info();
    return row && row->targetTotal > 0 ? formatText("(%d/%d)", targetCount, row->targetTotal) : std::string();
}

}  // namespace qiv
