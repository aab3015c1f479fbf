/*
 * Formats amounts and file sizes for display and turns distances in design points into inches,
 * using the director's scale and screen density.
 */
#include "util/UnitExchange.h"

#include <cmath>

#include "engine/Director.h"
#include "util/I18N.h"

namespace qiv {

// Drops the remainder: 129999 above the threshold shows 12 and the unit. A threshold of at least
// 9999 keeps the shortened number from being 0.
std::string UnitExchange::getCopperString(int value, int threshold) {
    constexpr int kUnit = 10000;
    if (value <= threshold) return std::to_string(value);
    return std::to_string(value / kUnit) + tr("PLAYERBASICINFO_MONEY_UNIT_TEXT");
}

std::string UnitExchange::getFileSizeString(std::int64_t bytes) {
    constexpr int kKilobyte = 1024;
    constexpr int kMegabyte = 1024 * kKilobyte;
    const auto size = static_cast<float>(bytes);
    // Exactly one megabyte still reads "1024.00KB".
    return bytes <= kMegabyte ? formatText("%0.2fKB", size / kKilobyte) : formatText("%0.2fMB", size / kMegabyte);
}

float UnitExchange::convertDistanceFromPointToInch(float points) {
    return points * director().viewScale() / director().dotsPerInch();
}

bool UnitExchange::isDistanceInchSmall(float points) {
    constexpr float kTapInches = 0.04375f;
    // At 160 dots per inch and a scale of 1, the limit is 7 points, in either direction.
    return std::abs(convertDistanceFromPointToInch(points)) < kTapInches;
}

}  // namespace qiv
