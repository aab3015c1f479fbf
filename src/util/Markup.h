#pragma once

#include <string>
#include <string_view>

namespace qiv {

/// Makes a player's words literal inside rich-text mark-up, as an element's text or as an attribute's value:
/// `&`, `<`, `>` and `=` become "&amp;", "&lt;", "&gt;" and "&#61;".
std::string escapeMarkup(std::string_view words);

/// Undoes `escapeMarkup`, once the parser has cut out a text or value. Any other `&` stays as it is.
std::string unescapeMarkup(std::string_view text);

}  // namespace qiv
