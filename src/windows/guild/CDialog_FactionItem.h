#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"

namespace qiv {

/// One of the six function tiles of the player's guild.
class CDialog_FactionAction_Panel final : public Node, public LayoutTarget {
public:
    static constexpr int kTiles = 6;

    void setFactionActionItemInfo(int number);
    /// Sign-in and the gathering open with the guild's level, and show whether they are done today.
    void updateFactionActionItemInfo();
    bool isOpen() const { return mFunctionBtn->isEnabled(); }

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void OnClickFunctionBtnCallBack() const;

    Ref<Button> mFunctionBtn;
    Ref<Label> mName, mDesc;
    Ref<Sprite> mComplete;
    int number_ = 0;
};

/// The guild window of a member: the guild, its notice, an invitation by name, leaving, and the six tiles.
class CDialog_FactionItem final : public CDialog {
public:
    CDialog_FactionItem() : CDialog(DialogTypeId::FactionItem) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void onUpdateFactionBaseInfo();
    void onUpdateActionList();
    void OnClickFaBuBtnCallBack() const;
    void OnClickInviteBtnCallBack() const;
    void OnClickTuiBangBtnCallBack();

    Ref<Label> mFactionName, mBangZhuName, mLevelNum, mPaiMingNum, mHeroNum, mExpNum, mNotice;
    Ref<Node> mInputNode, mInput, mInputBg;
    Ref<Button> mFaBuBtn, mInviteBtn;
    Ref<ScrollView> mScrollView;
    Ref<EditBox> notice_, name_;
    std::array<Ref<CDialog_FactionAction_Panel>, CDialog_FactionAction_Panel::kTiles> tiles_;
};

using CDialog_FactionItem_Loader = LayoutLoader<CDialog_FactionItem>;
using CDialog_FactionAction_Panel_Loader = LayoutLoader<CDialog_FactionAction_Panel>;

}  // namespace qiv
