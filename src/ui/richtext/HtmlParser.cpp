/*
 * Sets the pieces from splitHtml down along a pen, x_ and y_, where y_ is the bottom of the
 * current line and sinks as lines are added. Runs of text are cut to the room left on the line,
 * while images and buttons are placed whole. Labels of running text, images and buttons move the
 * pen on by their width; a heading or a break starts a new line.
 */
#include "ui/richtext/HtmlParser.h"

#include <algorithm>
#include <cctype>

#include "engine/Sprite.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

constexpr int kDefaultSize = 24;
constexpr int kLargestSize = 200;
constexpr std::size_t kLongestFrameName = 127;

/// The bytes of the shortest start of `text` that is wider than `limit`, or all of them. At least one character.
std::size_t shortestOverflow(std::string_view text, Font font, float limit) {
    // No line holds more characters than it has points, which bounds the work on a very long text.
    constexpr std::size_t kLongestCharacter = 4;
    // A limit of 100 examines at most 408 bytes; a negative one still examines 8, enough for a
    // character.
    const auto most = kLongestCharacter * static_cast<std::size_t>(std::max(limit, 0.0f) + 2);
    std::vector<std::size_t> ends;
    for (const std::string& character : StringUtil::parseUTF8(text.substr(0, most))) {
        ends.push_back((ends.empty() ? 0 : ends.back()) + character.size());
    }
    if (ends.empty()) return text.size();
    const auto fits = [&](std::size_t end) { return font.widthOf(text.substr(0, end)) <= limit; };
    // A binary search, which relies on text growing wider with its length. The last end is left
    // out of the search and is the answer when all the others fit. With characters 10 wide and a
    // limit of 25, the first two fit and the cut comes after the third.
    return *std::partition_point(ends.begin(), ends.end() - 1, fits);
}

bool isInLatinWord(char byte) {
    // The cast is needed because isgraph is undefined for negative values, which bytes of Chinese
    // text can be in a signed char.
    return std::isgraph(static_cast<unsigned char>(byte));
}

/// Chinese may be cut anywhere, but a cut inside a Latin word moves back to the word's start. A word that has the line
/// to itself is cut all the same.
std::size_t keepWordWhole(std::string_view text, std::size_t cut, bool startsLine) {
    if (cut >= text.size() || !isInLatinWord(text[cut])) return cut;
    std::size_t start = cut;
    while (start > 0 && isInLatinWord(text[start - 1])) --start;
    // In "hello world" a cut at byte 8 moves back to 6, where "world" starts. A result of 0 sends
    // the whole word to the next line.
    return start == 0 && startsLine ? cut : start;
}

}  // namespace

Ref<HtmlParser> HtmlParser::createParserHtml(std::string_view text, int width, int size, Color color, bool tightLines,
                                             HtmlButtonCallback callback) {
    auto parser = make<HtmlParser>(width, size, color, tightLines, std::move(callback));
    // Inside this wrapper, otherwise unmarked text comes out as a Font piece rather than a Plain
    // one, which layOutRun treats differently at the end of a line.
    parser->setHtmlText("<font>" + std::string(text.empty() ? " " : text) + "</font>");
    return parser;
}

Ref<HtmlParser> HtmlParser::createParserHtml(std::string_view text, int width, bool tightLines,
                                             HtmlButtonCallback callback) {
    return createParserHtml(text, width, kDefaultSize, colors::white, tightLines, std::move(callback));
}

HtmlParser::HtmlParser(int width, int size, Color color, bool tightLines, HtmlButtonCallback callback)
    : width_(width),
      defaultSize_(size),
      defaultColor_(color),
      lineHeight_(size + (tightLines ? 0 : 2)),
      callback_(std::move(callback)) {}

void HtmlParser::setHtmlText(std::string_view text) {
    x_ = 0;
    // Nodes stand on y_, so the first line's bottom lies one line height below the origin: -26 for
    // size 24 with loose lines.
    y_ = -lineHeight_;
    for (const HtmlPiece& piece : splitHtml(text)) layOut(piece);
}

