/*
 * Maps the function names used in expressions to small bodies that compute a Value. callFunction
 * looks the name up and checks the argument count against the table before it runs the body, so
 * bodies index their arguments without checks of their own. Fixed-size functions ignore surplus
 * arguments, while key, pick, is and the gradients read as many as they get. The random stream
 * belongs to the caller, so a rand call changes what later draws return.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numbers>

#include "tools/art/Expression.h"

namespace qiv::art {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
/// Shadows lean towards violet and highlights towards cream, as a painter's would.
constexpr Colour kShadow{0.07, 0.03, 0.10, 1};
constexpr Colour kHighlight{1, 0.99, 0.94, 1};

struct Call {
    std::span<const Value> arguments;
    Random& random;

    double operator[](std::size_t index) const { return toNumber(arguments[index]); }
    Colour colour() const { return toColour(arguments[0]); }
};

// The type of `from` decides how both ends are read. Numbers run on past the ends: blend(10, 20,
// 1.5) gives 25.
Value blend(const Value& from, const Value& to, double amount) {
    if (std::holds_alternative<Colour>(from)) return mix(toColour(from), toColour(to), amount);
    return std::lerp(toNumber(from), toNumber(to), amount);
}

Value towards(const Call& call, Colour target) {
    // The target takes over the colour's own alpha first, so that both ends of the mix are equally
    // opaque.
    target.a = call.colour().a;
    return mix(call.colour(), target, call[1]);
}

Value withAlpha(const Call& call) {
    Colour colour = call.colour();
    // Scales the present alpha rather than replacing it: 0.5 applied twice leaves 0.25.
    colour.a *= std::clamp(call[1], 0.0, 1.0);
    return colour;
}

Value keyFrames(const Call& call) {
    const auto keys = call.arguments.subspan(1);
    // Keys are evenly spaced over 0 to 1. key(0.6, 0, 10, 40) has three keys, so place is 1.2 and
    // the result lies 0.2 of the way from 10 to 40: 16.
    const double place = std::clamp(call[0], 0.0, 1.0) * static_cast<double>(keys.size() - 1);
    // At place 1 the last pair is still used, with amount 1, instead of a key past the end. The
    // minimum of three arguments keeps size() - 2 from wrapping.
    const std::size_t index = std::min(static_cast<std::size_t>(place), keys.size() - 2);
    return blend(keys[index], keys[index + 1], place - static_cast<double>(index));
}

// Truncates the index, drops its sign and wraps it: pick(-4, a, b, c) takes 4 % 3 = 1, which is b.
Value pick(const Call& call) {
    return call.arguments[1 + static_cast<std::size_t>(std::abs(call[0])) % (call.arguments.size() - 1)];
}

Value isOneOf(const Call& call) {
    return std::ranges::count(call.arguments, call.arguments[0]) > 1 ? 1.0 : 0.0;
}

/// Colours are spread evenly; a number before a colour places it instead.
Value gradient(const Call& call, Gradient::Kind kind) {
    const auto isColour = [](const Value& value) { return std::holds_alternative<Colour>(value); };
    const auto gaps = static_cast<double>(std::ranges::count_if(call.arguments, isColour) - 1);
    if (gaps < 1) throw Error("a gradient needs two colours");
    Gradient result{kind, {}};
    double position = 0;
    for (const Value& argument : call.arguments) {
        if (!isColour(argument)) {
            position = toNumber(argument);
            continue;
        }
        result.stops.push_back({position, toColour(argument)});
        // The default place of the next colour, from the stops so far. In down(red, 0.3, white,
        // blue) there are two gaps: red lies at 0, 0.3 replaces white's 0.5, and blue still lands
        // at 1.
        position = static_cast<double>(result.stops.size()) / gaps;
    }
    // A transparent stop borrows its neighbour's hue, or the fade would pass through grey.
    for (std::size_t i = 0; i < result.stops.size(); ++i) {
        const Colour neighbour = result.stops[i == 0 ? 1 : i - 1].colour;
        if (result.stops[i].colour == Colour{}) result.stops[i].colour = {neighbour.r, neighbour.g, neighbour.b, 0};
    }
    return result;
}

struct Function {
    std::size_t leastArguments;
    Value (*body)(const Call&);
};

// Angles are in degrees, but wave counts whole turns: wave(0.25) is 1. ease takes its position
// first, where smoothStep takes it last. pad rounds both arguments: pad(7, 3) is "007".
const std::map<std::string_view, Function> kFunctions{
    {"sin", {1, [](const Call& c) -> Value { return std::sin(c[0] * kDegree); }}},
    {"cos", {1, [](const Call& c) -> Value { return std::cos(c[0] * kDegree); }}},
    {"wave", {1, [](const Call& c) -> Value { return std::sin(c[0] * 360 * kDegree); }}},
    {"abs", {1, [](const Call& c) -> Value { return std::abs(c[0]); }}},
    {"floor", {1, [](const Call& c) -> Value { return std::floor(c[0]); }}},
    {"pow", {2, [](const Call& c) -> Value { return std::pow(c[0], c[1]); }}},
    {"min", {2, [](const Call& c) -> Value { return std::min(c[0], c[1]); }}},
    {"max", {2, [](const Call& c) -> Value { return std::max(c[0], c[1]); }}},
    {"ease", {3, [](const Call& c) -> Value { return smoothStep(c[1], c[2], c[0]); }}},
    {"rand", {2, [](const Call& c) -> Value { return c.random.between(c[0], c[1]); }}},
    {"pad", {2, [](const Call& c) -> Value { return fmt::format("{:0{}}", std::lround(c[0]), std::lround(c[1])); }}},
    {"key", {3, keyFrames}},
    {"pick", {2, pick}},
    {"is", {2, isOneOf}},
    {"mix", {3, [](const Call& c) { return blend(c.arguments[0], c.arguments[1], c[2]); }}},
    {"light", {2, [](const Call& c) { return towards(c, kHighlight); }}},
    {"dark", {2, [](const Call& c) { return towards(c, kShadow); }}},
    {"alpha", {2, withAlpha}},
    {"down", {2, [](const Call& c) { return gradient(c, Gradient::Kind::Down); }}},
    {"across", {2, [](const Call& c) { return gradient(c, Gradient::Kind::Across); }}},
    {"radial", {2, [](const Call& c) { return gradient(c, Gradient::Kind::Radial); }}},
};

}  // namespace

Value callFunction(std::string_view name, std::span<const Value> arguments, Random& random) {
    const auto entry = kFunctions.find(name);
    if (entry == kFunctions.end()) throw Error(fmt::format("unknown function '{}'", name));
    const Function& function = entry->second;
    if (arguments.size() < function.leastArguments)
        throw Error(fmt::format("{}() needs {} arguments", name, function.leastArguments));
    return function.body({arguments, random});
}

}  // namespace qiv::art
