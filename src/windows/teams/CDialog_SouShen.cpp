/*
 * Shows the player's team, the floors of the current map's instance and the resets left, and
 * provides the small panels that stand on the lobby and floor maps. Entering the lobby fills
 * everything once; after that, team notes redraw the whole window, while count and state notes
 * redraw only their own part. Each floor row keeps its instance and floor numbers for its reset
 * and walk buttons. Clicks go out as requests to the team managers, and the display changes when
 * their notes come back.
 */
#include "windows/teams/CDialog_SouShen.h"

#include "configs/ConfigCenter.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/user/CUserOwn.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/HelpButton.h"
#include "ui/RowList.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

constexpr float kRowX = 8;
constexpr float kRowGap = 10;
constexpr std::size_t kCountLength = 255;

TeamManager& teams() {
    return TeamManager::sharedManager();
}

TeamInstanceManager& teamInstances() {
    return TeamInstanceManager::sharedManager();
}

// The limit counts bytes, not characters: a text of 300 bytes keeps its first 255.
std::string bounded(std::string text) {
    if (text.size() > kCountLength) text.resize(kCountLength);
    return text;
}

void toggleLobby() {
    CDialogManager::getInstance().toggleDialog(DialogTypeId::SouShen, 0, 0);
}

}  // namespace

Ref<CDialog> CDialog_SouShen::createDialog(int, int) {
    return CDialog_SouShen_Loader::load("UIRES/SouShen.ccbi");
}

void CDialog_SouShen::bind(LayoutBinder& layout) {
    layout.member("mTeamName", mTeamName);
    layout.member("mLock", mLock);
    layout.member("mResetCount", mResetCount);
    layout.member("mVipResetCount", mVipResetCount);
    layout.member("mScrollView", mScrollView);
    layout.member("mHuanHeroBtn", mHuanHeroBtn);
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        MemberSlot& member = slots_[slot];
        member.bind(layout, slot);
        layout.member(formatText("mTiShengHeadBtn%d", slot), member.promote);
        layout.member(formatText("mKickOutBtn%d", slot), member.kick);
        layout.member(formatText("mExitTeamBtn%d", slot), member.leave);
    }
    layout.selector("OnClickCloseBtn", [] { CDialogManager::getInstance().closeDialog(DialogTypeId::SouShen); });
    layout.selector("OnClickZhenFaBtnCallBack", [] { CPanelManager::getInstance().openSouShenZhenfaPanel(0); });
    layout.selector("OnClickChangeHeroBtnCallBack", [] { CPanelManager::getInstance().openChangeHeroPanel(0); });
    layout.selector("OnClickHuanHeroBtnCallBack", [] {});
    layout.selector("OnClickExitTeamBtnCallBack", [] { teams().requestLeaveTeam(); });
    // The clicked button finds its member through memberAt, so its tag must be the number of its
    // slot. A click on an empty slot sends nothing.
    layout.selector("OnClickTiShengHeadBtnCallBack", [this](Button& sender) {
        if (const MemberSlot* member = memberAt(sender))
            teams().requestChangeLeader(member->userCode, member->nickName);
    });
    layout.selector("OnClickKickOutBtnCallBack", [this](Button& sender) {
        if (const MemberSlot* member = memberAt(sender)) teams().requestKickMember(member->userCode, member->nickName);
    });
    bindHelpButton(layout, HelpTipId::Team);
}

void CDialog_SouShen::onEnter() {
    CDialog::onEnter();
    mHuanHeroBtn->setVisible(false);
    // The observers below react only to later notes, so the first filling is done directly.
    OnUpdateBaseSouShen();
    observe(note::TEAM_UPDATE, &CDialog_SouShen::OnUpdateBaseSouShen);
    observe(note::TEAMINSTANCE_COUNT_UPDATE, &CDialog_SouShen::OnUpdateCount);
    observe(note::TEAMINSTANCE_STATE_UPDATE, &CDialog_SouShen::OnUpdateSouShen);
}

// The cast lets one comparison cover both ends of the range: a tag of -1 becomes a huge unsigned
// number and fails just as a tag past the last slot does. A slot whose userCode is 0 is empty and
// also gives null.
const CDialog_SouShen::MemberSlot* CDialog_SouShen::memberAt(const Button& sender) const {
    const auto slot = static_cast<std::size_t>(sender.tag());
    return slot < slots_.size() && slots_[slot].userCode > 0 ? &slots_[slot] : nullptr;
}

