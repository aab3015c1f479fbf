#pragma once

#include <mutex>

namespace PzNetworkFramework {

/// A lock that is not recursive.
class CMonitor {
public:
    void enter() { mutex_.lock(); }
    void leave() { mutex_.unlock(); }

private:
    std::mutex mutex_;
};

/// Holds a monitor for a scope. A null monitor is allowed and ignored.
class [[nodiscard]] synchronized {
public:
    explicit synchronized(CMonitor* monitor) : monitor_(monitor) {
        if (monitor_) monitor_->enter();
    }
    ~synchronized() {
        if (monitor_) monitor_->leave();
    }
    synchronized(const synchronized&) = delete;
    synchronized& operator=(const synchronized&) = delete;

private:
    CMonitor* monitor_;
};

}  // namespace PzNetworkFramework
