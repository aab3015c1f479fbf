#include "engine/Scheduler.h"

#include <cstddef>
#include <memory>

#include "engine/Singleton.h"

namespace qiv {
namespace {

/// Sixty frames must make a second, however their sum is rounded.
constexpr double kRoundingSlack = 1e-5;
/// How many timers ahead an update fetches what the timers point to.
constexpr std::size_t kLookAhead = 8;

/// Hands out the timers' flags from blocks of their own. Each frame reads one flag for each timer; made wherever the
/// heap had room, among the figures' other parts, every flag of a crowd costs a cache miss, while side by side in the
/// order of the timers they are read as one stream. Timers belong to the main thread, and so does this.
template <class T>
class FlagAllocator {
public:
    using value_type = T;

    FlagAllocator() = default;
    template <class U>
    FlagAllocator(const FlagAllocator<U>&) {}

    T* allocate(std::size_t count) {
        if (count != 1) return std::allocator<T>().allocate(count);
        return static_cast<T*>(pool().take());
    }
    void deallocate(T* object, std::size_t count) {
        if (count != 1) return std::allocator<T>().deallocate(object, count);
        pool().give(object);
    }

    friend bool operator==(const FlagAllocator&, const FlagAllocator&) { return true; }

private:
    union Slot {
        Slot* next;
        alignas(T) std::byte bytes[sizeof(T)];
    };

    struct Pool {
        static constexpr std::size_t kSlotsPerBlock = 256;

        void* take() {
            if (!free) {
                blocks.push_back(std::make_unique<Slot[]>(kSlotsPerBlock));
                // Linked from the back, so that the slots go out in the order in which they lie.
                for (std::size_t i = kSlotsPerBlock; i-- > 0;) give(&blocks.back()[i]);
            }
            return std::exchange(free, free->next);
        }
        void give(void* slot) {
            auto* given = static_cast<Slot*>(slot);
            given->next = free;
            free = given;
        }

        Slot* free = nullptr;
        std::vector<std::unique_ptr<Slot[]>> blocks;
    };

    /// Never destroyed: a subscription may end after the program's other statics.
    static Pool& pool() {
        static Pool* const shared = new Pool;
        return *shared;
    }
};

}  // namespace

Subscription Scheduler::add(Timer timer) {
    auto subscriber = std::allocate_shared<Subscriber>(FlagAllocator<Subscriber>());
    std::vector<RunningTimer>& into = updating_ ? arrivals_ : timers_;
    // Without frames, timers that end would pile up; the ended ones die once the list is whole again.
    const auto ended = !updating_ && timers_.size() == timers_.capacity() ? dropEnded() : std::vector<RunningTimer>();
    into.push_back({std::move(timer), subscriber});
    return Subscription(std::move(subscriber));
}

std::vector<Scheduler::RunningTimer> Scheduler::dropEnded() {
    std::vector<RunningTimer> ended;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (!timers_[i].subscriber->active) {
            ended.push_back(std::move(timers_[i]));
        } else if (kept++ != i) {
            timers_[kept - 1] = std::move(timers_[i]);
        }
    }
    timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(kept), timers_.end());
    return ended;
}

void Scheduler::runOnMainThread(std::function<void()> task) {
    const std::lock_guard lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

void Scheduler::update(float seconds) {
    if (updating_) return;
    updating_ = true;
    // One pass runs the timers that are due and closes the gaps that ended ones leave. The ended die only once the
    // list is whole again, since their captures may add timers or end others.
    std::vector<RunningTimer> ended;
    std::size_t kept = 0;
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A crowd's timers point to flags and owners all over the heap: asking for those of a few timers ahead lets
        // their cache misses overlap instead of coming one after the other.
        if (i + kLookAhead < count) {
            const RunningTimer& later = timers_[i + kLookAhead];
            __builtin_prefetch(later.subscriber.get());
            __builtin_prefetch(later.running);
        }
        RunningTimer& timer = timers_[i];
        // An ended timer's flag may be gone with its owner, so it is not looked at.
        if (timer.subscriber->active && (!timer.running || *timer.running)) {
            timer.elapsed += seconds;
            timer.sinceCall += seconds;
            if (timer.elapsed + kRoundingSlack >= timer.interval) {
                timer.elapsed -= timer.interval;
                if (!timer.repeats) timer.subscriber->active = false;
                timer.callback(static_cast<float>(std::exchange(timer.sinceCall, 0)));
            }
        }
        if (!timer.subscriber->active) {
            ended.push_back(std::move(timer));
        } else if (kept++ != i) {
            timers_[kept - 1] = std::move(timer);
        }
    }
    timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(kept), timers_.end());
    std::move(arrivals_.begin(), arrivals_.end(), std::back_inserter(timers_));
    arrivals_.clear();
    updating_ = false;
    ended.clear();

    std::unique_lock lock(tasksMutex_);
    const auto tasks = std::exchange(tasks_, {});
    lock.unlock();
    for (const auto& task : tasks) task();
}

Scheduler& scheduler() {
    return singleton<Scheduler>();
}

}  // namespace qiv