void CDialog_SouShen::OnUpdateBaseSouShen() {
    // Without a team the slots and the title keep what they showed, but the floors and counts
    // below are still refreshed.
    if (const TeamInfo* team = teams().getMyTeam()) {
        mLock->setVisible(team->locked);
        const std::vector<const TeamMember*> shown = membersInDisplayOrder(*team);
        const bool viewerLeads = teams().isLeader();
        for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
            MemberSlot& member = slots_[slot];
            // Slots past the last member get a null record. With two members, slots 0 and 1 are
            // filled and each later one is cleared to userCode 0 and an empty name.
            const TeamMember* record = slot < shown.size() ? shown[slot] : nullptr;
            member.show(record);
            member.userCode = record ? record->userCode : 0;
            member.nickName = record ? record->nickName : "";
            // Has to follow the assignment of userCode, which decides which buttons appear.
            showButtons(slot, viewerLeads);
        }
        mTeamName->setText(roomTitle(*team));
    }
    OnUpdateSouShen();
    OnUpdateCount();
}

/// The leader may leave from his own place and act on the others; a member may only leave from his own.
void CDialog_SouShen::showButtons(std::size_t slot, bool viewerLeads) const {
    const MemberSlot& member = slots_[slot];
    // The test for a code above 0 keeps an empty slot from ever counting as the player's own.
    const bool isSelf = member.userCode > 0 && member.userCode == player().userCode;
    // The display order puts the leader in slot 0, so he gets no promote or kick button against
    // himself.
    const bool other = member.userCode > 0 && slot > 0;
    member.promote->setVisible(viewerLeads && other);
    member.kick->setVisible(viewerLeads && other);
    member.leave->setVisible(isSelf);
}

void CDialog_SouShen::OnUpdateSouShen() {
    const int mapId = player().mapId;
    const auto floors = tables().teamInstance.getInstanceList(mapId);
    // A map without instance floors leaves the rows as they are.
    if (floors.empty()) return;
    // Each row receives this flag when it is built. A change of leader therefore needs new rows,
    // which is why OnUpdateBaseSouShen calls this method too.
    const bool leader = teams().isLeader();
    fillRows(
        *mScrollView, floors,
        [&](const TEAMINSTANCE_INFO& floor) -> Ref<Node> {
            auto row = CDialog_SouShenFuBen_Panel::create();
            if (row) {
                row->setSouShenFuBenItemInfo(mapId, floor.floor, floor.name, floor.level, floor.getBossHeroSkin(),
                                             leader);
            }
            return row;
        },
        kRowX, kRowGap);
}

void CDialog_SouShen::OnUpdateCount() {
    const int vipLevel = player().vipLevel;
    const VIP_INFO* vip = tables().vip.getVIP(vipLevel);
    // The VIP row gives the allowance and the manager the number used: 3 allowed and 1 used leaves
    // 2. A level without a row counts as an allowance of 0.
    const int paidLeft = saturatedDifference(vip ? vip->resetFubenCount : 0, teamInstances().paidResetsUsed);
    mResetCount->setText(bounded(tr("SOUSHEN_RESETCOUNT_STR", teamInstances().freeResetsLeft)));
    mVipResetCount->setText(bounded(tr("SOUSHEN_VIPRESETCOUNT_STR", vipLevel, paidLeft)));
}

Ref<CDialog_SouShenFuBen_Panel> CDialog_SouShenFuBen_Panel::create() {
    return CDialog_SouShenFuBen_Panel_Loader::load("UIRES/SouShenFuBen_Panel.ccbi");
}

void CDialog_SouShenFuBen_Panel::bind(LayoutBinder& layout) {
    layout.member("mBgHua", mBgHua);
    layout.member("mName", mName);
    layout.member("mLevel", mLevel);
    layout.member("mResetBtn", mResetBtn);
    layout.member("mXunLuBtn", mXunLuBtn);
    // Both handlers read the numbers at the time of the click, so setSouShenFuBenItemInfo must
    // have filled them by then.
    layout.selector("OnClickReSetBtnCallBack", [this] { teamInstances().requestReset(instanceId_, floor_); });
    layout.selector("OnClickXunLuBtnCallBack", [this] {
        // Cleared first so that the test after the search can tell a new target from an old one: a
        // value other than 0 can then only have been set since this line.
        player().targetHotspot = 0;
        teamInstances().findInstancePath(instanceId_, floor_);
        // The lobby window covers nearly all of the lobby map: left open, it would hide the walk that has just
        // begun, and the player would see nothing happen until the floor's map replaces it.
        if (player().targetHotspot != 0) CDialogManager::getInstance().closeDialog(DialogTypeId::SouShen);
    });
}

