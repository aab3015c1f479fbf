#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Subscription.h"

namespace qiv {

/// Is given the seconds since it was last called.
using TimerCallback = std::function<void(float)>;

struct Timer {
    TimerCallback callback;
    /// 0 fires every frame.
    float interval = 0;
    bool repeats = true;
    /// While this points to false, time stands still for the timer.
    const bool* running = nullptr;
};

/// Runs timers in the order in which they were added. Most code uses it through a `Node` or a `Scope`.
class Scheduler {
public:
    [[nodiscard]] Subscription add(Timer timer);

    /// Runs `task` on the main thread at the next update. The one operation that other threads may call.
    void runOnMainThread(std::function<void()> task);

    /// A repeating timer fires at most once an update, and carries its remainder over to the next round. Timers
    /// added meanwhile wait for the next update. An update does not run inside itself.
    void update(float seconds);

private:
    struct RunningTimer : Timer {
        std::shared_ptr<Subscriber> subscriber;
        double elapsed = 0;
        double sinceCall = 0;
    };

    /// Moves the ended timers out, keeping the order of the others.
    std::vector<RunningTimer> dropEnded();

    // The timers lie side by side, so that a frame walks them in one sweep however many there are. Those added
    // during an update wait apart: a callback runs in place, and must not be moved while it runs.
    std::vector<RunningTimer> timers_;
    std::vector<RunningTimer> arrivals_;
    bool updating_ = false;
    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;
};

Scheduler& scheduler();

}  // namespace qiv