Color HtmlParser::getColor3B(int index) {
    constexpr Color kColors[] = {colors::white, colors::red, colors::blue, colors::yellow};
    return kColors[index > 0 && index < std::ssize(kColors) ? index : 0];
}

void HtmlParser::layOut(const HtmlPiece& piece) {
    const int size = std::clamp(piece.size.value_or(defaultSize_), 0, kLargestSize);
    const Color color = piece.color.value_or(defaultColor_);
    switch (piece.type) {
        case HtmlTagType::Break:
            return newLine();
        case HtmlTagType::Heading:
            // A heading is centred on the current line wherever the pen stands, and is not
            // wrapped.
            add<Label>(piece.text, size, color)->place(anchor::bottom, {width_ / 2, y_});
            return newLine();
        case HtmlTagType::Image:
            return layOutImage(std::string_view(piece.text).substr(0, kLongestFrameName));
        case HtmlTagType::Button: {
            const auto button = ExternalEventButton::createExternalEventButton({x_, y_}, piece.text, color, size);
            button->setCallback(piece.buttonType, piece.id, piece.name, callback_);
            addChild(button);
            x_ += static_cast<int>(button->width());
            // A button is never broken or moved down: one that passes the edge stays there, and
            // what follows starts a new line.
            if (x_ > width_) newLine();
            return;
        }
        default:
            return layOutRun(piece.text, size, color, piece.type == HtmlTagType::Plain);
    }
}

void HtmlParser::layOutRun(std::string_view text, int size, Color color, bool plain) {
    const Font font(size);
    for (bool broken = false; !text.empty(); broken = true) {
        const auto room = static_cast<float>(width_ - x_);
        const float whole = font.widthOf(text);
        // An exact fit ends the run only for plain text that has already been broken. Otherwise it
        // goes on to the cut below, where a full line is also closed.
        if (whole < room || (plain && broken && whole == room)) return append(make<Label>(text, font, color));

        // The cut includes the first character beyond the limit, so half the size is held back.
        // With 100 points left at size 24 the limit is 88, and characters 24 wide are cut after
        // the fourth, at 96.
        const std::size_t overflow = shortestOverflow(text, font, room - static_cast<float>(size / 2));
        const std::size_t cut = keepWordWhole(text, overflow, x_ == 0);
        if (cut > 0) append(make<Label>(text.substr(0, cut), font, color));
        // Spaces at the cut are dropped so that the next line does not start with them; if only
        // spaces remain, the text becomes empty.
        text.remove_prefix(std::min(text.find_first_not_of(' ', cut), text.size()));
        // After a cut of 0 this puts the pen at the line's start, where keepWordWhole no longer
        // answers 0, so the loop moves on.
        if (!text.empty() || (!plain && x_ >= width_)) newLine();
    }
}

void HtmlParser::layOutImage(std::string_view frameName) {
    frameCache().addSheet("UIRES/ccbResources/dialog_chat.plist");
    frameCache().addSheet("UIRES/ccbResources/vip_level.plist");
    // Only frames: a name that came from the server must not lead to a file.
    const auto frame = frameCache().find(frameName);
    if (!frame) return;
    if (static_cast<float>(width_ - x_) < frame->size.width) {
        x_ = 0;
        // Going down by the image's own height, not the line height, puts its top at the bottom of
        // the line above.
        y_ -= static_cast<int>(frame->size.height);
    }
    append(make<Sprite>(frame));
}

void HtmlParser::append(Ref<Node> node) {
    node->place(anchor::bottomLeft, {x_, y_});
    x_ += static_cast<int>(node->width());
    addChild(std::move(node));
}

void HtmlParser::newLine() {
    x_ = 0;
    y_ -= lineHeight_;
}

}  // namespace qiv
