#pragma once

#include <deque>
#include <string>

#include "engine/controls/ScrollView.h"
#include "engine/layout/LayoutLoader.h"
#include "protocol/Types.h"
#include "ui/richtext/HtmlParser.h"

namespace qiv {

/// The strip with the latest chat lines, which gives way to the navigation menu and opens the chat window.
class ChatNavigationPanel final : public Layer, public LayoutTarget {
public:
    static Ref<ChatNavigationPanel> createPanel();

    /// Lines of all channels look alike here.
    void AddChatItem(ChatChannelId, const std::string& markup);
    /// The strip always slides, however quick the menu is.
    void showPanel(bool show, bool /*quick*/);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void stackLines();

    Ref<Node> mNodePanel;
    Ref<Node> mChatNode;
    Ref<ScrollView> mScrollView;
    /// Oldest first.
    std::deque<Ref<HtmlParser>> lines_;
    bool shown_ = false;
};

}  // namespace qiv
