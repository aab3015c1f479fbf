#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "model/user/RandomUserNotify.h"
#include "ui/CPanel.h"

namespace qiv {

/// One player that the server suggests as a friend, with a tick that starts set.
class CDialog_HeroItem final : public Node, public LayoutTarget {
public:
    void setHeroItemInfo(int index, const std::string& name, int level, int vipLevel);
    bool isTicked() const { return ticked_; }
    const Button& choiceButton() const { return *mChoiceBtn; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;

    Ref<Button> mChoiceBtn;
    Ref<Label> mName, mLevel;
    Ref<Sprite> mVip, mSelected;
    bool ticked_ = true;
};

/// Players picked by the server, each with a tick; one button befriends every ticked one and closes the panel.
class CAddFriendList_Panel final : public CPopupPanel {
public:
    /// The panel shows no more than these.
    static constexpr std::size_t kMostRows = 10;

    static Ref<CPanel> createPanel();

    int rowCount() const { return rowCount_; }

private:
    struct Row {
        Ref<CDialog_HeroItem> item;
        std::string name;  ///< UTF-8.
    };

    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void updateHeroItem(const RandomUserNotify& users);
    void addHeroItem(int index, const std::string& name, int level, int vipLevel);
    void OnClickAkeyAddBtnCallBack();

    Ref<Node> mNode;
    Ref<NineSlice> mLaye0;
    Ref<Button> mAkeyAddBtn;
    std::array<Row, kMostRows> rows_{};
    int rowCount_ = 0;
    Vec2 origin_;
};

using CAddFriendList_Panel_Loader = LayoutLoader<CAddFriendList_Panel>;
using CDialog_HeroItem_Loader = LayoutLoader<CDialog_HeroItem>;

}  // namespace qiv
