/*
 * Shows the player's escorts, robberies and currency, and sends the requests that shorten the
 * waiting. The figures are read from EscortManager and player() at each update, so the panel keeps
 * no copy. onEnter() fills in everything once and then observes the notifications that call for a
 * refresh. The speed-up buttons change nothing here themselves: they ask for confirmation and send
 * a request.
 */
#include "scene/escort/CPanel_Escort.h"

#include "configs/ConfigCenter.h"
#include "engine/Director.h"
#include "model/manager/EscortManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/EscortRequests.h"
#include "services/TimeManager.h"
#include "ui/CDialogManager.h"
#include "ui/HelpButton.h"
#include "ui/widgets/ChoiceBox.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/UnitExchange.h"

namespace qiv {
namespace {

using namespace CMessageHandlerCollection;

constexpr int kShortenCopperFrom = 100'000;
constexpr float kChoiceBoxY = 40;
constexpr float kTopMargin = 10;

EscortManager& escort() {
    return EscortManager::sharedManager();
}

/// The corner of the visible area that lies opposite its origin.
Vec2 farCorner() {
    // With an origin of {0, 20} and a visible size of 960 by 600, this is {960, 620}.
    return director().visibleOrigin() + director().visibleSize().at(anchor::topRight);
}

void showCountdown(int seconds, Label& label, std::initializer_list<Button*> buttons) {
    // Zero or less counts as finished: the text is emptied, and the label goes along with the
    // buttons that would shorten the wait.
    const bool running = seconds > 0;
    label.setText(running ? TimeManager::getTimeLeftStr(seconds) : "");
    label.setVisible(running);
    for (Button* button : buttons) button->setVisible(running);
}

void askToSpeedUp() {
    // The flag has to be the same in the price and in the request: false takes some minutes off,
    // true in askToFinish() ends the escort. Otherwise the player would agree to one price and
    // order the other.
    confirmThen(tr("BAIXIAN_BAIXIANJIANSHAOTIME_TIP", escort().getSpeedupPrice(false),
                   tables().escort.settings().speedUpMinutes),
                [] { CG_ESCORT_SPEEDUP_Generator(gameChannel(), false); });
}

void askToFinish() {
    confirmThen(tr("BAIXIAN_BAIXIANWANCHENGTIME_TIP", escort().getSpeedupPrice(true)),
                [] { CG_ESCORT_SPEEDUP_Generator(gameChannel(), true); });
}

void askToClearRobCooldown() {
    confirmThen(tr("BAIXIAN_QIANGBAOJIANSHAOTIME_TIP", tables().escort.settings().robberyForcePrice),
                [] { CG_ESCORT_ROBBERY_CLEAR_CD_Generator(gameChannel()); });
}

}  // namespace

Ref<CPanel_Escort> CPanel_Escort::createPanel() {
    return LayoutLoader<CPanel_Escort>::load("UIRES/BaiXian.ccbi");
}

void CPanel_Escort::bind(LayoutBinder& layout) {
    // Members and selectors are matched by string, so a name changed here or in the layout alone
    // is not noticed by the compiler.
    layout.member("mLingShiCount", mLingShiCount);
    layout.member("mTongBiCount", mTongBiCount);
    layout.member("mBaiXianBtn", mBaiXianBtn);
    layout.member("mLeaveBtn", mLeaveBtn);
    layout.member("mAddBXCDSpeedBtn", mAddBXCDSpeedBtn);
    layout.member("mClearBXCdBtn", mClearBXCdBtn);
    layout.member("mClearQBCdBtn", mClearQBCdBtn);
    layout.member("mBaiXianNum", mBaiXianNum);
    layout.member("mHuBaoNum", mHuBaoNum);
    layout.member("mQiangBaoNum", mQiangBaoNum);
    layout.member("mBaiXianCD", mBaiXianCD);
    layout.member("mQiangBaoCD", mQiangBaoCD);
    layout.member("mBaiXianNode", mBaiXianNode);
    layout.member("mQiangBaoNode", mQiangBaoNode);
    // CSceneManager observes this and goes to the main scene by way of the loading scene, closing
    // open panels and dialogs first.
    layout.selector("OnClickLeaveBtnCallBack", [] { post(note::ENTER_MAINSCENE); });
    layout.selector("OnClickBaiXianBtnCallBack",
                    [] { CDialogManager::getInstance().openDialog(DialogTypeId::BaiXian, 0, 0); });
    layout.selector("OnClickAddBXCDSpeedBtnCallBack", askToSpeedUp);
    layout.selector("OnClickClearBXCdBtnCallBack", askToFinish);
    layout.selector("OnClickClearQBCdBtnCallBack", askToClearRobCooldown);
    bindHelpButton(layout, HelpTipId::Escort);
}

void CPanel_Escort::onLoaded() {
    // The box is not part of the layout, so it is added once the layout is loaded. Its state comes
    // from EscortManager, so the choice outlives this panel.
    hideLowCarts_ = add<ChoiceBox>("duigou_choicebox.png", "duigou_selected.png", tr("BAIXIAN_HIDETONGBI_TEXT"));
    hideLowCarts_->place(anchor::bottomLeft, {farCorner().x / 2, kChoiceBoxY});
    hideLowCarts_->setChecked(escort().lowCartsHidden);
    hideLowCarts_->TouchCallbackFun([this] { OnClickHideTongBiSetCallBack(); });
}

void CPanel_Escort::OnClickHideTongBiSetCallBack() {
    escort().toggleLowEscort();
    // The mark is set from the manager's state after the toggle, so the box cannot drift away from
    // what is really hidden.
    hideLowCarts_->setChecked(escort().lowCartsHidden);
}

void CPanel_Escort::onEnter() {
    Node::onEnter();
    placeCornerButtons();
    SetBaiXIanInfo(true);
    SetQiangBaoInfo(true);
    // The first values are fetched by hand, as the notifications observed below only report later
    // changes.
    onUpdateCurrency();
    onUpdateInfo();
    onUpdateStatus();
    observe(note::ESCORTINFO_UPDATE, &CPanel_Escort::onUpdateInfo);
    observe(note::ESCORTSTATUS_UPDATE, &CPanel_Escort::onUpdateStatus);
    observe(note::CURRENCY_CHANGE, &CPanel_Escort::onUpdateCurrency);
}

void CPanel_Escort::placeCornerButtons() {
    // Half the width plus half the height: for a button of 120 by 80 the centre lies 100 from the
    // side, which leaves a gap of 40. The height alone sets y, with the top edge 10 below the
    // screen's.
    const float inset = (mLeaveBtn->width() + mLeaveBtn->height()) / 2;
    const float y = farCorner().y - mLeaveBtn->height() / 2 - kTopMargin;
    mLeaveBtn->setPosition({farCorner().x - inset, y});
    // Mirrors the leave button on the left, using that button's measurements for both.
    mBaiXianBtn->setPosition({inset, y});
}

void CPanel_Escort::onUpdateCurrency() {
    mLingShiCount->setText(std::to_string(player().spiritStones));
    mTongBiCount->setText(UnitExchange::getCopperString(player().copper, kShortenCopperFrom));
}

void CPanel_Escort::onUpdateInfo() {
    mBaiXianNum->setText(tr("BAIXIAN_BAIXIANNUM_TIP", escort().escortsLeft));
    mHuBaoNum->setText(tr("BAIXIAN_HUBAONUM_TIP", escort().guardsLeft));
    mQiangBaoNum->setText(tr("BAIXIAN_QIANGBAONUM_TIP", escort().robberiesLeft));
    // A new escort can be started only with one left and none under way: 2 left with 300 seconds
    // to go keeps the button hidden.
    mBaiXianBtn->setVisible(escort().escortsLeft > 0 && escort().escortSecondsLeft == 0);
}

void CPanel_Escort::onUpdateStatus() {
    // The two countdowns are independent, so a robbery cooldown at 0 hides its own label and
    // button while the escort's stay.
    showCountdown(escort().escortSecondsLeft, *mBaiXianCD, {mAddBXCDSpeedBtn, mClearBXCdBtn});
    showCountdown(escort().robCooldown, *mQiangBaoCD, {mClearQBCdBtn});
}

}  // namespace qiv
