#include "windows/chat/ChatChannel.h"

#include <algorithm>
#include <cmath>

namespace qiv {
namespace {

/// A line holds the room of two rows at least, and grows by whole rows when it wraps further: set smaller, it would
/// be too small to read. Below its last row it keeps the free row that a line of one row has, so that a wrapped line
/// does not run into the next one.
float roomOf(HtmlParser& line) {
    constexpr float kFreeRow = ChatChannel::kLineHeight - ChatChannel::kRowHeight;
    return std::max(ChatChannel::kLineHeight, std::ceil(line.getHtmlParserHeight()) + kFreeRow);
}

}  // namespace

void ChatChannel::addLine(std::string_view markup, const HtmlButtonCallback& onName) {
    if (lines_.size() == kMostLines) {
        lines_.front()->removeFromParent();
        lines_.pop_front();
    }
    lines_.push_back(
        HtmlParser::createParserHtml(markup, static_cast<int>(node->width() - 2 * kMargin), false, onName));
    scrollView->addContent(lines_.back());
    if (emptyHint) emptyHint->setVisible(false);
    placeLines();
}

void ChatChannel::placeLines() {
    float used = 0;
    for (const Ref<HtmlParser>& line : lines_) used += roomOf(*line);
    float top = std::max(used, node->height());
    scrollView->setContainerSize({scrollView->containerSize().width, top});
    for (const Ref<HtmlParser>& line : lines_) {
        line->setPosition({kMargin, top});
        top -= roomOf(*line);
    }
    if (used >= node->height()) scrollView->setContentOffset({});
}

}  // namespace qiv
