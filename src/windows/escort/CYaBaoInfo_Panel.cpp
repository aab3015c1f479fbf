/*
 * Fills the popup for the cart whose code EscortManager holds as selected, and sends a robbery
 * request from it. The cart is looked up anew on each call of setYaBaoInfo, and the viewer's role
 * is worked out from it. That role then decides whether the rob button shows, which caption is
 * used and whose share is displayed. The panel keeps no cart of its own, so the robbery goes to
 * the code selected at the moment of the click.
 */
#include "windows/escort/CYaBaoInfo_Panel.h"

#include "configs/ConfigCenter.h"
#include "model/manager/EscortManager.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/EscortRequests.h"
#include "services/TimeManager.h"
#include "util/I18N.h"
#include "windows/escort/CartKinds.h"

namespace qiv {
namespace {

// The owner is matched by user code and the guard by nickname. Ownership is tested first, and a
// viewer who matches neither counts as a robber.
EscortRole roleTowards(const EscortCart& cart) {
    if (cart.ownerCode == player().userCode) return EscortRole::Owner;
    return cart.guardName == player().nickName ? EscortRole::Guard : EscortRole::Robber;
}

std::string_view gainKey(EscortRole role) {
    if (role == EscortRole::Owner) return "BAIXIAN_BAIXIANGET_TEXT";
    return role == EscortRole::Guard ? "BAIXIAN_HUBAOGET_TEXT" : "BAIXIAN_QIANGBAOGET_TEXT";
}

}  // namespace

Ref<CPanel> CYaBaoInfo_Panel::createPanel() {
    return CYaBaoInfo_Panel_Loader::load("UIRES/YaBaoTip_Panel.ccbi");
}

void CYaBaoInfo_Panel::bind(LayoutBinder& layout) {
    layout.member("mQiangBaoBtn", mQiangBaoBtn);
    layout.member("mItemType", mItemType);
    layout.member("mHeroName", mHeroName);
    layout.member("mTime", mTime);
    layout.member("mJieNum", mJieNum);
    layout.member("mTongBiNum", mTongBiNum);
    layout.member("mWeiWangNum", mWeiWangNum);
    layout.member("mBaiXianGetTip", mBaiXianGetTip);
    layout.member("mHuBaoRoleStr", mHuBaoRoleStr);
    layout.member("mHuBaoRole", mHuBaoRole);
    layout.selector("onClickQiangBaoBtnCallBack", this, &CYaBaoInfo_Panel::rob);
}

void CYaBaoInfo_Panel::setYaBaoInfo() {
    const EscortManager& escort = EscortManager::sharedManager();
    const EscortCart* cart = escort.findPlayer(escort.selectedCartCode);
    if (!cart) return close();
    const EscortRole role = roleTowards(*cart);
    // Set before the table lookup, so the button fits the viewer's role even when the cart's kind
    // is unknown and the labels below are left as they were.
    mQiangBaoBtn->setVisible(role == EscortRole::Robber);
    const ESCORT_INFO* kind = expectCartKind(cart->escortType);
    if (!kind) return;

    showGain(role, escortShare(role, *kind, cart->ownerLevel, cart->timesRobbed));
    showGuard(cart->guardName);
    mItemType->setText(kind->name);
    mItemType->setColor(cartColor(cart->escortType));
    mHeroName->setText(formatText("%s  Lv:%d", cart->ownerName, cart->ownerLevel));
    mTime->setText(TimeManager::getTimeLeftStr(cart->secondsLeft));
    mJieNum->setText(formatText("%d / %d", cart->timesRobbed, tables().escort.settings().robbedLimit));
}

void CYaBaoInfo_Panel::showGain(EscortRole role, EscortShare share) {
    mBaiXianGetTip->setText(tr(gainKey(role)));
    mTongBiNum->setText(std::to_string(share.copper));
    mWeiWangNum->setText(std::to_string(share.prestige));
}

void CYaBaoInfo_Panel::showGuard(const std::string& name) {
    // With no guard the name is empty, and the caption is hidden along with it so that it does not
    // stand alone.
    mHuBaoRole->setText(name);
    mHuBaoRole->setVisible(!name.empty());
    mHuBaoRoleStr->setVisible(!name.empty());
}

void CYaBaoInfo_Panel::rob() {
    // The panel closes right after sending and does not wait for the server's answer.
    CMessageHandlerCollection::CG_ESCORT_ROBBERY_Generator(gameChannel(),
                                                           EscortManager::sharedManager().selectedCartCode);
    close();
}

void CYaBaoInfo_Panel::onExit() {
    // The tutorial knows this tooltip by the same number as the recruit button.
    NewbieManager::sharedManager().nextStep(GuideUiId::RecruitButton);
    NewbieManager::sharedManager().unregisterUI(GuideUiId::RecruitButton);
    CPopupPanel::onExit();
}

}  // namespace qiv
