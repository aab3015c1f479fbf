/*
 * Fills a row with a player's name and count, and turns a tap on it into a guard invitation.
 */
#include "windows/escort/CDialog_FriendItem.h"

#include "network/GameServerChannel.h"
#include "network/requests/EscortRequests.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"

namespace qiv {

void CDialog_FriendItem::bind(LayoutBinder& layout) {
    layout.member("mBg", mBg);
    layout.member("mName", mName);
    layout.member("mCount", mCount);
}

void CDialog_FriendItem::setFriendItemInfo(const std::string& name, int count) {
    mName->setText(name);
    mCount->setText(std::to_string(count));
}

void CDialog_FriendItem::onPressed(bool pressed) {
    mBg->setPicture(pressed ? "skin_row_selected.png" : "skin_row.png");
}

void CDialog_FriendItem::onSingleClick() {
    // The label is the row's only record of the name, so its text must stay the plain name; it is
    // converted from UTF-8 for the request.
    CMessageHandlerCollection::CG_ESCORT_INVITE_GUARD_Generator(gameChannel(), false, I18N::Utf8ToAnsi(mName->text()));
    CPanelManager::getInstance().closeFriendList_Panel();
}

}  // namespace qiv