void CDialog_SouShenFuBen_Panel::setSouShenFuBenItemInfo(int instanceId, int floor, const std::string& name, int level,
                                                         int bossSkin, bool leader) {
    instanceId_ = instanceId;
    floor_ = floor;
    mName->setText(name);
    mLevel->setText(tr("QIANGHUA_LEVELCOUNT", level));
    std::string reason;
    // Only the yes or no is used here, to colour the level white or red; the reason text is not
    // shown.
    const bool open = teamInstances().checkInstanceAllowEnter(instanceId, floor, reason);
    mLevel->setColor(open ? colors::white : colors::red);
    mXunLuBtn->setVisible(leader);
    // Asks about the player's own finish state, so the reset button does not depend on who leads.
    mResetBtn->setVisible(teamInstances().checkInstanceFinishState(player().userCode, instanceId, floor));

    // The sheet has to be loaded before the lookup, as the boss pictures are searched for among
    // the cached frames. A skin of 1203 looks for "1203.png"; if there is no such frame, the
    // failure is reported and the picture stays as it was.
    frameCache().addSheet("UIRES/ccbResources/dialog_guai.plist");
    const std::string boss = formatText("%d.png", bossSkin);
    if (softAssert(frameCache().find(boss) != nullptr,
                   "CDialog_Instance_Panel::updateInstancePanel, has no monster image.")) {
        mBgHua->setPicture(boss);
    }
}

Ref<Node> CDialog_SouShenBg_Panel::create() {
    return CDialog_SouShenBg_Panel_Loader::load("UIRES/SouShenBg.ccbi");
}

void CDialog_SouShenBg_Panel::bind(LayoutBinder& layout) {
    layout.member("mLeaveBtn", mLeaveBtn);
    layout.selector("OnClickSouShenBtnCallBack", toggleLobby);
    // Calls the virtual method instead of sending the request itself, so the floor-map panel can
    // inherit this binding and still do something else on leaving.
    layout.selector("OnClickLeaveBtnCallBack", [this] { OnClickLeaveBtnCallBack(); });
    bindHelpButton(layout, HelpTipId::Team);
}

void CDialog_SouShenBg_Panel::OnClickLeaveBtnCallBack() {
    teams().requestLeaveTeam();
}

Ref<Node> CDialog_LeaveTeamFuben_Panel::create() {
    // The floor-map panel shares the layout file of the lobby-map panel; only the class bound to
    // it differs.
    return CDialog_LeaveTeamFuben_Panel_Loader::load("UIRES/SouShenBg.ccbi");
}

void CDialog_LeaveTeamFuben_Panel::onEnter() {
    Node::onEnter();
    mLeaveBtn->setVisible(teams().isLeader());
}

// Walks to the way out instead of leaving the team: it finds the exit hotspot of the current map,
// makes it the target and sends the player's figure to its position.
void CDialog_LeaveTeamFuben_Panel::OnClickLeaveBtnCallBack() {
    CUserOwn& own = player();
    own.targetHotspot = tables().hotspot.getOutDoorHotspotID(own.mapId);
    const HOTSPOT_INFO* exit = tables().hotspot.getSpotInfo(own.targetHotspot);
    if (!softAssert(exit != nullptr, "hotspot id wrong!")) return;
    // An exit may also be the transport to another floor. In that case gotoInstanceCheck must
    // agree before the walk starts; an exit that belongs to no floor skips the check.
    if (const TEAMINSTANCE_INFO* floor = tables().teamInstance.getInstanceByBuildingTransport(exit->id)) {
        if (!teamInstances().gotoInstanceCheck(floor->instanceId, floor->floor)) return;
    }
    if (own.scenePlayer) own.scenePlayer->runToPlace(exit->targetPosition);
}

}  // namespace qiv
