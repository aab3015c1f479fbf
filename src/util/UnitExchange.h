#pragma once

#include <cstdint>
#include <string>

namespace qiv {

class UnitExchange {
public:
    /// The plain number up to `threshold`; above it, whole ten thousands and their unit.
    static std::string getCopperString(int value, int threshold);
    static std::string getFileSizeString(std::int64_t bytes);

    /// How long a distance in design points is on the screen.
    static float convertDistanceFromPointToInch(float points);
    /// Whether a touch that moved this far still counts as a tap.
    static bool isDistanceInchSmall(float points);

    static constexpr int getHighInt(std::int64_t code) { return static_cast<int>(code >> 32); }
    static constexpr int getLowInt(std::int64_t code) { return static_cast<int>(code); }
    static constexpr int getNPCId(std::int64_t code) { return static_cast<int>(code & 0xFFFF); }
};

}  // namespace qiv
