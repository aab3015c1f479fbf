/*
 * Cuts configuration and message text into pieces and reads numbers from them, and steps through
 * UTF-8 text by character instead of by byte. The list readers are layered: `split` yields the
 * pieces, `toIntArray` turns them into numbers, and the functions for pairs and chances keep the
 * entries that have enough of them. The UTF-8 functions all measure characters with
 * `firstCharacterSize`, so they agree on where one ends, even in malformed text. No state is kept
 * between calls; `getLine` leaves its place in the caller's `position`.
 */
#include "util/StringUtil.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "util/Format.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

/// The byte length of the first character of a non-empty text, as its lead byte announces it and the text allows.
std::size_t firstCharacterSize(std::string_view text) {
    constexpr int kLongestCharacter = 6;
    // The number of leading 1 bits is the length: 0xE4 is 11100100, so 3 bytes. Plain ASCII has
    // none, and a stray continuation byte has one; both count as a single byte, so a caller always
    // moves forward.
    const int ones = std::countl_one(static_cast<unsigned char>(text.front()));
    return std::min(text.size(), static_cast<std::size_t>(ones >= 2 && ones <= kLongestCharacter ? ones : 1));
}

/// The byte offset of character `index`; npos when the text has fewer than `index` characters.
std::size_t characterOffset(std::string_view text, int index) {
    std::size_t offset = 0;
    for (int i = 0; i < index; ++i) {
        // The test comes before each step, so an index equal to the number of characters still
        // gives the end of the text, not npos.
        if (offset == text.size()) return std::string_view::npos;
        offset += firstCharacterSize(text.substr(offset));
    }
    return offset;
}

// `Pair` must be an aggregate that starts with two ints. "5=10|7" gives one pair, {5, 10}: the 7
// has no second number. Numbers after the second are ignored.
template <class Pair>
std::vector<Pair> toPairs(std::string_view text) {
    std::vector<Pair> pairs;
    for (const std::string& entry : StringUtil::split(text, "|")) {
        const std::vector<int> numbers = StringUtil::toIntArray(entry, "=");
        if (numbers.size() >= 2) pairs.push_back({numbers[0], numbers[1]});
    }
    return pairs;
}

}  // namespace

int StringUtil::toInt(std::string_view text) {
    // "3000000000" becomes 2147483647 instead of wrapping round.
    return saturate(toInt64(text));
}

std::int64_t StringUtil::toInt64(std::string_view text) {
    // The copy supplies the terminating zero that `strtoll` needs and a view may lack. "12abc"
    // reads as 12, and a number beyond 64 bits stops at the nearest limit.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

float StringUtil::toFloat(std::string_view text) {
    return std::strtof(std::string(text).c_str(), nullptr);
}

bool StringUtil::toBool(std::string_view text) {
    // Words do not count: "true" reads as 0 and so is false, as is "0.5", whose whole part is 0.
    return toInt(text) > 0;
}

void StringUtil::trim(std::string& text) {
    // For a text of blanks only, the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 every time and the loop would never end; instead
        // the whole text becomes the one piece.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

// With ">" and "<", "a<b>c" first splits into "a<b" and "c". The first gets its ">" back and is
// cut before "<", so the result is "a", "<b>", "c".
std::vector<std::string> StringUtil::split(std::string_view text, std::string_view first, std::string_view second) {
    std::vector<std::string> halves;
    std::vector<std::string> pieces = split(text, first);
    for (std::string& piece : pieces) {
        // `split` dropped the separator, which stood after every piece but the last.
        if (&piece != &pieces.back()) piece += first;
        const std::size_t cut = std::min(piece.find(second), piece.size());
        if (cut > 0) halves.push_back(piece.substr(0, cut));
        if (cut < piece.size()) halves.push_back(piece.substr(cut));
    }
    return halves;
}

bool StringUtil::getLine(std::string_view text, std::size_t& position, std::string& line) {
    const std::size_t start = std::min(text.find_first_not_of(' ', position), text.size());
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    line = text.substr(start, end - start);
    // Skips the line's end: two bytes for CR and its follower, one for LF. The cap keeps
    // `position` inside the text when the last line has no end.
    position = std::min(end + (text.substr(end).starts_with('\r') ? 2 : 1), text.size());
    // An empty line in the middle still returns true, or a loop such as the one in `lines` would
    // stop there.
    return !line.empty() || position < text.size();
}

std::vector<std::string> StringUtil::lines(std::string_view text) {
    std::vector<std::string> result;
    std::size_t position = 0;
    for (std::string line; getLine(text, position, line);) {
        trim(line);
        if (!line.empty()) result.push_back(line);
    }
    return result;
}

// Empty pieces count as 0, so positions are kept: "1,,3" gives 1, 0, 3, and an empty text gives a
// single 0.
std::vector<int> StringUtil::toIntArray(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const std::string& piece : split(text, separator)) numbers.push_back(toInt(piece));
    return numbers;
}

// Surplus pieces are dropped, and places in `out` beyond the returned count keep their old values.
int StringUtil::toIntArray(std::string_view text, std::string_view separator, std::span<int> out) {
    const std::vector<int> numbers = toIntArray(text, separator);
    const std::size_t count = std::min(numbers.size(), out.size());
    std::copy_n(numbers.begin(), count, out.begin());
    return static_cast<int>(count);
}

std::vector<ItemCountInfo> StringUtil::toItemCount(std::string_view text) {
    return toPairs<ItemCountInfo>(text);
}

std::vector<ItemChanceInfo> StringUtil::toItemChance(std::string_view text) {
    std::vector<ItemChanceInfo> chances;
    for (const std::string& entry : split(text, "|")) {
        const std::vector<std::string> sides = split(entry, "=");
        if (sides.size() < 2) continue;
        // "5=30:100" becomes {5, 30, 100}; an entry without "=" or without ":" is left out.
        const std::vector<int> values = toIntArray(sides[1], ":");
        if (values.size() >= 2) chances.push_back({toInt(sides[0]), values[0], values[1]});
    }
    return chances;
}

std::vector<LimitInfo> StringUtil::toLimit(std::string_view text) {
    return toPairs<LimitInfo>(text);
}

std::string StringUtil::addColor(std::string_view markup, unsigned color) {
    return formatText("<font color=#%0x>%s</font>", color, markup);
}

std::vector<std::string> StringUtil::parseUTF8(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        characters.emplace_back(text.substr(0, firstCharacterSize(text)));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

// Counts characters, not bytes: in "héllo", 1 to 3 covers bytes 1 to 4 and gives "él". Negative
// positions count as 0.
std::string StringUtil::subUTF8(std::string_view text, int from, int to) {
    if (to < from) return {};
    const std::size_t end = characterOffset(text, to);
    if (end == std::string_view::npos) return std::string(text);
    const std::size_t start = characterOffset(text, from);
    return std::string(text.substr(start, end - start));
}

std::string StringUtil::lineFeeds(std::string_view text, int index) {
    if (index <= 0) return {};
    std::string result(text);
    const std::size_t offset = characterOffset(text, index);
    // Characters count from 0, so "abc" with index 1 gives "ab\nc". npos is larger than any size,
    // so a text that is too short also comes back unchanged.
    if (offset < text.size()) result.insert(offset + firstCharacterSize(text.substr(offset)), "\n");
    return result;
}

}  // namespace qiv
