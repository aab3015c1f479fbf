#include "ui/HeldOpenings.h"

#include <algorithm>

#include "engine/Singleton.h"
#include "ui/CDialogManager.h"
#include "ui/UiHooks.h"

namespace qiv {

HeldOpenings& HeldOpenings::getInstance() {
    return singleton<HeldOpenings>();
}

bool HeldOpenings::isFree() {
    return uiHooks().windowsMayOpen() && !CDialogManager::getInstance().isRunningWindowOpen();
}

void HeldOpenings::open(std::string_view kind, std::function<void()> opening) {
    if (held_.empty() && isFree()) return opening();
    std::erase_if(held_, [kind](const auto& entry) { return entry.first == kind; });
    held_.emplace_back(std::string(kind), std::move(opening));
    // Nothing says when a fight or a run is over in every case, so every frame asks.
    if (!scope_.isScheduled("release")) scope_.schedule("release", 0, [this] { release(); });
}

bool HeldOpenings::isHolding(std::string_view kind) const {
    return std::ranges::any_of(held_, [kind](const auto& entry) { return entry.first == kind; });
}

void HeldOpenings::clear() {
    held_.clear();
    scope_.unschedule("release");
}

void HeldOpenings::release() {
    while (!held_.empty() && isFree()) {
        // Taken out first: an opening may hold another.
        auto opening = std::move(held_.front().second);
        held_.erase(held_.begin());
        opening();
    }
    if (held_.empty()) scope_.unschedule("release");
}

}  // namespace qiv
