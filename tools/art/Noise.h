#pragma once

#include <cmath>
#include <cstdint>

namespace qiv::art {

/// The same numbers on every machine, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : state_(scramble(seed)) {}

    [[nodiscard]] static constexpr std::uint32_t scramble(std::uint32_t bits) {
        bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
        bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
        return bits ^ (bits >> 16);
    }

    double between(double low, double high) { return low + (high - low) * scramble(state_ += 0x9e3779b9U) * 0x1p-32; }

private:
    std::uint32_t state_;
};

/// Eases from 0 at `from` to 1 at `to`.
[[nodiscard]] inline double smoothStep(double from, double to, double x) {
    const double t = (x - from) / (to - from);
    return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t);
}

/// Smooth noise from 0 to 1 whose features are about one unit wide.
[[nodiscard]] inline double noise(double x, double y, int seed) {
    const int column = static_cast<int>(x) - (x < 0), row = static_cast<int>(y) - (y < 0);
    const auto corner = [&](int right, int down) {
        return Random::scramble(static_cast<std::uint32_t>(column + right) * 0x9e3779b1U +
                                static_cast<std::uint32_t>(row + down) * 0x85ebca77U +
                                static_cast<std::uint32_t>(seed) * 0xc2b2ae3dU) *
               0x1p-32;
    };
    const double across = smoothStep(0, 1, x - column), down = smoothStep(0, 1, y - row);
    const double top = corner(0, 0) * (1 - across) + corner(1, 0) * across;
    const double bottom = corner(0, 1) * (1 - across) + corner(1, 1) * across;
    return top * (1 - down) + bottom * down;
}

/// Three octaves of `noise`.
[[nodiscard]] inline double roughNoise(double x, double y, int seed) {
    return (4 * noise(x, y, seed) + 2 * noise(x * 2.1, y * 2.1, seed + 1) + noise(x * 4.7, y * 4.7, seed + 2)) / 7;
}

}  // namespace qiv::art
