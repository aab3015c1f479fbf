#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qiv {

/// One "id=count" of an item list.
struct ItemCountInfo {
    int id = 0;
    int count = 0;
    bool operator==(const ItemCountInfo&) const = default;
};

/// One "id=a:b" of a chance list.
struct ItemChanceInfo {
    int id = 0;
    int a = 0;
    int b = 0;
    bool operator==(const ItemChanceInfo&) const = default;
};

/// One "type=value" of a limit list.
struct LimitInfo {
    int type = 0;
    int value = 0;
    bool operator==(const LimitInfo&) const = default;
};

/// Cuts and converts text. Nothing here fails: a number is read as far as it goes (0 when there is none), and a
/// malformed list entry is skipped.
class StringUtil {
public:
    static int toInt(std::string_view text);
    static std::int64_t toInt64(std::string_view text);
    static float toFloat(std::string_view text);
    /// True for a number above 0.
    static bool toBool(std::string_view text);

    /// Removes blanks, but not tabs, at both ends.
    static void trim(std::string& text);

    /// The pieces between separators, empty ones included: there is always at least one.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    /// Cuts after every `first`, then each piece once before its first `second`; empty pieces are left out.
    static std::vector<std::string> split(std::string_view text, std::string_view first, std::string_view second);

    /// Cuts the line at `position` out of `text`, without its leading blanks, and moves `position` past it. A line
    /// ends at LF, or at CR together with the byte after it. False once the text is used up.
    static bool getLine(std::string_view text, std::size_t& position, std::string& line);
    /// The lines of a file that hold more than blanks, trimmed.
    static std::vector<std::string> lines(std::string_view text);

    static std::vector<int> toIntArray(std::string_view text, std::string_view separator);
    /// Fills `out` from its start, as far as there are pieces, and returns how many it wrote.
    static int toIntArray(std::string_view text, std::string_view separator, std::span<int> out);

    // Lists whose entries are separated by "|".
    static std::vector<ItemCountInfo> toItemCount(std::string_view text);
    static std::vector<ItemChanceInfo> toItemChance(std::string_view text);
    static std::vector<LimitInfo> toLimit(std::string_view text);

    /// Wraps mark-up in a font element of the colour 0xRRGGBB. A player's words need `escapeMarkup` first.
    static std::string addColor(std::string_view markup, unsigned color);

    /// The characters of a UTF-8 text; one that is cut short takes what is left.
    static std::vector<std::string> parseUTF8(std::string_view text);
    /// Characters [from, to); the whole text when it has fewer than `to`.
    static std::string subUTF8(std::string_view text, int from, int to);
    /// The text with a line feed after character `index`; empty unless `index` is above 0.
    static std::string lineFeeds(std::string_view text, int index);
};

}  // namespace qiv
