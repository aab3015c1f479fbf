#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

namespace qiv {

/// The game has one typeface, which holds Chinese and Latin; a font is a size and a weight of it.
struct Font {
    float size = 24;
    bool bold = false;

    constexpr Font() = default;
    constexpr Font(auto size, bool bold = false) requires std::is_arithmetic_v<decltype(size)>
        : size(static_cast<float>(size)), bold(bold) {}
    /// Every typeface name stands for ours; one with "Bold" in it for its bold weight.
    Font(std::string_view typeface, float size);

    bool operator==(const Font&) const = default;

    float lineHeight() const;
    /// The width of one line.
    float widthOf(std::string_view text) const;
    /// Cuts at line feeds and, for a width above 0, between words or Chinese characters so that each line fits.
    std::vector<std::string_view> wrap(std::string_view text, float width) const;
    /// One line in white, its coverage as alpha.
    Image rasterize(std::string_view text) const;
};

}  // namespace qiv
