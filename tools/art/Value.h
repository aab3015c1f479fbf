#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace qiv::art {

/// A mistake in a source, or a file that cannot be read or written.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Straight (not premultiplied) channels from 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Colour&) const = default;
};

[[nodiscard]] constexpr Colour mix(const Colour& from, const Colour& to, double amount) {
    const auto channel = [&](double Colour::*part) { return from.*part * (1 - amount) + to.*part * amount; };
    return {channel(&Colour::r), channel(&Colour::g), channel(&Colour::b), channel(&Colour::a)};
}

/// Spans the bounding box of whatever is painted with it.
struct Gradient {
    enum class Kind { Down, Across, Radial };
    struct Stop {
        double position = 0;
        Colour colour;
        bool operator==(const Stop&) const = default;
    };
    Kind kind = Kind::Down;
    std::vector<Stop> stops;
    bool operator==(const Gradient&) const = default;
};

using Value = std::variant<double, Colour, Gradient, std::string>;

/// These two throw for a value of another kind.
[[nodiscard]] double toNumber(const Value& value);
[[nodiscard]] Colour toColour(const Value& value);

[[nodiscard]] std::string toText(const Value& value);
/// Zero, the empty text and a fully transparent colour are false.
[[nodiscard]] bool isTrue(const Value& value);

}  // namespace qiv::art
