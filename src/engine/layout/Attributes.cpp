#include "engine/layout/Attributes.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace qiv {
namespace {

constexpr float kLargestNumber = 1e6f;

/// Calls `each` with the words of `text` that spaces part, in order. Without the vector of splitWords: a window's cells
/// read thousands of values, most of them one or two words long.
template <class Each>
void forEachWord(std::string_view text, Each each) {
    for (std::size_t at = text.find_first_not_of(' '); at != std::string_view::npos;
         at = text.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        each(text.substr(at, end - at));
        at = end;
    }
}

}  // namespace

bool Attributes::isOwn(std::string_view name) const {
    const auto found = element_.attributes.find(name);
    return found != element_.attributes.end() && !found->second.fromStyle;
}

std::string_view Attributes::value(std::string_view name) {
    const auto found = element_.attributes.find(name);
    if (found == element_.attributes.end()) return {};
    read_.push_back(&found->second);
    return found->second.value;
}

std::string Attributes::text(std::string_view name) {
    return std::string(value(name));
}

std::string Attributes::required(std::string_view name) {
    std::string value = text(name);
    if (value.empty()) fail(name, "a value");
    return value;
}

float Attributes::number(std::string_view name, float fallback) {
    const std::string_view word = value(name);
    return word.empty() ? fallback : toNumber(name, word);
}

int Attributes::integer(std::string_view name, int fallback) {
    return static_cast<int>(number(name, static_cast<float>(fallback)));
}

bool Attributes::flag(std::string_view name, bool fallback) {
    return has(name) ? choice(name, {"false", "true"}) == 1 : fallback;
}

std::optional<Color> Attributes::color(std::string_view name) {
    const std::string_view word = value(name);
    if (word.empty()) return std::nullopt;
    unsigned rgb = 0;
    const char* end = word.data() + word.size();
    if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) {
        fail(name, "#rrggbb or the name of a colour");
    }
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
}

std::optional<Vec2> Attributes::pair(std::string_view name) {
    const auto [values, count] = numbers(name);
    if (count == 0) return std::nullopt;
    if (count > 2) fail(name, "one or two numbers");
    return Vec2{values[0], values[count - 1]};
}

Insets Attributes::insets(std::string_view name) {
    const auto [values, count] = numbers(name);
    if (count == 0) return {};
    if (count <= 2) return {values[0], values[count - 1], values[0], values[count - 1]};
    if (count != 4) fail(name, "one, two or four numbers");
    return {.left = values[3], .top = values[0], .right = values[1], .bottom = values[2]};
}

Vec2 Attributes::alignment(std::string_view name, Vec2 fallback) {
    const std::string_view words = value(name);
    bool centered = false;
    forEachWord(words, [&](std::string_view word) { centered |= word == "center"; });
    Vec2 point = centered ? Vec2{0.5f, 0.5f} : fallback;
    forEachWord(words, [&](std::string_view word) {
        if (word == "left")
            point.x = 0;
        else if (word == "right")
            point.x = 1;
        else if (word == "bottom")
            point.y = 0;
        else if (word == "top")
            point.y = 1;
        else if (word != "center")
            fail(name, "top, bottom, left, right or center");
    });
    return point;
}

std::size_t Attributes::choice(std::string_view name, std::initializer_list<std::string_view> choices) {
    const std::string_view word = value(name);
    if (word.empty()) return 0;
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) fail(name, fmt::format("one of {}", fmt::join(choices, ", ")));
    return static_cast<std::size_t>(found - choices.begin());
}

std::optional<float> Attributes::length(std::string_view name, float whole) {
    return toLength(name, value(name), whole);
}

std::pair<std::optional<float>, std::optional<float>> Attributes::lengths(std::string_view name, Size whole) {
    std::array<std::string_view, 2> words;
    std::size_t count = 0;
    forEachWord(value(name), [&](std::string_view word) {
        if (count < words.size()) words[count] = word;
        ++count;
    });
    if (count == 0) return {};
    if (count > 2) fail(name, "one or two lengths");
    return {toLength(name, words[0], whole.width), toLength(name, words[count - 1], whole.height)};
}

void Attributes::rejectUnread() const {
    for (const auto& [name, attribute] : element_.attributes) {
        if (!attribute.fromStyle && std::ranges::count(read_, &attribute) == 0) {
            throw MarkupError(element_, fmt::format("'{}' does not apply here", name));
        }
    }
}

void Attributes::fail(std::string_view name, std::string_view expected) const {
    throw MarkupError(element_, fmt::format("'{}' needs {}", name, expected));
}

float Attributes::toNumber(std::string_view name, std::string_view word) const {
    if (word.starts_with('+')) word.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !(std::abs(value) <= kLargestNumber)) {
        fail(name, fmt::format("a number, not '{}'", word));
    }
    return value;
}

std::optional<float> Attributes::toLength(std::string_view name, std::string_view word, float whole) const {
    if (word.empty() || word == "auto") return std::nullopt;
    const std::size_t percent = word.find('%');
    if (percent == std::string_view::npos) return toNumber(name, word);
    const std::string_view rest = word.substr(percent + 1);
    return whole * toNumber(name, word.substr(0, percent)) / 100 + (rest.empty() ? 0 : toNumber(name, rest));
}

Attributes::Numbers Attributes::numbers(std::string_view name) {
    Numbers numbers;
    forEachWord(value(name), [&](std::string_view word) {
        const float number = toNumber(name, word);
        if (numbers.count < numbers.values.size()) numbers.values[numbers.count] = number;
        ++numbers.count;
    });
    return numbers;
}

}  // namespace qiv
