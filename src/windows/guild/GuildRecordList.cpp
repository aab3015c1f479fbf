/*
 * Turns the newest of the given texts into rich-text nodes and stacks them in a scroll view. Each
 * is parsed and measured before any is placed, because the summed height decides whether the stack
 * hangs from the top or is built up from the bottom.
 */
#include "windows/guild/GuildRecordList.h"

#include <cmath>

#include "ui/richtext/HtmlParser.h"

namespace qiv {
namespace {

constexpr float kMargin = 10;
constexpr int kRecordFont = 20;

}  // namespace

void GuildRecordList::show(const std::vector<std::string>& texts) {
    const Size area = view_.contentSize();
    view_.clearContent();
    // Testing the size first keeps the unsigned subtraction from wrapping: 25 texts with a limit
    // of 20 start at index 5, 12 texts at 0.
    const std::size_t first = texts.size() > limit_ ? texts.size() - limit_ : 0;
    std::vector<std::pair<Ref<Node>, float>> records;
    float total = kMargin;
    for (std::size_t i = first; i < texts.size(); ++i) {
        const auto record = HtmlParser::createParserHtml(texts[i], static_cast<int>(area.width - 2 * kMargin),
                                                         kRecordFont, colors::white);
        const float height = std::floor(record->getHtmlParserHeight());
        records.emplace_back(record, height);
        total += height;
    }
    shown_ = records.size();

    // A record's node lays its text out downward from its own origin, which is its top left corner.
    if (total < area.height) {
        float top = area.height - kMargin;
        for (const auto& [record, height] : records) {
            record->setPosition({kMargin, top});
            top -= height;
        }
    } else {
        // Walks from the newest record upward: heights of 40 and then 60 give tops at 40 and 100,
        // and the margin counted in total stays free above the oldest.
        float top = 0;
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            top += it->second;
            it->first->setPosition({kMargin, top});
        }
    }
    for (const auto& [record, height] : records) view_.addContent(record);
    view_.setContainerSize({area.width, std::max(area.height, total)});
    view_.setContentOffset({0, total > area.height ? 0.0f : view_.minContainerOffset().y});
}

}  // namespace qiv
