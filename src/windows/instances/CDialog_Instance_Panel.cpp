/*
 * Draws a card as an open floor, a closed floor or the instance's rating, and turns a tap into the
 * action that fits. The update methods settle what the card stands for, and partAt uses kind_ to
 * tell which part lies under the finger. onTouchBegan stores that part before the base class sees
 * the touch, so onPressed and onTap go by where the finger came down, not by where it lifts.
 */
#include "windows/instances/CDialog_Instance_Panel.h"

#include "configs/ConfigCenter.h"
#include "engine/Log.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/InstanceRequests.h"
#include "ui/CDialogManager.h"
#include "util/Format.h"

namespace qiv {
namespace {

bool isAutoFightOpen() {
    return NewbieManager::sharedManager().isUIOpen(GuideUiId::AutoFight);
}

}  // namespace

void CDialog_Instance_Panel::bind(LayoutBinder& layout) {
    FloorCell::bind(layout);
    layout.member("mFuBenTitle", mFuBenTitle);
    layout.member("mFuBenPingJia", mFuBenPingJia);
    layout.member("mGuaJiBtn", mGuaJiBtn);
    layout.member("mSelectGuaJiBtn", mSelectGuaJiBtn);
    layout.member("mLingJiangBtn", mLingJiangBtn);
    layout.member("mSelectLingJiangBtn", mSelectLingJiangBtn);
}

void CDialog_Instance_Panel::onEnter() {
    FloorCell::onEnter();
    NewbieManager::sharedManager().registerUI(GuideUiId::AutoFight, *mGuaJiBtn);
}

// Leaves kind_ at its initial Open, so a card that was closed or showed a rating cannot be turned
// into a floor by this call.
void CDialog_Instance_Panel::updateInstancePanel(int instanceId, int floor) {
    const INSTANCEFLOOR_INFO* row = tables().instanceFloor.getInstanceFloor(instanceId, floor);
    if (!row) return;
    instanceId_ = instanceId;
    floor_ = floor;
    // showMonster sets the picture as well as reporting on it, so the call must stay even where
    // the check is not wanted.
    softAssert(showMonster(tables().instanceFloor.getInstanceFloorMonsterLeaderId(instanceId, floor)),
               "CDialog_Instance_Panel::updateInstancePanel, has no monster image.");
    mFuBenName->setText(row->name);
    const int stars = player().instances().getFloor(floor).bestStars;
    showStars(stars);
    // A floor without stars offers no auto-fight, even when the guide has opened the feature.
    mGuaJiBtn->setVisible(stars != 0 && isAutoFightOpen());
}

void CDialog_Instance_Panel::updateCLoseInstancePanel() {
    kind_ = InstanceCellKind::Closed;
    showLocked();
}

void CDialog_Instance_Panel::updateRateInstancePanel(int instanceId, int stars, std::string_view instanceName,
                                                     int rewardFlag) {
    const bool takeable = rewardFlag == 0;
    kind_ = takeable ? InstanceCellKind::RatingTakeable : InstanceCellKind::RatingTaken;
    instanceId_ = instanceId;
    mFuBenName->setVisible(false);
    mFuBenTitle->setText(instanceName);
    mFuBenTitle->setVisible(true);
    mFuBenPingJia->setVisible(true);
    mBgHua->setPicture(takeable ? "fuben_reward.png" : "fuben_rewardhui.png");
    showStars(1);
    // The rating is one picture instead of a row of stars: 3 stars put instance_star3.png into
    // mStar[1].
    mStar[1]->setPicture(formatText("instance_star%d.png", stars));
    mLingJiangBtn->setVisible(takeable);
}

// Does not ask whether a button is visible. onPressed checks that itself, and onTap checks it for
// auto-fight and goes by the kind for the reward.
CDialog_Instance_Panel::Part CDialog_Instance_Panel::partAt(Vec2 world) const {
    if (kind_ == InstanceCellKind::Closed) return Part::Card;
    if (kind_ != InstanceCellKind::Open) return mLingJiangBtn->hitTest(world) ? Part::Reward : Part::Card;
    return isAutoFightOpen() && mGuaJiBtn->hitTest(world) ? Part::AutoFight : Part::Card;
}

bool CDialog_Instance_Panel::onTouchBegan(const Touch& touch) {
    pressedPart_ = partAt(touch.location);
    return FloorCell::onTouchBegan(touch);
}

void CDialog_Instance_Panel::onPressed(bool pressed) {
    // A press on a button reaches the base class as not pressed, so the card itself does not light
    // up along with the button.
    FloorCell::onPressed(pressed && pressedPart_ == Part::Card);
    mSelectGuaJiBtn->setVisible(pressed && pressedPart_ == Part::AutoFight && mGuaJiBtn->isVisible());
    mSelectLingJiangBtn->setVisible(pressed && pressedPart_ == Part::Reward && mLingJiangBtn->isVisible());
}

void CDialog_Instance_Panel::onTap(const Touch&) {
    // Where the auto-fight button is hidden, a tap on its place falls through to the next branch
    // and enters the floor like a tap elsewhere on the card. Closed cards and taken ratings match
    // no branch.
    if (pressedPart_ == Part::AutoFight && mGuaJiBtn->isVisible()) {
        OnClickGuaJiBtnCallBack();
    } else if (kind_ == InstanceCellKind::Open) {
        OnClickEntryFuBenCallBack();
    } else if (kind_ == InstanceCellKind::RatingTakeable && pressedPart_ == Part::Reward) {
        OnClickLingJiangBtnCallBack();
    }
}

void CDialog_Instance_Panel::OnClickEntryFuBenCallBack() const {
    if (!mayEnter()) return;
    CMessageHandlerCollection::CG_INSTANCE_FIGHT_Generator(gameChannel(), instanceId_, floor_, false, false);
    // Comes after the request, which needs this card's fields: the card belongs to the window
    // being closed.
    CDialogManager::getInstance().closeDialog(DialogTypeId::Instance);
}

void CDialog_Instance_Panel::OnClickGuaJiBtnCallBack() const {
    CDialogManager::getInstance().openDialog(DialogTypeId::FuBenOnhook, instanceId_, floor_);
}

void CDialog_Instance_Panel::OnClickLingJiangBtnCallBack() const {
    CMessageHandlerCollection::CG_INSTANCE_REWARD_Generator(gameChannel(), instanceId_);
    CDialogManager::getInstance().closeDialog(DialogTypeId::Instance);
}

}  // namespace qiv
