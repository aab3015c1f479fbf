#pragma once

#include <array>

#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "ui/CPanel.h"
#include "windows/teams/TeamMembers.h"

namespace qiv {

class EditBox;

/// Every open team room, with the ways to join one, to join any at once, and to make one.
class CDialog_TeamList final : public CDialog {
public:
    CDialog_TeamList() : CDialog(DialogTypeId::TeamList) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void onUpdateTeamList();

    Ref<ScrollView> mScrollView;
};

/// One room: its name and count, its lock, its members with the leader first, and a join button in each free place.
class CDialog_Team_Panel final : public Node, public LayoutTarget {
public:
    static Ref<CDialog_Team_Panel> create();

    void setTeamItemInfo(int teamId);

private:
    void bind(LayoutBinder& layout) override;

    void OnClickAddTeamBtnCallBack() const;

    Ref<Label> mTeamName;
    Ref<Sprite> mLock;
    std::array<TeamMemberSlot, TeamInfo::kSize> members_;
    std::array<Ref<Node>, TeamInfo::kSize> mAddNodes;
    int teamId_ = 0;
    bool locked_ = false;
};

/// Makes a room with a name, which starts as the player's, and a password that may stay empty.
class CCreateTeam_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;

    void onClickCreateBtnCallBack();

    Ref<Node> mInputNameNode;
    Ref<Node> mInputNode;
    Ref<EditBox> nameBox_;
    Ref<EditBox> passwordBox_;
};

/// Asks for the password of a locked room, and joins it with whatever was typed.
class CPassword_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();
    /// The room that OK joins; what has been typed stays.
    void setPassword_Panel(int teamId) { teamId_ = teamId; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;

    void onClickOkBtnCallBack();

    Ref<Node> mInputNode;
    Ref<EditBox> passwordBox_;
    int teamId_ = 0;
};

using CDialog_TeamList_Loader = LayoutLoader<CDialog_TeamList>;
using CDialog_Team_Panel_Loader = LayoutLoader<CDialog_Team_Panel>;
using CCreateTeam_Panel_Loader = LayoutLoader<CCreateTeam_Panel>;
using CPassword_Panel_Loader = LayoutLoader<CPassword_Panel>;

}  // namespace qiv
