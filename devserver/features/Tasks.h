#pragma once

#include <set>

#include "devserver/World.h"
#include "protocol/UserMessages.h"

namespace qiv::devserver {

struct TaskLog {
    std::map<int, int> accepted;  ///< The fights won or heroes recruited so far, by task id.
    std::set<int> finished;
};

/// The states of the tasks that the tutorial waits for.
std::vector<Protocol_TutorialTask> tutorialTasksOf(Account& account);

}  // namespace qiv::devserver
