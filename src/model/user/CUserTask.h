#pragma once

#include <string>

namespace qiv {

struct TASK_INFO;

/// A task that the player has been offered or has accepted.
struct CUserTask {
    void clear() { *this = {}; }

    /// Null when the table lacks the task.
    const TASK_INFO* info() const;
    /// Held between 0 and what the task needs.
    void setCurrentTargetCount(int count);
    bool isCanFinish() const;

    // Each in parentheses. The count is empty for a task that counts nothing.
    std::string richTaskState() const;
    std::string richTargetCount() const;
    /// The count of a task that has not begun.
    static std::string richTargetCount(int id) { return CUserTask{id}.richTargetCount(); }

    int taskId = 0;
    bool accepted = false;
    int targetCount = 0;  ///< The progress.
};

}  // namespace qiv
