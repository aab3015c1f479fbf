#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/Scope.h"

namespace qiv {

/// Hears on the main thread how a worker is getting on.
class MessageDelegateProtocol {
public:
    virtual void onError(int /*code*/) {}
    virtual void onProgress(int /*percent*/, const std::string& /*text*/) {}
    virtual void onSuccess() {}

protected:
    ~MessageDelegateProtocol() = default;
};

/// Carries a worker's reports to the main thread: all that were sent before a frame arrive in it, in order.
class ThreadMessage {
public:
    struct Message {
        enum class Kind { Success = 0, Downloaded = 1, Progress = 2, Failure = 3 };

        Kind kind = Kind::Success;
        int value = 0;  ///< The percentage, or the error code.
        std::string text{};
    };

    ThreadMessage();

    /// While there is no delegate, messages are dropped as they fall due.
    void setDelegate(MessageDelegateProtocol* delegate) { delegate_ = delegate; }
    /// Any thread may call it.
    void sendMessage(Message message);
    /// The last message sent, delivered or not, so that a driver that makes frames only on demand can wait for a worker
    /// to get so far before it makes the next.
    Message lastSent();

private:
    void update();
    void deliver(const Message& message);

    MessageDelegateProtocol* delegate_ = nullptr;
    std::mutex mutex_;
    std::deque<Message> messages_;
    Message lastSent_;
    Scope scope_;
};

}  // namespace qiv
