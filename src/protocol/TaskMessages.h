/*
 * Reports which tasks are open and how far they have come, and carries the requests to accept,
 * cancel and finish one. The accept and finish replies put a result byte before the task id, so an
 * answer can be matched to its task.
 */
#pragma once

#include "protocol/Message.h"

// The messages about tasks.
namespace qiv {

struct Protocol_TaskProgress {
    std::int32_t taskId = 0;
    std::int32_t progress = 0;

    void fields(auto& wire) { wire(taskId, progress); }
};

using TaskAcceptListPush = CountedMessage<MessageId::TaskAcceptList, Protocol_TaskProgress>;

/// The ids of tasks that can be accepted.
using TaskActivateListPush = CountedMessage<MessageId::TaskActivateList, std::int32_t>;

struct TaskAcceptRequest {
    static constexpr MessageId kId = MessageId::TaskAccept;
    std::int32_t taskId = 0;

    void fields(auto& wire) { wire(taskId); }
};

struct TaskAcceptReply {
    static constexpr MessageId kId = MessageId::TaskAccept;
    std::uint8_t result = 0;
    std::int32_t taskId = 0;

    void fields(auto& wire) { wire(result, taskId); }
};

struct TaskCancelRequest {
    static constexpr MessageId kId = MessageId::TaskCancel;
    std::int32_t taskId = 0;

    void fields(auto& wire) { wire(taskId); }
};

struct TaskFinishRequest {
    static constexpr MessageId kId = MessageId::TaskFinish;
    std::int32_t taskId = 0;
    std::uint8_t option = 0;

    void fields(auto& wire) { wire(taskId, option); }
};

struct TaskFinishReply {
    static constexpr MessageId kId = MessageId::TaskFinish;
    std::uint8_t result = 0;
    std::int32_t taskId = 0;

    // As long as the request, five bytes, but with the id last. Success for task 7 is 00 07 00 00
    // 00; decoded as a request, that would be task 1792 with option 0, and no error.
    void fields(auto& wire) { wire(result, taskId); }
};

}  // namespace qiv
