#pragma once

#include <string>
#include <string_view>

#include "configs/QuestTables.h"
#include "configs/WorldTables.h"
#include "model/user/CUserTaskManager.h"

namespace qiv {

/// The player's task of that id, whose `info()` is never null; null when the player or the table lacks it.
const CUserTask* ownTask(int taskId);

/// The frame of the task sheet that says whether the task is on offer, under way or done.
std::string_view stateMark(const CUserTask& task);

/// The path of the half-length picture that an NPC talks with.
std::string talkPortrait(const NPC_INFO& npc);

}  // namespace qiv
