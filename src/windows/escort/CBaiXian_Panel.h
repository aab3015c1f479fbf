#pragma once

#include "engine/controls/Button.h"
#include "ui/CDialog.h"
#include "windows/escort/CartKinds.h"

namespace qiv {

/// Where the player makes a cart ready, with its quality, fight power and guard, and sends it off.
class CBaiXian_Panel final : public CDialog {
public:
    CBaiXian_Panel() : CDialog(DialogTypeId::BaiXian) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void onUpdateStatus();
    void onVIPChange();
    void markQuality(int quality);
    void start();

    std::array<Ref<Sprite>, kBestCart> mItemBoxes;
    std::array<Ref<Sprite>, kBestCart> mItems;
    std::array<Ref<Label>, kBestCart> mItemTypes;
    Ref<Label> mItemName;
    Ref<Label> mTimeNum;
    Ref<Label> mTongBiNum;
    Ref<Label> mWeiWangNum;
    Ref<Label> mAddZhanLiNum;
    Ref<Label> mFriendName;
    Ref<Button> mFlushBtn;
    Ref<Button> mQingBaoBtn;
    Ref<Button> mAddBtn;
    Ref<Button> mYaoQingBtn;
};

using CBaiXian_Panel_Loader = LayoutLoader<CBaiXian_Panel>;

}  // namespace qiv
