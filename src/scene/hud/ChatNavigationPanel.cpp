/*
 * Keeps the latest chat lines in a strip that slides in from the left. Once three are held, a new
 * line pushes out the oldest, and then all are placed again by their heights. Entering a scene
 * puts the strip out of sight, so it takes a call of showPanel to bring it in.
 */
#include "scene/hud/ChatNavigationPanel.h"

#include <algorithm>
#include <utility>

#include "scene/CSceneManager.h"

namespace qiv {
namespace {

constexpr std::size_t kMostLines = 3;
constexpr float kMargin = 10;
constexpr float kSlideSeconds = 0.18f;

}  // namespace

Ref<ChatNavigationPanel> ChatNavigationPanel::createPanel() {
    return LayoutLoader<ChatNavigationPanel>::load("UIRES/ChatNavigationPanel.ccbi");
}

void ChatNavigationPanel::bind(LayoutBinder& layout) {
    layout.member("mNodePanel", mNodePanel);
    layout.member("mChatNode", mChatNode);
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickChatCallBack", [] { CSceneManager::getInstance().addChatChannel(); });
}

void ChatNavigationPanel::onEnter() {
    Layer::onEnter();
    shown_ = false;
    mNodePanel->stopAllActions();
    mNodePanel->setPositionX(-mNodePanel->width());
}

void ChatNavigationPanel::showPanel(bool show, bool) {
    // Asking for the current state again returns here, so a slide under way is not restarted.
    if (std::exchange(shown_, show) == show) return;
    mNodePanel->stopAllActions();
    mNodePanel->runAction(action::moveTo(kSlideSeconds, {show ? 0 : -mNodePanel->width(), 0}));
}

void ChatNavigationPanel::AddChatItem(ChatChannelId, const std::string& markup) {
    if (lines_.size() == kMostLines) {
        lines_.front()->removeFromParent();
        lines_.pop_front();
    }
    lines_.push_back(HtmlParser::createParserHtml(markup, static_cast<int>(mChatNode->width() - 2 * kMargin)));
    mScrollView->addContent(lines_.back());
    stackLines();
}

// Lines run down from the top until they fill the view; from then on the newest lies at its bottom.
void ChatNavigationPanel::stackLines() {
    float used = 0;
    for (const auto& line : lines_) used += line->getHtmlParserHeight();

    // In a view 100 high, lines of 20 and 30 start at 100 and 80. Lines adding up to 130 make the
    // container 130 high, and the last one ends at 0.
    float top = std::max(used, mChatNode->height());
    mScrollView->setContainerSize({mChatNode->width(), top});
    mScrollView->setContentOffset({});
    for (const auto& line : lines_) {
        line->setPosition({kMargin, top});
        top -= line->getHtmlParserHeight();
    }
}

}  // namespace qiv
