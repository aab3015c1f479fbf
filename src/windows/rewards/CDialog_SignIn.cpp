/*
 * Draws a month of sign-ins and five reward places from the player's activities record, and turns
 * clicks into requests to the game server. On entry the window is filled from what the client
 * already holds, then the current state is asked for; CHECKIN_CHANGE brings the redraw of stamps,
 * count and buttons. A click alters no stored state here, so a new stamp or a changed button comes
 * with that redraw. isSignIned and isGetReward set a button's picture as well as returning a
 * state.
 */
#include "windows/rewards/CDialog_SignIn.h"

#include "configs/ConfigCenter.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/ActivityRequests.h"
#include "services/SoundManager.h"
#include "services/TimeManager.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/common/DailyWindows.h"

namespace qiv {
namespace {

constexpr Vec2 kStampEffectPlace{40, 40};

// Today is read from this clock at each redraw and click, while the month's length is fixed once
// in SignInInit.
Seconds now() {
    return TimeManager::sharedManager().getGameTime();
}

}  // namespace

void CDialog_SignIn::bind(LayoutBinder& layout) {
    layout.member("mHeroIcon", mHeroIcon);
    layout.member("mName", mName);
    layout.member("mVipLevel", mVipLevel);
    layout.member("mDesc", mDesc);
    layout.member("mMonth", mMonth);
    layout.member("mSignInCount", mSignInCount);
    layout.member("mSignInBtn", mSignInBtn);
    layout.members("mDay%d", mDay);
    layout.members("mSignInIcon%d", mSignInIcon);
    layout.members("mTitle%d", mTitle);
    layout.members("mItemIcon%d", mItemIcon);
    layout.members("mItemName%d", mItemName);
    layout.members("mItemCount%d", mItemCount);
    layout.members("mGetBtn%d", mGetBtn);
    layout.selector("OnClickCloseBtn", [this] {
        close();
        openNextDailyWindow();
    });
    layout.selector("OnClickSignInBtnCallBack", [this] { OnClickSignInBtnCallBack(); });
    // The button's tag is sent as it stands, whatever picture the button shows; the server settles
    // the claim.
    layout.selector("OnClickGetBtnCallBack", [](Button& sender) {
        CMessageHandlerCollection::CG_REQUEST_CHECKIN_REWARD_Generator(gameChannel(), sender.tag());
    });
}

void CDialog_SignIn::onEnter() {
    CDialog::onEnter();
    SignInInit();
    CMessageHandlerCollection::CG_REQUEST_CHECKIN_STATE_Generator(gameChannel());
    observe(note::CHECKIN_CHANGE, &CDialog_SignIn::UpdateSignInBtnCallBack);
}

void CDialog_SignIn::SignInInit() {
    HeroInfoInit();
    // The clamp keeps daysInMonth_ within the 31 places of the arrays. In a month of 28 days
    // mDay[0] to mDay[27] are shown and the last three hidden.
    daysInMonth_ = std::clamp(TimeManager::getCurrentMonthDayNum(now()), 1, kDays);
    for (int i = 0; i < kDays; ++i) {
        // Every stamp starts hidden because UpdateSignInBtnCallBack only shows stamps and never
        // hides one.
        mSignInIcon[i]->setVisible(false);
        mDay[i]->setVisible(i < daysInMonth_);
    }
    mMonth->setText(formatText("%d%s", TimeManager::getMonth(now()), tr("COMMON_MON")));
    UpdateSignInBtnCallBack();
    RewardTableButton();
}

void CDialog_SignIn::HeroInfoInit() {
    mHeroIcon->setPicture(player().getMainIconName());
    mName->setText(player().nickName);
    // A level beyond the table shows the badge of its last row.
    mVipLevel->setPicture(I18N::getVIPImageName(tables().vip.getCurrentVIP(player().vipLevel).level));
    mDesc->setText(tr("SIGNIN_HELP_TIPINFO"));
}

void CDialog_SignIn::RewardTableButton() {
    const CheckinConfig& table = tables().checkin;
    for (int j = 0; j < kRewardSlots; ++j) mTitle[j]->setText(tr("SIGNIN_TOTALDAYNUM", table.getRewardStepDay(j)));
    // The layout has five places; rows beyond them have nowhere to go.
    const auto rewards = table.rewards();
    for (int j = 0; j < kRewardSlots && j < static_cast<int>(rewards.size()); ++j) {
        const ITEM_INFO* info = tables().item.getItem(rewards[j].itemId);
        // An unknown item leaves its place as the layout made it, and the later places are still
        // filled.
        if (!info) continue;
        mItemIcon[j]->setVisible(true);
        mItemIcon[j]->setPicture(info->getIconName());
        mItemName[j]->setText(info->name);
        mItemCount[j]->setText(formatText("X%d", rewards[j].count));
        isGetReward(j);
    }
}

void CDialog_SignIn::UpdateSignInBtnCallBack() {
    const auto& signedDays = player().activities().signedDays;
    int count = 0;
    for (int i = 0; i < daysInMonth_; ++i) {
        // Only the value 1 counts as signed. With 1 at indexes 0, 1 and 4 the label gets 3 and
        // three stamps show.
        if (signedDays[i] != 1) continue;
        // A stamp once shown stays for as long as the window is open.
        mSignInIcon[i]->setVisible(true);
        mDay[i]->setVisible(true);
        ++count;
    }
    signedCount_ = count;
    mSignInCount->setText(formatText("%d%s", count, tr("COMMON_DAY")));
    isSignIned();
    for (int j = 0; j < kRewardSlots; ++j) isGetReward(j);
}

bool CDialog_SignIn::isSignIned() {
    // Days count from 1 and the array from 0, so the 15th reads signedDays[14].
    const int today = std::clamp(TimeManager::getDay(now()), 1, kDays);
    const bool signedToday = player().activities().signedDays[today - 1] == 1;
    mSignInBtn->setPicture(signedToday ? "signin_btnhui.png" : "signin_btn.png");
    return signedToday;
}

// The result is true when there is nothing to claim, that is for every state but 1.
bool CDialog_SignIn::isGetReward(int slot) {
    const bool claimable = player().activities().checkinRewardState[slot] == 1;
    mGetBtn[slot]->setPicture(claimable ? "activeget_btn.png" : "activeget_btnnomal.png");
    return !claimable;
}

void CDialog_SignIn::OnClickSignInBtnCallBack() {
    const int today = std::clamp(TimeManager::getDay(now()), 1, kDays);
    Sprite& stamp = *mSignInIcon[today - 1];
    // The effect plays only while today is unstamped and unsigned; the sound and the request
    // follow on every click.
    if (!stamp.isVisible() && player().activities().signedDays[today - 1] != 1) {
        playEffectOnce(stamp, "spirit_active_ani", kStampEffectPlace);
    }
    SoundManager::sharedManager().playEffect(Sound::CheckIn);
    CMessageHandlerCollection::CG_REQUEST_CHECKIN_Generator(gameChannel());
}

}  // namespace qiv
