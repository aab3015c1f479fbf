#pragma once

#include <array>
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
class Noise {
public:
    explicit Noise(int seed) : seed_(static_cast<std::uint32_t>(seed)) { enter(0, 0); }

    double operator()(double x, double y) {
        const int column = static_cast<int>(x) - (x < 0), row = static_cast<int>(y) - (y < 0);
        // Neighbouring pixels mostly lie in one cell of the lattice, so its corners are kept.
        if (column != column_ || row != row_) enter(column, row);
        const auto ease = [](double t) { return t * t * (3 - 2 * t); };
        const double across = ease(x - column), down = ease(y - row);
        const double top = corners_[0] + (corners_[1] - corners_[0]) * across;
        const double bottom = corners_[2] + (corners_[3] - corners_[2]) * across;
        return top + (bottom - top) * down;
    }

private:
    void enter(int column, int row) {
        column_ = column;
        row_ = row;
        for (std::uint32_t i = 0; i < corners_.size(); ++i)
            corners_[i] = 0x1p-32 * Random::scramble((static_cast<std::uint32_t>(column) + i % 2) * 0x9e3779b1U +
                                                     (static_cast<std::uint32_t>(row) + i / 2) * 0x85ebca77U +
                                                     seed_ * 0xc2b2ae3dU);
    }

    std::uint32_t seed_;
    int column_ = 0, row_ = 0;
    std::array<double, 4> corners_{};
};

/// Three octaves of `Noise`.
class RoughNoise {
public:
    explicit RoughNoise(int seed) : coarse_(seed), middle_(seed + 1), fine_(seed + 2) {}

    double operator()(double x, double y) {
        return (4 * coarse_(x, y) + 2 * middle_(x * 2.1, y * 2.1) + fine_(x * 4.7, y * 4.7)) * (1.0 / 7);
    }

private:
    Noise coarse_, middle_, fine_;
};

}  // namespace qiv::art
