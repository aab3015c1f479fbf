#pragma once

#include "engine/controls/Button.h"
#include "engine/layout/LayoutLoader.h"

namespace qiv {

class ChoiceBox;

/// The heads-up display of the escort road: money, the day's counts, the two countdowns and their buttons.
class CPanel_Escort final : public Node, public LayoutTarget {
public:
    static Ref<CPanel_Escort> createPanel();

    /// Shows the two countdowns as they stand.
    void onUpdateStatus();
    void SetBaiXIanInfo(bool shown) { mBaiXianNode->setVisible(shown); }
    void SetQiangBaoInfo(bool shown) { mQiangBaoNode->setVisible(shown); }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void placeCornerButtons();
    void onUpdateCurrency();
    void onUpdateInfo();
    void OnClickHideTongBiSetCallBack();

    Ref<Label> mLingShiCount;
    Ref<Label> mTongBiCount;
    Ref<Button> mBaiXianBtn;
    Ref<Button> mLeaveBtn;
    Ref<Button> mAddBXCDSpeedBtn;
    Ref<Button> mClearBXCdBtn;
    Ref<Button> mClearQBCdBtn;
    Ref<Label> mBaiXianNum;
    Ref<Label> mHuBaoNum;
    Ref<Label> mQiangBaoNum;
    Ref<Label> mBaiXianCD;
    Ref<Label> mQiangBaoCD;
    Ref<Node> mBaiXianNode;
    Ref<Node> mQiangBaoNode;
    ChoiceBox* hideLowCarts_ = nullptr;
};

}  // namespace qiv
