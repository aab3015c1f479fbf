#pragma once

#include <deque>
#include <string>

#include "engine/layout/LayoutLoader.h"
#include "ui/richtext/HtmlParser.h"

namespace qiv {

/// The marquee, over which system lines and a tip a minute pass one after another.
class MoveNoticePanel final : public Layer, public LayoutTarget {
public:
    static Ref<MoveNoticePanel> createPanel();

    void AddNoticeContent(const std::string& markup);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void setNoticePanelShow(bool show);
    void UpdateMoveNoticePanel();
    void onUpdateTime();
    void beginNotice();
    /// Ends any growing or shrinking of the band.
    void settleBand();

    Ref<Node> mScrollview;
    Ref<Node> mBgNode;
    Ref<Node> mBg;
    Ref<Node> mItemNode;
    Ref<HtmlParser> text_;
    /// The first is the one passing.
    std::deque<std::string> notices_;
    float textWidth_ = 0;
    int tipNumber_ = 0;
    bool shown_ = false;
};

}  // namespace qiv
