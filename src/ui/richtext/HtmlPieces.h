#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace qiv {

enum class HtmlTagType { Plain, Heading, Paragraph, Font, Image, Button, Break };

/// A stretch of text with what its innermost element says of it. Elements inherit nothing from those around them.
struct HtmlPiece {
    HtmlTagType type = HtmlTagType::Plain;
    /// For an image, the name of its frame.
    std::string text;
    std::optional<int> size;
    std::optional<Color> color;

    // What a button reports.
    std::int64_t id = 0;
    std::string name;
    int buttonType = 0;
};

/// Cuts mark-up into pieces in reading order. It never fails: a "<" that starts no tag is text, a closing tag that
/// closes nothing is dropped, and elements left open end with the text.
std::vector<HtmlPiece> splitHtml(std::string_view markup);

}  // namespace qiv
