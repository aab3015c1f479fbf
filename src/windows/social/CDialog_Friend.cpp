/*
 * Shows the player's friends or black list and turns the buttons into server requests. The rows
 * are built from the friend data held by player(), and tabType_ decides which relation is listed
 * and which buttons show. Requests don't touch the list themselves: it is drawn again when
 * FRIEND_LIST_UPDATE arrives or the tab changes. Each row remembers the tab it was made for, so
 * that a click opens the menu that fits the relation.
 */
#include "windows/social/CDialog_Friend.h"

#include "model/manager/FlowerManager.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/ActivityRequests.h"
#include "network/requests/FriendRequests.h"
#include "ui/CPanelManager.h"
#include "ui/LineEntry.h"
#include "ui/RowList.h"
#include "ui/UiHooks.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

namespace requests = CMessageHandlerCollection;

constexpr float kRowX = 13;
constexpr float kRowGap = 10;
/// Of the title node's width, for each of the two tabs.
constexpr float kTabShare = 0.4f;
constexpr float kTabGap = 5;

// The furnace button depends on this both at load and on each change of tab, so the two places
// can't disagree.
bool alchemyOpen() {
    return NewbieManager::sharedManager().isUIOpen(GuideUiId::Alchemy);
}

/// The entries of one list, those online first, each part in the order of their codes.
std::vector<const FriendInfo*> listed(FriendRelation relation) {
    // The pointers lead into the player's own friend data, so they hold only while those entries
    // stay. The caller uses them at once to build rows and doesn't keep them.
    std::vector<const FriendInfo*> entries;
    // One pass for each state gives the order without a sort: codes 1 offline, 2 online and 3
    // online come out as 2, 3, 1.
    for (const bool online : {true, false}) {
        for (const auto& [code, info] : player().friends().friends()) {
            if (info.relationType == relation && info.online == online) entries.push_back(&info);
        }
    }
    return entries;
}

}  // namespace

Ref<CDialog> CDialog_Friend::createDialog(int, int) {
    return CDialog_Friend_Loader::load("UIRES/Friend.ccbi");
}

void CDialog_Friend::bind(LayoutBinder& layout) {
    layout.member("mTitleNode", mTitleNode);
    layout.member("mScrollView", mScrollView);
    layout.member("mFreshDanLuBtn", mFreshDanLuBtn);
    layout.member("mAddGuanZhuBtn", mAddGuanZhuBtn);
    layout.member("mAddBlackListBtn", mAddBlackListBtn);
    layout.member("mInputNode", mInputNode);
    layout.member("mInputScrollView", mInputScrollView);
    layout.member("mHuaNumStr", mHuaNumStr);
    layout.selector("OnClickFreshDanLuBtnCallBack", [] { requests::CG_FRIEND_ALCHEMY_STATE_Generator(gameChannel()); });
    layout.selector("OnClickAddGuanZhuBtnCallBack", [this] { addByName(true); });
    layout.selector("OnClickAddBlackListBtnCallBack", [this] { addByName(false); });
    layout.selector("OnClickAKeyAddFriendBtnCallBack", [] { CPanelManager::getInstance().openAddFriendList_Panel(); });
    layout.selector("OnClickCloseBtn", [this] {
        uiHooks().showChatWindow(true);
        close();
    });
}

// These states match the friends tab, which tabType_ starts on; FriendTitleInit then hides the
// black list button.
void CDialog_Friend::onLoaded() {
    mFreshDanLuBtn->setVisible(alchemyOpen());
    editBox_ = addTextEntry(*mInputScrollView, mInputNode->contentSize());
    editBox_->setPlaceholder(tr("FRIEND_INPUT_HINT"));
}

void CDialog_Friend::onEnter() {
    CDialog::onEnter();
    FriendTitleInit();
    requests::CG_ACTIVITY_GET_FLOWER_COUNT_Generator(gameChannel(), player().userCode);
    observe(note::FRIEND_LIST_UPDATE, &CDialog_Friend::OnUpdateFriendList);
    observe(note::MYFLOWER_UPDATE, &CDialog_Friend::OnUpdateHuaCount);
    // The exchange reads the flag and clears it in one step, so the suggestions open by themselves
    // once and not on each later entry.
    if (std::exchange(player().friendListAutoOpen, false)) CPanelManager::getInstance().openAddFriendList_Panel();
}

