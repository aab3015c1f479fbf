#pragma once

#include <array>

#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "windows/teams/TeamMembers.h"

namespace qiv {

/// The lobby of a team instance: the player's team with the leader's powers over it, the floors of the instance with
/// the way to each, and the resets of the day.
class CDialog_SouShen final : public CDialog {
public:
    CDialog_SouShen() : CDialog(DialogTypeId::SouShen) {}
    static Ref<CDialog> createDialog(int, int);

private:
    /// A member's place and the three buttons that act on him.
    struct MemberSlot : TeamMemberSlot {
        Ref<Button> promote;
        Ref<Button> kick;
        Ref<Button> leave;
        std::int64_t userCode = 0;
        std::string nickName;
    };

    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void OnUpdateBaseSouShen();
    void OnUpdateSouShen();
    void OnUpdateCount();
    void showButtons(std::size_t slot, bool viewerLeads) const;
    /// Null for a display slot that holds nobody.
    const MemberSlot* memberAt(const Button& sender) const;

    Ref<Label> mTeamName;
    Ref<Sprite> mLock;
    Ref<Label> mResetCount;
    Ref<Label> mVipResetCount;
    Ref<ScrollView> mScrollView;
    Ref<Button> mHuanHeroBtn;
    std::array<MemberSlot, TeamInfo::kSize> slots_;
};

/// A floor of the instance: its boss, name and level, the walk to it for the leader, and its reset once finished.
class CDialog_SouShenFuBen_Panel final : public Node, public LayoutTarget {
public:
    static Ref<CDialog_SouShenFuBen_Panel> create();

    void setSouShenFuBenItemInfo(int instanceId, int floor, const std::string& name, int level, int bossSkin,
                                 bool leader);

private:
    void bind(LayoutBinder& layout) override;

    Ref<Sprite> mBgHua;
    Ref<Label> mName;
    Ref<Label> mLevel;
    Ref<Button> mResetBtn;
    Ref<Button> mXunLuBtn;
    int instanceId_ = 0;
    int floor_ = 0;
};

/// What a team's lobby map shows in place of the function keys: the lobby window, help, and leaving the team.
class CDialog_SouShenBg_Panel : public Node, public LayoutTarget {
public:
    static Ref<Node> create();

protected:
    void bind(LayoutBinder& layout) override;
    virtual void OnClickLeaveBtnCallBack();

    Ref<Button> mLeaveBtn;
};

/// The same on a floor map, where the leader's leave button walks the team to the floor's way out.
class CDialog_LeaveTeamFuben_Panel final : public CDialog_SouShenBg_Panel {
public:
    static Ref<Node> create();

private:
    void onEnter() override;
    void OnClickLeaveBtnCallBack() override;
};

using CDialog_SouShen_Loader = LayoutLoader<CDialog_SouShen>;
using CDialog_SouShenFuBen_Panel_Loader = LayoutLoader<CDialog_SouShenFuBen_Panel>;
using CDialog_SouShenBg_Panel_Loader = LayoutLoader<CDialog_SouShenBg_Panel>;
using CDialog_LeaveTeamFuben_Panel_Loader = LayoutLoader<CDialog_LeaveTeamFuben_Panel>;

}  // namespace qiv
