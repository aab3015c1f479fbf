/*
 * Cuts mark-up into a flat list of pieces. Text gathers byte by byte in text_, and an opening tag,
 * a matching closing tag or a break flushes it into a piece that takes its type and style from the
 * innermost open tag. open_ is the stack of tags not yet closed. Tags that are unknown or
 * unfinished stay in the text.
 */
#include "ui/richtext/HtmlPieces.h"

#include <algorithm>
#include <charconv>

#include "util/Markup.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

struct Tag {
    HtmlTagType type;
    std::string_view opening;
    std::string_view closing;
};

// Openings lack their ">" because attributes may follow, and are matched as prefixes: "<h1>" opens
// a heading just as "<h>" does.
constexpr Tag kTags[] = {
    {HtmlTagType::Heading, "<h", "</h>"},    {HtmlTagType::Paragraph, "<p", "</p>"},
    {HtmlTagType::Font, "<font", "</font>"}, {HtmlTagType::Image, "<img", "</img>"},
    {HtmlTagType::Button, "<btn", "</btn>"},
};
constexpr std::string_view kBreak = "<br>";

/// Values are not quoted: each runs up to the attribute that comes next by convention, or to the end of the tag.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name, std::string_view next = ">") {
    const std::size_t at = tag.find(name);
    if (at == std::string_view::npos) return std::nullopt;
    tag.remove_prefix(at + name.size());
    // In "<font size=20 color=#ff0000" the size runs up to "color=". The caller has cut off the
    // ">", so the last value runs to the end.
    return tag.substr(0, tag.find(next));
}

// The first character is skipped as the "#": "#ff8000" gives 255, 128, 0. Components missing from
// a short value stay 0, and the clamped start keeps substr from throwing.
Color toColor(std::string_view value) {
    const auto pair = [value](std::size_t at) {
        std::uint8_t component = 0;
        const std::string_view digits = value.substr(std::min(at, value.size()), 2);
        std::from_chars(digits.data(), digits.data() + digits.size(), component, 16);
        return component;
    };
    return {pair(1), pair(3), pair(5)};
}

HtmlPiece readOpeningTag(HtmlTagType type, std::string_view tag) {
    HtmlPiece piece{type};
    if (const auto size = attribute(tag, "size=", "color=")) piece.size = StringUtil::toInt(*size);
    // A colour counts only where it follows the size.
    if (const auto color = attribute(attribute(tag, "size=").value_or(tag), "color=")) piece.color = toColor(*color);
    if (type == HtmlTagType::Button) {
        piece.id = StringUtil::toInt64(attribute(tag, "id=", "name=").value_or(""));
        piece.name = unescapeMarkup(attribute(tag, "name=", "type=").value_or(""));
        StringUtil::trim(piece.name);
        piece.buttonType = StringUtil::toInt(attribute(tag, "type=", "size=").value_or(""));
    }
    return piece;
}

class Splitter {
public:
    std::vector<HtmlPiece> split(std::string_view rest) {
        while (!rest.empty()) rest.remove_prefix(take(rest));
        // Text after the last tag is still waiting here; tags left open need no closing.
        flush();
        return std::move(pieces_);
    }

private:
    /// Takes a tag or a byte of text from the front, and answers its length.
    std::size_t take(std::string_view rest) {
        if (rest.starts_with(kBreak)) return breakLine(), kBreak.size();
        if (rest.starts_with('\n')) return breakLine(), 1;
        if (rest.starts_with('<')) {
            const std::size_t end = rest.find_first_of("<>", 1);
            // A "<" that meets another "<" before any ">" opens nothing: in "5 < 6 <h>" the first
            // one remains text.
            const bool whole = end != std::string_view::npos && rest[end] == '>';
            for (const Tag& tag : kTags) {
                if (rest.starts_with(tag.closing)) return close(tag.type), tag.closing.size();
                if (whole && rest.starts_with(tag.opening)) return open(tag.type, rest.substr(0, end)), end + 1;
            }
        }
        // Every path takes at least one byte, which is what lets split() come to an end.
        text_ += rest.front();
        return 1;
    }

    void flush() {
        if (text_.empty()) return;
        // The open tag's piece is copied, so its style serves later text too. Styles are not
        // merged: a nested tag without a size does not take the outer one's. Unescaping waits
        // until the tags are found, so an escaped "<" cannot start one.
        pieces_.emplace_back(open_.empty() ? HtmlPiece() : open_.back()).text = unescapeMarkup(text_);
        text_.clear();
    }

    void breakLine() {
        flush();
        pieces_.push_back({HtmlTagType::Break});
    }

    void open(HtmlTagType type, std::string_view tag) {
        flush();
        open_.push_back(readOpeningTag(type, tag));
    }

    void close(HtmlTagType type) {
        const auto innermost =
            std::find_if(open_.rbegin(), open_.rend(), [type](const auto& e) { return e.type == type; });
        if (innermost == open_.rend()) return;
        // The text has to be flushed before the stack shrinks, because it takes its style from the
        // top. Closing a paragraph also ends the line.
        type == HtmlTagType::Paragraph ? breakLine() : flush();
        // Tags opened inside the closed one go with it: "</font>" after "<font><h>" closes both.
        // base() points one past the match, hence the step back.
        open_.erase(std::prev(innermost.base()), open_.end());
    }

    std::vector<HtmlPiece> pieces_;
    std::vector<HtmlPiece> open_;
    std::string text_;
};

}  // namespace

std::vector<HtmlPiece> splitHtml(std::string_view markup) {
    return Splitter().split(markup);
}

}  // namespace qiv
