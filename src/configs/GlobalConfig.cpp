/*
 * Computes prices, gains and the strengthening factor from fixed formulas, with no table behind
 * them.
 */
#include "configs/GlobalConfig.h"

#include <algorithm>
#include <cmath>

#include "util/Saturate.h"

// The fractions are single precision throughout, so that they round as the server's do.

namespace qiv {

int GlobalConfig::strengthenPrice(int itemLevel, int strengthenLevel) {
    const auto level = static_cast<float>(strengthenLevel);
    // Item levels below 10 count as 10. Item level 30 at strengthening 10 gives an effort of 20
    // and a price of 4500.
    const float effort = level + static_cast<float>(std::max(itemLevel, 10) - 10) * 0.5f;
    return saturate(std::ceil(std::pow(effort, 3.0f) * 0.5f + 50 * level));
}

int GlobalConfig::keepStrengthenPrice(int itemLevel, int strengthenLevel) {
    constexpr float kMost = 50;
    float sum = 0;
    // Adds the prices of the topmost levels, stopping above level 0.
    for (int lost = 0; lost < std::min(strengthenLevel, kComposeLevelLoss); ++lost) {
        sum += static_cast<float>(strengthenPrice(itemLevel, strengthenLevel - lost));
    }
    // Halves round up, so a sum of 25000 gives 3.
    return static_cast<int>(std::min(std::trunc(sum / 10000 + 0.5f), kMost));
}

float GlobalConfig::strengthen(int strengthenLevel) {
    // Each later base is the value that the band before reaches at its end, as 40 / 7 * 1.5 + 1 =
    // 9.571428, so the curve has no jump.
    const auto rise = [&](int fromLevel, float base, float perSevenLevels) {
        return static_cast<float>(strengthenLevel - fromLevel) / 7 * perSevenLevels + base;
    };
    if (strengthenLevel <= 40) return rise(0, 1.0f, 1.5f);
    if (strengthenLevel <= 60) return rise(40, 9.571428f, 1.5f);
    if (strengthenLevel <= 80) return rise(60, 13.857142f, 2.0f);
    return rise(80, 19.571428f, 2.5f);
}

int GlobalConfig::getChannelPrice(int level, int factor) {
    return multiplyAdd(multiplyAdd(level, level), factor);
}

int GlobalConfig::sitdownExps(int seconds, int level) {
    constexpr int kSecondsPerGain = 20;
    // Unfinished spans earn nothing: 59 seconds count as 2 gains.
    return multiplyAdd(level, seconds / kSecondsPerGain);
}

int GlobalConfig::getCopperPerCount(int level) {
    return multiplyAdd(level, level < 40 ? 2000 : level < 60 ? 3000 : level < 80 ? 4000 : 5000);
}

}  // namespace qiv
