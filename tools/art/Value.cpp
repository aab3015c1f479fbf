/*
 * Turns the variant values of art scripts into numbers, colours, text and truth, choosing by the
 * kind a value holds. The strict readers never convert between kinds, and they use the text form
 * to quote the offending value in their errors.
 */
#include "tools/art/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qiv::art {

double toNumber(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) return *number;
    throw Error(fmt::format("expected a number, not '{}'", toText(value)));
}

Colour toColour(const Value& value) {
    if (const auto* colour = std::get_if<Colour>(&value)) return *colour;
    throw Error(fmt::format("expected a colour, not '{}'", toText(value)));
}

std::string toText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // Ten significant digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    if (const auto* number = std::get_if<double>(&value)) return fmt::format("{:.10g}", *number);
    if (const auto* colour = std::get_if<Colour>(&value)) {
        // Clamping keeps a channel to two hex digits; 0.5 becomes 127.5, rounds to 128 and prints
        // as 80.
        const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
        return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(colour->r), byte(colour->g), byte(colour->b),
                           byte(colour->a));
    }
    return "a gradient";
}

bool isTrue(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) return *number != 0;
    if (const auto* colour = std::get_if<Colour>(&value)) return colour->a > 0;
    // The text "0" is therefore true.
    if (const auto* text = std::get_if<std::string>(&value)) return !text->empty();
    return true;
}

}  // namespace qiv::art
