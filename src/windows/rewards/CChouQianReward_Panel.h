#pragma once

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "ui/CPanel.h"

namespace qiv {

/// What the drawn stick says and brings. Closing it, by its button or by a touch beside it, readies the lottery for
/// the next draw.
class CChouQianReward_Panel final : public CPanel {
public:
    static Ref<CPanel> createPanel();

    /// A draw without a row of the table, or without rewards, shows no reward.
    void setChouQianRewardInfo(int drawId);
    int drawId() const { return drawId_; }

    bool onTouchBegan(const Touch& touch) override;

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void OnClickOkBtnCallBack();

    Ref<Label> mReward, mDesc, mNameStr, mCountStr;
    Ref<Sprite> mIcon;
    Ref<Button> mOkBtn;
    int drawId_ = 0;
};

using CChouQianReward_Panel_Loader = LayoutLoader<CChouQianReward_Panel>;

}  // namespace qiv
