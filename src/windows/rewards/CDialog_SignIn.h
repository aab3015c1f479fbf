#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "ui/CDialog.h"

namespace qiv {

/// The month's calendar, stamped on every day the player has signed in, with today's sign-in and the rewards for so
/// many days signed. The server decides; the window asks and redraws from what it reports.
class CDialog_SignIn final : public CDialog {
public:
    static constexpr int kDays = 31;
    static constexpr int kRewardSlots = 5;

    CDialog_SignIn() : CDialog(DialogTypeId::SignIn) {}
    static Ref<CDialog> createDialog(int, int) { return LayoutLoader<CDialog_SignIn>::load("UIRES/SignIn.ccbi"); }

    int signedCount() const { return signedCount_; }

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void SignInInit();
    void HeroInfoInit();
    void UpdateSignInBtnCallBack();
    bool isSignIned();
    bool isGetReward(int slot);
    void RewardTableButton();
    void OnClickSignInBtnCallBack();

    Ref<Sprite> mHeroIcon, mVipLevel;
    Ref<Label> mName, mDesc, mMonth, mSignInCount;
    Ref<Button> mSignInBtn;
    std::array<Ref<Label>, kDays> mDay;
    std::array<Ref<Sprite>, kDays> mSignInIcon;
    std::array<Ref<Label>, kRewardSlots> mTitle, mItemName, mItemCount;
    std::array<Ref<Sprite>, kRewardSlots> mItemIcon;
    std::array<Ref<Button>, kRewardSlots> mGetBtn;

    int daysInMonth_ = kDays;
    int signedCount_ = 0;
};

}  // namespace qiv
