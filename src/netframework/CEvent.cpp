/*
 * Keeps a count under a mutex: set raises it and wakes one waiter, and wait blocks until it can
 * lower it.
 */
#include "netframework/CEvent.h"

#include <cerrno>

namespace PzNetworkFramework {

CEvent::Result CEvent::set() {
    const std::lock_guard lock(mutex_);
    ++count_;
    posted_.notify_one();
    return Result::Done;
}

CEvent::Result CEvent::wait() {
    std::unique_lock lock(mutex_);
    // The condition covers spurious wake-ups, and lets a wait pass at once when the set came
    // before it.
    posted_.wait(lock, [this] { return count_ > 0; });
    --count_;
    return Result::Done;
}

CEvent::Result CEvent::wait(unsigned long /*milliseconds*/) {
    const std::lock_guard lock(mutex_);
    errorCode_ = ENOTSUP;
    return Result::Failed;
}

void CEvent::reset() {
    const std::lock_guard lock(mutex_);
    count_ = 0;
}

std::int64_t CEvent::getEventVal() const {
    const std::lock_guard lock(mutex_);
    return count_;
}

int CEvent::getErrorCode() const {
    const std::lock_guard lock(mutex_);
    return errorCode_;
}

}  // namespace PzNetworkFramework
