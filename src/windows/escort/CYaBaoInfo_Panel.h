#pragma once

#include "configs/EscortShare.h"
#include "engine/controls/Button.h"
#include "ui/CPanel.h"

namespace qiv {

/// The tooltip of a cart on the road: whose it is, and what the viewer stands to gain from it.
class CYaBaoInfo_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

    /// Shows the cart last touched as it is now, or closes when that has left the road.
    void setYaBaoInfo();

private:
    void bind(LayoutBinder& layout) override;
    void onExit() override;

    void showGain(EscortRole role, EscortShare share);
    void showGuard(const std::string& name);
    void rob();

    Ref<Button> mQiangBaoBtn;
    Ref<Label> mItemType;
    Ref<Label> mHeroName;
    Ref<Label> mTime;
    Ref<Label> mJieNum;
    Ref<Label> mTongBiNum;
    Ref<Label> mWeiWangNum;
    Ref<Label> mBaiXianGetTip;
    Ref<Label> mHuBaoRoleStr;
    Ref<Label> mHuBaoRole;
};

using CYaBaoInfo_Panel_Loader = LayoutLoader<CYaBaoInfo_Panel>;

}  // namespace qiv
