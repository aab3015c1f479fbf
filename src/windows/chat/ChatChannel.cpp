#include "windows/chat/ChatChannel.h"

#include <algorithm>

namespace qiv {
namespace {

/// A line too long for its two rows is set smaller, since it would otherwise print over the next.
Ref<HtmlParser> fitLine(std::string_view markup, float width, const HtmlButtonCallback& onName) {
    Ref<HtmlParser> line;
    for (const float scale : {1.0f, 0.875f, 0.75f, 0.66f, 0.5f}) {
        line = HtmlParser::createParserHtml(markup, static_cast<int>(width / scale), false, onName);
        line->setScale(scale);
        if (line->getHtmlParserHeight() * scale <= ChatChannel::kLineHeight) break;
    }
    return line;
}

}  // namespace

void ChatChannel::addLine(std::string_view markup, const HtmlButtonCallback& onName) {
    if (lines_.size() == kMostLines) {
        lines_.front()->removeFromParent();
        lines_.pop_front();
    }
    lines_.push_back(fitLine(markup, node->width() - 2 * kMargin, onName));
    scrollView->addContent(lines_.back());
    placeLines();
}

void ChatChannel::placeLines() {
    const float used = kLineHeight * static_cast<float>(lines_.size());
    float top = std::max(used, node->height());
    scrollView->setContainerSize({scrollView->containerSize().width, top});
    for (const Ref<HtmlParser>& line : lines_) {
        line->setPosition({kMargin, top});
        top -= kLineHeight;
    }
    if (used >= node->height()) scrollView->setContentOffset({});
}

}  // namespace qiv
