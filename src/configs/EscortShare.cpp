/*
 * Works out a percentage by role and robberies, then applies it to the cart's copper and prestige.
 */
#include "configs/EscortShare.h"

#include "configs/ConfigCenter.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

constexpr int kWhole = 100;

int percentFor(EscortRole role, std::int64_t timesRobbed) {
    const EscortSettings& rules = tables().escort.settings();
    // With `hostLose` at 10, three robberies leave 70. The 64-bit count keeps the product from
    // overflowing.
    if (role == EscortRole::Owner) return saturate(kWhole - timesRobbed * rules.hostLose);
    if (role == EscortRole::Guard) return saturate(rules.guardBase - timesRobbed * rules.guardLose);
    // At the limit itself a robber already gets nothing.
    return timesRobbed < rules.robbedLimit ? rules.robberGain : 0;
}

}  // namespace

EscortShare escortShare(EscortRole role, const ESCORT_INFO& kind, int ownerLevel, int timesRobbed) {
    const std::int64_t percent = percentFor(role, timesRobbed);
    return {saturate(kind.getCopperAward(ownerLevel) * percent / kWhole), saturate(kind.prestige * percent / kWhole)};
}

}  // namespace qiv
