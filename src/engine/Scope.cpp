/*
 * Keeps subscriptions under names, in one list for observers and one for timers, so that dropping
 * an entry is what ends it. Timers run in the shared scheduler, and both ways of scheduling meet
 * in `addTimer`.
 */
#include "engine/Scope.h"

#include <algorithm>

#include "engine/Scheduler.h"

namespace qiv {

void Scope::observe(std::string_view name, Callback<const Payload&> observer) {
    observers_.push_back({std::string(name), addObserver(name, std::move(observer))});
}

void Scope::stopObserving(std::string_view name) {
    std::erase_if(observers_, [name](const Named& observer) { return observer.name == name; });
}

void Scope::schedule(std::string_view key, float interval, Callback<float> callback) {
    addTimer(key, interval, true, std::move(callback));
}

void Scope::scheduleOnce(std::string_view key, float delay, Callback<float> callback) {
    addTimer(key, delay, false, std::move(callback));
}

bool Scope::isScheduled(std::string_view key) const {
    const auto found = std::ranges::find(timers_, key, &Named::name);
    // A one-shot timer that has fired keeps its entry for a while, so finding the key is not
    // enough.
    return found != timers_.end() && found->subscription.active();
}

void Scope::unschedule(std::string_view key) {
    // Entries of other keys that have ended go too, which keeps finished one-shot timers from
    // piling up.
    std::erase_if(timers_, [key](const Named& timer) { return timer.name == key || !timer.subscription.active(); });
}

void Scope::addTimer(std::string_view key, float interval, bool repeats, Callback<float> callback) {
    // Keeps the keys unique, which `isScheduled` relies on when it looks at the first match alone.
    unschedule(key);
    // Handed on as the function that it is, not wrapped in another that the timer would have to reach on the heap.
    TimerCallback function = static_cast<TimerCallback&&>(callback);
    timers_.push_back({std::string(key), scheduler().add({std::move(function), interval, repeats, running_})});
}

}  // namespace qiv
