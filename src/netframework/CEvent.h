#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace PzNetworkFramework {

/// A counting semaphore: every `set` lets one `wait` through.
class CEvent {
public:
    enum class Result { Failed = 1, Done = 2 };

    Result set();
    Result wait();
    /// A timed wait is not offered: this always fails, and takes nothing.
    Result wait(unsigned long milliseconds);
    /// Takes everything that was set and not yet waited for.
    void reset();

    std::int64_t getEventVal() const;
    /// The system error number of the last failure.
    int getErrorCode() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::int64_t count_ = 0;
    int errorCode_ = 0;
};

class CAutomaticResetEvent : public CEvent {};

}  // namespace PzNetworkFramework
