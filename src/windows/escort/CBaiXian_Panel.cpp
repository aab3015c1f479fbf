/*
 * Shows the cart being prepared and sends the requests that change or start it. The panel keeps no
 * copy of the cart's state: a confirmed button sends a request, and the labels follow when
 * ESCORTSTATUS_UPDATE arrives and onUpdateStatus() reads EscortManager again. Carts are numbered
 * from 1 to kBestCart, while the sprite and label arrays start at 0, so the code shifts by one
 * between them.
 */
#include "windows/escort/CBaiXian_Panel.h"

#include "configs/ConfigCenter.h"
#include "model/manager/EscortManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/EscortRequests.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace CMessageHandlerCollection;

void askToRefresh() {
    confirmThen(tr("BAIXIAN_FLUSHBAOWU_TIP", EscortManager::sharedManager().getRefreshCost()),
                [] { CG_ESCORT_REFRESH_Generator(gameChannel(), false); });
}

// Sends the same request as askToRefresh(), with the flag set to true. Without a row for the best
// cart there is no name to ask with, so no question opens.
void askForBestCart() {
    const ESCORT_INFO* best = tables().escort.getEscortInfo(kBestCart);
    if (!best) return;
    confirmThen(tr("BAIXIAN_DIRECT_MAX_TIPS", tables().escort.settings().changeMaxPrice, best->name),
                [] { CG_ESCORT_REFRESH_Generator(gameChannel(), true); });
}

void askToAddPower() {
    confirmThen(tr("BAIXIAN_ZENGJIAZHANDOULI_TIP", tables().escort.settings().abilityPrice),
                [] { CG_ESCORT_ADD_FIGHTLEVEL_Generator(gameChannel()); });
}

}  // namespace

Ref<CDialog> CBaiXian_Panel::createDialog(int, int) {
    return CBaiXian_Panel_Loader::load("UIRES/BaiXian_Panel.ccbi");
}

void CBaiXian_Panel::bind(LayoutBinder& layout) {
    layout.members("mItemBox%d", mItemBoxes);
    layout.members("mItem%d", mItems);
    layout.members("mItemType%d", mItemTypes);
    layout.member("mItemName", mItemName);
    layout.member("mTimeNum", mTimeNum);
    layout.member("mTongBiNum", mTongBiNum);
    layout.member("mWeiWangNum", mWeiWangNum);
    layout.member("mAddZhanLiNum", mAddZhanLiNum);
    layout.member("mFriendName", mFriendName);
    layout.member("mFlushBtn", mFlushBtn);
    layout.member("mQingBaoBtn", mQingBaoBtn);
    layout.member("mAddBtn", mAddBtn);
    layout.member("mYaoQingBtn", mYaoQingBtn);
    layout.selector("OnClickCloseBtn", [this] { close(); });
    layout.selector("OnClickFlushBtnCallBack", askToRefresh);
    layout.selector("OnClickQingBaoBtnCallBack", askForBestCart);
    layout.selector("OnClickAddBtnCallBack", askToAddPower);
    layout.selector("OnClickYaoQingBtnCallBack", [] { CPanelManager::getInstance().openFriendList_Panel(); });
    layout.selector("OnClickBaiXianBtnCallBack", this, &CBaiXian_Panel::start);
}

void CBaiXian_Panel::onLoaded() {
    for (int quality = 1; quality <= kBestCart; ++quality) {
        const ESCORT_INFO* kind = expectCartKind(quality);
        // A missing row ends the loop, so this label and the later ones keep what the layout gave
        // them.
        if (!kind) return;
        mItemTypes[quality - 1]->setText(kind->name);
        mItemTypes[quality - 1]->setColor(cartColor(quality));
    }
}

void CBaiXian_Panel::onEnter() {
    CDialog::onEnter();
    // Notes tell only of changes, so the panel is filled once from the present state before it
    // starts to listen.
    onUpdateStatus();
    onVIPChange();
    observe(note::ESCORTSTATUS_UPDATE, &CBaiXian_Panel::onUpdateStatus);
    observe(note::VIP_CHANGE, &CBaiXian_Panel::onVIPChange);
}

void CBaiXian_Panel::onUpdateStatus() {
    const EscortManager& escort = EscortManager::sharedManager();
    const ESCORT_INFO* kind = expectCartKind(escort.escortType);
    // Without a row for the cart's type the panel stays as it was, buttons included.
    if (!kind) return;
    markQuality(escort.escortType);

    mFlushBtn->setEnabled(escort.escortType != kBestCart);
    // The button for the best cart depends on the cart's type as well as on the VIP level, so its
    // visibility is worked out here too.
    onVIPChange();
    mAddBtn->setEnabled(escort.addedPower < tables().escort.settings().abilityMax);
    // An invitation is possible only while no guard is set.
    mYaoQingBtn->setEnabled(escort.guardName.empty());

    mItemName->setText(kind->name);
    mTimeNum->setText(tr("ESCORTSTARTPANEL_YAYUN_TIME", kind->escortMinutes));
    mTongBiNum->setText(std::to_string(kind->getCopperAward(player().mainHeroLevel())));
    mWeiWangNum->setText(std::to_string(kind->prestige));
    mAddZhanLiNum->setText(tr("ESCORTSTARTPANEL_POWER", escort.addedPower));
    mFriendName->setText(escort.guardName);
}

void CBaiXian_Panel::markQuality(int quality) {
    for (int index = 0; index < kBestCart; ++index) {
        // Quality 1 matches index 0 and shows baoche0.png; the other indexes take their gray
        // pictures.
        const bool current = index + 1 == quality;
        mItemBoxes[index]->setPicture(current ? "baowu_bg.png" : "baowu_graybg.png");
        mItems[index]->setPicture(formatText(current ? "baoche%d.png" : "baochegray%d.png", index));
    }
    mItemName->setColor(cartColor(quality));
}

void CBaiXian_Panel::onVIPChange() {
    mQingBaoBtn->setVisible(EscortManager::sharedManager().escortType != kBestCart &&
                            tables().vip.getCurrentVIP(player().vipLevel).escortDirectMax);
}

// Closes without waiting for the server's answer.
void CBaiXian_Panel::start() {
    CG_ESCORT_START_Generator(gameChannel());
    close();
}

}  // namespace qiv
