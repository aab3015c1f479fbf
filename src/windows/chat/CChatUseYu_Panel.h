#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/ScrollView.h"
#include "ui/CPanel.h"
#include "ui/TapCell.h"

namespace qiv {

/// One phrase of the picker. A tap hands the phrase to the chat window, which sends it.
class CDialog_ChatYuItem final : public TapCell {
public:
    /// The label stands `x` from the row's left edge, on the middle of the row.
    void setChatYuItemInfo(int x, const std::string& phrase);
    const std::string& phrase() const { return phrase_; }

private:
    void bind(LayoutBinder& layout) override;
    void onTap(const Touch& touch) override;

    Ref<NineSlice> mNodeBg;
    std::string phrase_;
};

using CDialog_ChatYuItem_Loader = LayoutLoader<CDialog_ChatYuItem>;

/// The phrases of the emote table, to be sent as they are: the receivers' chat lines spell them out. Touches inside
/// it reach only its list, so that nothing of the chat window beneath is pressed through it.
class CChatUseYu_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

    static int getChatUseYuItemCount();

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;

    void onUpdateChatUseYuList();
    Ref<CDialog_ChatYuItem> addChatUseYuItem(int index, const std::string& phrase);

    Ref<ScrollView> mScrollView;
    Ref<Node> mPanel;
    float originX_ = 0;
    int rowCount_ = 0;
    float rowHeight_ = 0;
};

using CChatUseYu_Panel_Loader = LayoutLoader<CChatUseYu_Panel>;

}  // namespace qiv
