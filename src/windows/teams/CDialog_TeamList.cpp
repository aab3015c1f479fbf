/*
 * Lists the team rooms and handles joining and creating them. The list asks for fresh data on
 * entry and is rebuilt on each team note, with one row for each entry in the team manager. A row
 * joins an open room directly and sends the player to the password panel for a locked one. The
 * create and password panels build their text boxes once loaded, send a single request and close.
 */
#include "windows/teams/CDialog_TeamList.h"

#include "engine/controls/EditBox.h"
#include "model/user/CUserOwn.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/HelpButton.h"
#include "ui/LineEntry.h"
#include "ui/RowList.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr float kRowX = 8;
constexpr float kRowGap = 5;
/// The name that a new room starts with holds at most this much.
constexpr std::size_t kNameLength = 255;

TeamManager& teams() {
    return TeamManager::sharedManager();
}

Ref<EditBox> addEntry(Node& holder) {
    auto box = addLineEntry(holder);
    box->setTextColor(colors::yellow);
    return box;
}

/// A password is not shown to whoever looks over the player's shoulder.
Ref<EditBox> addPasswordEntry(Node& holder) {
    auto box = addEntry(holder);
    box->setPassword(true);
    return box;
}

}  // namespace

Ref<CDialog> CDialog_TeamList::createDialog(int, int) {
    return CDialog_TeamList_Loader::load("UIRES/TeamList.ccbi");
}

void CDialog_TeamList::bind(LayoutBinder& layout) {
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickCloseBtn", [] { CDialogManager::getInstance().closeDialog(DialogTypeId::TeamList); });
    layout.selector("OnClickCreateBtnCallBack", [] { CPanelManager::getInstance().openCreateTeamPanel(0); });
    // Names no room, unlike the join requests sent from a row or from the password panel.
    layout.selector("OnClickQuickAddBtnCallBack", [] { teams().requestJoinTeam(); });
    bindHelpButton(layout, HelpTipId::Team);
}

void CDialog_TeamList::onEnter() {
    CDialog::onEnter();
    teams().requestTeamList();
    // Shows the rooms already known while the request is under way; the note observed below
    // redraws them.
    onUpdateTeamList();
    observe(note::TEAM_UPDATE, &CDialog_TeamList::onUpdateTeamList);
}

void CDialog_TeamList::onUpdateTeamList() {
    fillRows(
        *mScrollView, teams().teams,
        [](const auto& entry) -> Ref<Node> {
            auto row = CDialog_Team_Panel::create();
            // The entries are keyed by team id. The row receives only the key and looks the team
            // up itself.
            if (row) row->setTeamItemInfo(entry.first);
            return row;
        },
        kRowX, kRowGap);
}

Ref<CDialog_Team_Panel> CDialog_Team_Panel::create() {
    return CDialog_Team_Panel_Loader::load("UIRES/Team_Panel.ccbi");
}

void CDialog_Team_Panel::bind(LayoutBinder& layout) {
    layout.member("mTeamName", mTeamName);
    layout.member("mLock", mLock);
    for (int slot = 0; slot < std::ssize(members_); ++slot) members_[slot].bind(layout, slot);
    layout.members("mAddNode%d", mAddNodes);
    layout.selector("OnClickMenuListBtnBtnCallBack", [] {});
    layout.selector("OnClickAddTeamBtnCallBack", [this] { OnClickAddTeamBtnCallBack(); });
}

void CDialog_Team_Panel::setTeamItemInfo(int teamId) {
    const TeamInfo* team = teams().getTeam(teamId);
    // A room that cannot be found leaves the row untouched, with teamId_ still 0 if it is new.
    if (!team) return;
    teamId_ = teamId;
    // Kept for the join button, which picks its path from this copy without looking the team up
    // again.
    locked_ = team->locked;
    mLock->setVisible(locked_);
    const std::vector<const TeamMember*> shown = membersInDisplayOrder(*team);
    for (std::size_t slot = 0; slot < members_.size(); ++slot) {
        const TeamMember* member = slot < shown.size() ? shown[slot] : nullptr;
        members_[slot].show(member);
        // A place shows either a member or its add node, never both. With two members, slots 0 and
        // 1 show them and each later slot offers the add node.
        mAddNodes[slot]->setVisible(member == nullptr);
    }
    mTeamName->setText(roomTitle(*team));
}

void CDialog_Team_Panel::OnClickAddTeamBtnCallBack() const {
    // The password panel takes over with the room's id and sends the join request itself once OK
    // is clicked.
    if (locked_) return CPanelManager::getInstance().openPasswordPanel(teamId_);
    teams().requestJoinTeam(teamId_, "");
}

Ref<CPanel> CCreateTeam_Panel::createPanel() {
    return CCreateTeam_Panel_Loader::load("UIRES/CreateTeam_Panel.ccbi");
}

void CCreateTeam_Panel::bind(LayoutBinder& layout) {
    layout.member("mInputNameNode", mInputNameNode);
    layout.member("mInputNode", mInputNode);
    layout.selector("onClickCreateBtnCallBack", [this] { onClickCreateBtnCallBack(); });
    layout.selector("onClickCancelBtnCallBack", [this] { close(); });
}

// The boxes are placed inside nodes that bind connects, so they can only be made after the layout
// has been bound.
void CCreateTeam_Panel::onLoaded() {
    nameBox_ = addEntry(*mInputNameNode);
    passwordBox_ = addPasswordEntry(*mInputNode);
    std::string name = tr("TEAM_NAME_STR", player().nickName);
    // Cuts only the suggested name, counted in bytes; what the player types afterwards does not
    // pass through here.
    if (name.size() > kNameLength) name.resize(kNameLength);
    nameBox_->setText(name);
}

void CCreateTeam_Panel::onClickCreateBtnCallBack() {
    teams().requestCreateTeam(nameBox_->text(), passwordBox_->text());
    // Closes without waiting for an answer, so a refusal does not bring the typed name and
    // password back.
    close();
}

Ref<CPanel> CPassword_Panel::createPanel() {
    return CPassword_Panel_Loader::load("UIRES/Password_Panel.ccbi");
}

void CPassword_Panel::bind(LayoutBinder& layout) {
    layout.member("mInputNode", mInputNode);
    layout.selector("onClickOkBtnCallBack", [this] { onClickOkBtnCallBack(); });
    layout.selector("onClickCancelBtnCallBack", [this] { close(); });
}

void CPassword_Panel::onLoaded() {
    passwordBox_ = addPasswordEntry(*mInputNode);
}

void CPassword_Panel::onClickOkBtnCallBack() {
    // The id comes from setPassword_Panel, which has to be called before OK can join the intended
    // room.
    teams().requestJoinTeam(teamId_, passwordBox_->text());
    close();
}

}  // namespace qiv