// The strip is built on the first call only; later calls keep it and just refresh the button, the
// list and the flower count.
void CDialog_Friend::FriendTitleInit() {
    if (!tabs_) {
        const Size tabSize(mTitleNode->width() * kTabShare, mTitleNode->height());
        tabs_ = mTitleNode->add<TabStrip>([this](int tag) { OnClickTableCallBack(tag); }, tabSize, kTabGap);
        tabs_->addTab(tr("FRIEND_TITLE_GUANZHU"), 0);
        tabs_->addTab(tr("FRIEND_TITLE_BLACKLIST"), 1);
        tabs_->place(anchor::bottomLeft, {});
    }
    mAddBlackListBtn->setVisible(tabType_ == FriendRelation::Blacklist);
    OnUpdateFriendList();
    OnUpdateHuaCount();
}

// A press on the tab already shown does nothing. tabType_ must change before the list is filled,
// because OnUpdateFriendList reads it.
void CDialog_Friend::OnClickTableCallBack(int tag) {
    const FriendRelation pressed = tag == 0 ? FriendRelation::Friend : FriendRelation::Blacklist;
    if (pressed == tabType_) return;
    tabType_ = pressed;
    const bool friends = pressed == FriendRelation::Friend;
    mFreshDanLuBtn->setVisible(friends && alchemyOpen());
    mAddGuanZhuBtn->setVisible(friends);
    mAddBlackListBtn->setVisible(!friends);
    OnUpdateFriendList();
}

// Rebuilds the rows from the current data. A row whose layout fails to load is passed on as null.
void CDialog_Friend::OnUpdateFriendList() {
    const auto makeRow = [this](const FriendInfo* info) -> Ref<Node> {
        const auto row = CDialog_Friend_Panel_Loader::load("UIRES/Friend_Panel.ccbi");
        if (row) row->setFriendItemInfo(*info, tabType_);
        return row;
    };
    fillRows(*mScrollView, listed(tabType_), makeRow, kRowX, kRowGap);
}

void CDialog_Friend::OnUpdateHuaCount() {
    mHuaNumStr->setText(tr("FRIEND_XIANHUA_NUM_TIP", FlowerManager::sharedManager().myFlowerCount));
}

// An empty box sends nothing. The box is emptied as soon as the request is sent, whatever the
// server answers.
void CDialog_Friend::addByName(bool asFriend) {
    if (editBox_->text().empty()) return;
    requests::CG_FRIEND_ADD_Generator(gameChannel(), editBox_->text(), asFriend);
    editBox_->setText("");
}

// Both marks stay hidden until setFriendItemInfo has data that calls for them.
void CDialog_Friend_Panel::onLoaded() {
    mAddChai->setVisible(false);
    mHand->setVisible(false);
}

void CDialog_Friend_Panel::setFriendItemInfo(const FriendInfo& info, FriendRelation tabType) {
    // If the player can't be shown, the row keeps its default state and its marks stay hidden.
    if (!showPlayer({info.userCode, info.iconHeroId, info.nickname, info.vipLevel, info.level})) return;
    tabType_ = tabType;
    online_ = info.online;
    mBg->setPicture(info.online ? "online_bg.png" : "no_online_bg.png");
    // alchemyState is a set of bits, each tested on its own, so a row can show both marks, one or
    // neither.
    mAddChai->setVisible((info.alchemyState & FriendInfo::kFirewoodMark) != 0);
    mHand->setVisible((info.alchemyState & FriendInfo::kHandMark) != 0);
}

// Closes the menu of any other row before it opens this player's, placed by the row's background
// on the screen.
void CDialog_Friend_Panel::onSingleClick() {
    CPanelManager& panels = CPanelManager::getInstance();
    const Vec2 point = mBg->worldPosition();
    panels.closeFriendPropertyPanel();
    const auto mode = tabType_ == FriendRelation::Friend ? FriendPropertyMode::Friend : FriendPropertyMode::Blacklist;
    panels.openFriendPropertyPanel(userCode(), name(), mode, point, 1);
}

}  // namespace qiv
