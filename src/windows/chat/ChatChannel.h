#pragma once

#include <deque>

#include "engine/controls/ScrollView.h"
#include "ui/richtext/HtmlParser.h"

namespace qiv {

/// One view of the chat window: its latest lines, which fill it from the top and then scroll.
class ChatChannel {
public:
    static constexpr std::size_t kMostLines = 20;
    /// The room of two rows of text, which a line gets even when it is shorter.
    static constexpr float kLineHeight = 52;
    /// One row of the lines' text: its 24 points and the 2 between rows.
    static constexpr float kRowHeight = 26;
    static constexpr float kMargin = 10;

    Ref<Node> node;
    Ref<ScrollView> scrollView;
    /// Says what the view will hold, until its first line comes. Optional.
    Ref<Node> emptyHint;

    /// Drops the oldest line if the view is full, and brings the new one into sight.
    void addLine(std::string_view markup, const HtmlButtonCallback& onName);

private:
    void placeLines();

    std::deque<Ref<HtmlParser>> lines_;  ///< Oldest first.
};

}  // namespace qiv
