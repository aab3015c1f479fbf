/*
 * Lists the guard candidates that EscortManager holds and fills the rows again whenever
 * ESCORTHELPER_UPDATE arrives.
 */
#include "windows/escort/CFriendList.h"

#include "model/manager/EscortManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/EscortRequests.h"
#include "ui/RowList.h"
#include "util/Notes.h"
#include "windows/escort/CDialog_FriendItem.h"

namespace qiv {
namespace {

constexpr float kRowX = 5;
constexpr float kRowGap = 10;

Ref<Node> makeRow(const std::pair<const std::string, int>& candidate) {
    const auto row = CDialog_FriendItem_Loader::load("UIRES/FriendItem.ccbi");
    // A layout that fails to load gives a null row, which is returned as it is.
    if (row) row->setFriendItemInfo(candidate.first, candidate.second);
    return row;
}

}  // namespace

Ref<CPanel> CFriendList::createPanel() {
    return CFriendList_Loader::load("UIRES/FriendList.ccbi");
}

void CFriendList::bind(LayoutBinder& layout) {
    layout.member("mScrollView", mScrollView);
}

void CFriendList::onEnter() {
    CPopupPanel::onEnter();
    // The candidates already known are shown at once; the request then asks for the list anew, and
    // the note brings the rows up to date.
    UpdateFriendList();
    CMessageHandlerCollection::CG_ESCORT_GUARD_LIST_Generator(gameChannel());
    observe(note::ESCORTHELPER_UPDATE, &CFriendList::UpdateFriendList);
}

void CFriendList::UpdateFriendList() {
    fillRows(*mScrollView, EscortManager::sharedManager().guardCandidates, makeRow, kRowX, kRowGap);
}

}  // namespace qiv
