#include "engine/layout/Attributes.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace qiv {
namespace {

constexpr float kLargestNumber = 1e6f;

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
    const auto values = numbers(name);
    if (values.empty()) return std::nullopt;
    if (values.size() > 2) fail(name, "one or two numbers");
    return Vec2{values.front(), values.back()};
}

Insets Attributes::insets(std::string_view name) {
    const auto values = numbers(name);
    if (values.empty()) return {};
    if (values.size() <= 2) return {values.front(), values.back(), values.front(), values.back()};
    if (values.size() != 4) fail(name, "one, two or four numbers");
    return {.left = values[3], .top = values[0], .right = values[1], .bottom = values[2]};
}

Vec2 Attributes::alignment(std::string_view name, Vec2 fallback) {
    const auto words = splitWords(value(name));
    Vec2 point = std::ranges::count(words, "center") > 0 ? Vec2{0.5f, 0.5f} : fallback;
    for (const std::string& word : words) {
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
    }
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
    const auto words = splitWords(value(name));
    if (words.empty()) return {};
    if (words.size() > 2) fail(name, "one or two lengths");
    return {toLength(name, words.front(), whole.width), toLength(name, words.back(), whole.height)};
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

std::vector<float> Attributes::numbers(std::string_view name) {
    std::vector<float> values;
    for (const std::string& word : splitWords(value(name))) values.push_back(toNumber(name, word));
    return values;
}

}  // namespace qiv
