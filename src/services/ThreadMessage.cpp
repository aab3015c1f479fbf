/*
 * Queues messages under a mutex and hands them to the delegate from a scheduled update, one at a
 * time.
 */
#include "services/ThreadMessage.h"

namespace qiv {

ThreadMessage::ThreadMessage() {
    scope_.schedule("update", 0, [this] { update(); });
}

void ThreadMessage::sendMessage(Message message) {
    const std::lock_guard lock(mutex_);
    lastSent_ = message;
    messages_.push_back(std::move(message));
}

ThreadMessage::Message ThreadMessage::lastSent() {
    const std::lock_guard lock(mutex_);
    return lastSent_;
}

void ThreadMessage::update() {
    // The lock is let go during each delivery, so the delegate may itself send a message, which
    // this loop then delivers too.
    for (std::unique_lock lock(mutex_); !messages_.empty(); lock.lock()) {
        const Message message = std::move(messages_.front());
        messages_.pop_front();
        lock.unlock();
        if (delegate_) deliver(message);
    }
}

void ThreadMessage::deliver(const Message& message) {
    switch (message.kind) {
        case Message::Kind::Success:
            return delegate_->onSuccess();
        case Message::Kind::Progress:
            return delegate_->onProgress(message.value, message.text);
        case Message::Kind::Failure:
            return delegate_->onError(message.value);
        // This kind reaches no delegate and shows only through `lastSent`.
        case Message::Kind::Downloaded:
            return;
    }
}

}  // namespace qiv
