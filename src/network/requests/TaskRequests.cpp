/*
 * Sends requests to accept, cancel or finish a task named by id.
 */
#include "network/requests/TaskRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/TaskMessages.h"

namespace qiv::CMessageHandlerCollection {

int CG_TASK_ACCEPT_Generator(GameServerChannel* channel, int taskId) {
    return sendRequest(channel, TaskAcceptRequest{taskId});
}

int CG_TASK_CANCEL_Generator(GameServerChannel* channel, int taskId) {
    return sendRequest(channel, TaskCancelRequest{taskId});
}

// The id keeps its `int` width, while `option` is cut to its low byte, so 255 is the largest that
// survives.
int CG_TASK_FINISH_Generator(GameServerChannel* channel, int taskId, int option) {
    return sendRequest(channel, TaskFinishRequest{taskId, byte(option)});
}

}  // namespace qiv::CMessageHandlerCollection
