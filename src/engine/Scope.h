#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Notifications.h"

namespace qiv {

/// A function that may take the argument or ignore it.
template <class Argument>
class Callback : public std::function<void(Argument)> {
    using Base = std::function<void(Argument)>;

public:
    template <std::invocable<Argument> F>
    Callback(F function) : Base(std::move(function)) {}
    template <std::invocable F>
    requires(!std::invocable<F, Argument>) Callback(F function)
        : Base([function = std::move(function)](Argument) mutable { function(); }) {}
};

/// Owns observers and timers, which end with it at the latest.
class Scope {
public:
    /// While `running` points to false, the timers stand still.
    explicit Scope(const bool* running = nullptr) : running_(running) {}

    /// An owner may observe a name more than once, as a window and the base it derives from both do: each observer
    /// hears, in the order in which they came.
    void observe(std::string_view name, Callback<const Payload&> observer);
    /// Ends every observer of that name.
    void stopObserving(std::string_view name);
    void stopObservingAll() { observers_.clear(); }

    /// Calls back every `interval` seconds (0: every frame) with the time passed. Replaces a timer of the same key.
    void schedule(std::string_view key, float interval, Callback<float> callback);
    void scheduleOnce(std::string_view key, float delay, Callback<float> callback);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void unscheduleAll() { timers_.clear(); }

private:
    struct Named {
        std::string name;
        Subscription subscription;
    };

    void addTimer(std::string_view key, float interval, bool repeats, Callback<float> callback);

    const bool* running_;
    std::vector<Named> observers_;
    std::vector<Named> timers_;
};

}  // namespace qiv
