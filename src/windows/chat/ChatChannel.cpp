#include "windows/chat/ChatChannel.h"

#include <algorithm>

namespace qiv {

void ChatChannel::addLine(std::string_view markup, HtmlButtonCallback onName) {
    if (lines_.size() == kMostLines) {
        lines_.front()->removeFromParent();
        lines_.pop_front();
    }
    const auto width = static_cast<int>(node->width() - 2 * kMargin);
    lines_.push_back(HtmlParser::createParserHtml(markup, width, false, std::move(onName)));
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
