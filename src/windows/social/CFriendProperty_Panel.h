#pragma once

#include <array>

#include "engine/controls/Button.h"
#include "ui/CPanel.h"
#include "windows/social/FriendPropertyAction.h"

namespace qiv {

/// The menu that a tap on another player opens: their name, and a button for each thing that can be done about them.
class CFriendProperty_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

    void setFriendInfo(std::int64_t userCode, const std::string& name, FriendPropertyMode mode, int extra);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override { fullSize_ = mBg->contentSize(); }

    void onUpdatePanel();
    void OnClickFriendPropertyBtnCallBack(Button& sender);

    FriendPropertyTarget target_;
    /// The buttons never move: the n-th takes the n-th action, and those left over are hidden.
    std::vector<FriendPropertyAction> actions_;
    Size fullSize_;

    std::array<Ref<Button>, 7> mFriendPropertyBtn;
    Ref<NineSlice> mBg;
    Ref<Node> mContent;
    Ref<Label> mName;
};

using CFriendProperty_Panel_Loader = LayoutLoader<CFriendProperty_Panel>;

}  // namespace qiv
