#include "engine/Scheduler.h"

#include "engine/Singleton.h"

namespace qiv {
namespace {

/// Sixty frames must make a second, however their sum is rounded.
constexpr double kRoundingSlack = 1e-5;

}  // namespace

void Scheduler::runOnMainThread(std::function<void()> task) {
    const std::lock_guard lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

void Scheduler::update(float seconds) {
    timers_.forEach([seconds](auto& entry) {
        RunningTimer& timer = entry.value;
        if (timer.running && !*timer.running) return;
        timer.elapsed += seconds;
        timer.sinceCall += seconds;
        if (timer.elapsed + kRoundingSlack < timer.interval) return;
        timer.elapsed -= timer.interval;
        entry.active = timer.repeats;
        timer.callback(static_cast<float>(std::exchange(timer.sinceCall, 0)));
    });

    std::unique_lock lock(tasksMutex_);
    const auto tasks = std::exchange(tasks_, {});
    lock.unlock();
    for (const auto& task : tasks) task();
}

Scheduler& scheduler() {
    return singleton<Scheduler>();
}

}  // namespace qiv
