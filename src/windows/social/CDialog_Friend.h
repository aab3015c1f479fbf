#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "model/user/CUserFriendManager.h"
#include "ui/CDialog.h"
#include "ui/TabStrip.h"
#include "windows/social/PlayerRow.h"

namespace qiv {

/// The friends and the black list, one tab each, with a box to add a player to either by name.
class CDialog_Friend final : public CDialog {
public:
    CDialog_Friend() : CDialog(DialogTypeId::Friend) {}
    static Ref<CDialog> createDialog(int, int);

    /// The relation whose list is shown.
    FriendRelation tabType() const { return tabType_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void FriendTitleInit();
    void OnClickTableCallBack(int tag);
    void OnUpdateFriendList();
    void OnUpdateHuaCount();
    void addByName(bool asFriend);

    Ref<Node> mTitleNode;
    Ref<ScrollView> mScrollView, mInputScrollView;
    Ref<Button> mFreshDanLuBtn, mAddGuanZhuBtn, mAddBlackListBtn;
    Ref<Node> mInputNode;
    Ref<Label> mHuaNumStr;
    Ref<EditBox> editBox_;
    TabStrip* tabs_ = nullptr;
    FriendRelation tabType_ = FriendRelation::Friend;
};

/// A friend or a blacklisted player: online or not, and the marks of the furnaces that wait for the player's help.
class CDialog_Friend_Panel final : public PlayerRow {
public:
    void setFriendItemInfo(const FriendInfo& info, FriendRelation tabType);
    bool isOnline() const { return online_; }
    /// Whether the firewood mark and the hand mark show.
    std::pair<bool, bool> marks() const { return {mAddChai->isVisible(), mHand->isVisible()}; }

private:
    void onLoaded() override;
    void onSingleClick() override;

    FriendRelation tabType_ = FriendRelation::Friend;
    bool online_ = false;
};

using CDialog_Friend_Loader = LayoutLoader<CDialog_Friend>;
using CDialog_Friend_Panel_Loader = LayoutLoader<CDialog_Friend_Panel>;

}  // namespace qiv
