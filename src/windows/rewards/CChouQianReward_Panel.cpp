/*
 * Shows the result of a lottery draw: the stick's name and text, and the first of its rewards with
 * icon and count. setChouQianRewardInfo() fills it from the tables. The button and a touch outside
 * the frame share one way out, which posts the change and then closes the panel.
 */
#include "windows/rewards/CChouQianReward_Panel.h"

#include "configs/ConfigCenter.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "ui/CPanelManager.h"
#include "util/Format.h"
#include "util/Notes.h"

namespace qiv {

Ref<CPanel> CChouQianReward_Panel::createPanel() {
    return CChouQianReward_Panel_Loader::load("UIRES/ChouQianReward.ccbi");
}

void CChouQianReward_Panel::bind(LayoutBinder& layout) {
    layout.member("mReward", mReward);
    layout.member("mDesc", mDesc);
    layout.member("mIcon", mIcon);
    layout.member("mNameStr", mNameStr);
    layout.member("mCountStr", mCountStr);
    layout.member("mOkBtn", mOkBtn);
    layout.selector("OnClickOkBtnCallBack", [this] { OnClickOkBtnCallBack(); });
}

void CChouQianReward_Panel::onLoaded() {
    mOkBtn->setTouchPriority(-141);
}

void CChouQianReward_Panel::setChouQianRewardInfo(int drawId) {
    drawId_ = drawId;
    const DRAW_INFO* stick = tables().onlinedraw.getDrawInfo(drawId);
    mReward->setText(stick ? stick->drawName : "");
    mDesc->setText(stick ? stick->drawText : "");
    const bool rewarded = stick && !stick->rewards.empty();
    const ItemCountInfo reward = rewarded ? stick->rewards.front() : ItemCountInfo{};
    // A missing draw, an empty reward list and an unknown item all end as a null item, so one test
    // covers them below. Icon, name and count are then hidden or emptied, leaving nothing from a
    // draw shown before.
    const ITEM_INFO* item = rewarded ? tables().item.getItem(reward.id) : nullptr;
    if (!item) logError("the draw {} brings no item that the tables know", drawId);
    mIcon->setVisible(item != nullptr);
    if (item) mIcon->setPicture(item->getIconName());
    mNameStr->setText(item ? item->name : "");
    mCountStr->setText(item ? formatText("X%d", reward.count) : "");
}

bool CChouQianReward_Panel::onTouchBegan(const Touch& touch) {
    if (!isInFrame(touch)) OnClickOkBtnCallBack();
    return true;
}

void CChouQianReward_Panel::OnClickOkBtnCallBack() {
    post(note::CHOUQIANREWARD_CHANGE);
    CPanelManager::getInstance().closeChouQianRewardPanel();
}

}  // namespace qiv
