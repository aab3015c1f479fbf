#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/layout/Markup.h"

namespace qiv {

/// Reads an element's attributes by type. A value of the wrong form is a MarkupError.
class Attributes {
public:
    explicit Attributes(const MarkupElement& element) : element_(element) { read_.reserve(element.attributes.size()); }

    const MarkupElement& element() const { return element_; }
    bool has(std::string_view name) const { return element_.find(name) != nullptr; }
    /// Whether the element itself has the attribute, rather than one of its styles.
    bool isOwn(std::string_view name) const;

    /// Empty when the attribute is absent.
    std::string text(std::string_view name);
    std::string required(std::string_view name);
    float number(std::string_view name, float fallback = 0);
    int integer(std::string_view name, int fallback = 0);
    bool flag(std::string_view name, bool fallback = false);
    std::optional<Color> color(std::string_view name);
    /// "x y", or one number for both.
    std::optional<Vec2> pair(std::string_view name);
    /// One number, "x y", or "top right bottom left".
    Insets insets(std::string_view name);
    /// Words such as "top left" as a point of the unit square; an axis left out is that of `fallback`.
    Vec2 alignment(std::string_view name, Vec2 fallback = {0.5f, 0.5f});
    /// The value's place among `choices`; 0 when absent.
    std::size_t choice(std::string_view name, std::initializer_list<std::string_view> choices);

    /// "120", "50%" or "100%-40" of `whole`; nothing for "auto" or when absent.
    std::optional<float> length(std::string_view name, float whole);
    /// Two lengths, across and up.
    std::pair<std::optional<float>, std::optional<float>> lengths(std::string_view name, Size whole);

    /// Fails on an attribute that nothing has read, which is usually a misspelling.
    void rejectUnread() const;

private:
    /// Empty when the attribute is absent; it lives as long as the element.
    std::string_view value(std::string_view name);
    [[noreturn]] void fail(std::string_view name, std::string_view expected) const;
    float toNumber(std::string_view name, std::string_view word) const;
    std::optional<float> toLength(std::string_view name, std::string_view word, float whole) const;
    /// The first of the value's numbers, and how many it has; every one is read.
    struct Numbers {
        std::array<float, 4> values{};
        std::size_t count = 0;
    };
    Numbers numbers(std::string_view name);

    const MarkupElement& element_;
    /// Of the element's own attributes and those that its styles gave it; an element has few.
    std::vector<const MarkupElement::Attribute*> read_;
};

}  // namespace qiv
