/*
 * Declares the task senders, which do not check whether a task is open or done.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

int CG_TASK_ACCEPT_Generator(GameServerChannel* channel, int taskId);
int CG_TASK_CANCEL_Generator(GameServerChannel* channel, int taskId);
int CG_TASK_FINISH_Generator(GameServerChannel* channel, int taskId, int option);

}  // namespace qiv::CMessageHandlerCollection
