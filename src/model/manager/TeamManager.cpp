/*
 * Mirrors the teams that the server reports, tracks which one is the player's, and arranges that
 * team's figures on the map. The request methods only send messages, some after a confirmation,
 * and leave the stored teams alone. The teams change through addTeam, removeTeam and clear, which
 * also keep myTeamId in step. Questions about the player's own team go through getMyTeam, which
 * gives null when there is none.
 */
#include "model/manager/TeamManager.h"

#include "configs/ConfigCenter.h"
#include "engine/Singleton.h"
#include "model/actors/ScenePlayer.h"
#include "model/user/CUserManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/TeamRequests.h"
#include "protocol/TeamMessages.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "util/LookUp.h"
#include "util/Markup.h"
#include "util/Notes.h"

#include <algorithm>

namespace qiv {
namespace {

namespace requests = CMessageHandlerCollection;

constexpr float kFollowerSpacing = 70;

/// Null for an empty place, and for a member who is not on the player's map.
ScenePlayer* figureOf(std::int64_t userCode) {
    if (userCode <= 0) return nullptr;
    // The player's own figure comes from player(), so finding it does not depend on CUserManager.
    const CUser* user = userCode == player().userCode ? &player() : CUserManager::getInstance().findUser(userCode);
    return user ? user->scenePlayer.get() : nullptr;
}

TeamMember toMember(const Protocol_TeamMember& record) {
    TeamMember member;
    // Copied before the early return, so an empty place carries this value too.
    member.extraValue = record.extraValue;
    // The server marks an empty place with a code of 0 or less; the model keeps 0 for it.
    if (record.userCode <= 0) return member;
    member.userCode = record.userCode;
    member.nickName = I18N::AnsiToUtf8(record.nickname);
    member.heroId = record.heroId;
    member.level = record.level;
    member.vipLevel = record.vipLevel;
    return member;
}

}  // namespace

std::int64_t TeamInfo::getLeaderUserCode() const {
    // The index comes from the server record and is checked before use. An empty place at a valid
    // index also gives 0.
    return leaderIndex < kSize ? members[leaderIndex].userCode : 0;
}

int TeamInfo::getMemberCount() const {
    return static_cast<int>(std::ranges::count_if(members, [](const auto& member) { return member.userCode > 0; }));
}

bool TeamInfo::hasMember(std::int64_t userCode) const {
    // Without the test for a positive code, 0 would match any empty place.
    return userCode > 0 && std::ranges::count(members, userCode, &TeamMember::userCode) > 0;
}

TeamManager& TeamManager::sharedManager() {
    return singleton<TeamManager>();
}

void TeamManager::requestTeamList() const {
    // Sending does not set listReceived, so calls made before it is set each send a request.
    if (!listReceived) requests::CG_REQUEST_TEAM_LIST_Generator(gameChannel());
}

void TeamManager::requestCreateTeam(std::string_view name, std::string_view password) const {
    requests::CG_REQUEST_CREATE_TEAM_Generator(gameChannel(), I18N::Utf8ToAnsi(name), password);
}

void TeamManager::requestJoinTeam(int teamId, std::string_view password) const {
    requests::CG_REQUEST_JOIN_TEAM_Generator(gameChannel(), teamId, password);
}

void TeamManager::requestJoinTeam() const {
    requests::CG_REQUEST_FASTJOIN_TEAM_Generator(gameChannel());
}

void TeamManager::requestLeaveTeam() const {
    // The code 0 stands for the player; requestKickMember sends the same message with another
    // member's code.
    confirmThen(tr("TEAM_SELF_LEAVE_AFFIRM"), [] { requests::CG_SCENE_TEAM_LEAVE_Generator(gameChannel(), 0); });
}

void TeamManager::requestKickMember(std::int64_t userCode, std::string_view name) const {
    // The name is escaped because the question is mark-up. Only the code is captured, since the
    // view of the name need not outlive this call.
    confirmThen(tr("TEAM_KICK_AFFIRM", escapeMarkup(name)),
                [userCode] { requests::CG_SCENE_TEAM_LEAVE_Generator(gameChannel(), userCode); });
}

void TeamManager::requestChangeLeader(std::int64_t userCode, std::string_view name) const {
    confirmThen(tr("TEAM_LEADER_CHANGE_AFFIRM", escapeMarkup(name)),
                [userCode] { requests::CG_SCENE_TEAM_CHANGE_LEADER_Generator(gameChannel(), userCode); });
}

void TeamManager::requestSelectHero(int heroId) const {
    requests::CG_TEAM_CHANGE_HERO_Generator(gameChannel(), heroId);
}

void TeamManager::requestSwapPosition(std::uint8_t first, std::uint8_t second) const {
    requests::CG_TEAM_SWAP_POS_Generator(gameChannel(), first, second);
}

void TeamManager::requestCloseBattle() const {
    if (isLeader()) requests::CG_SCENE_TEAM_FIGHT_END_Generator(gameChannel());
}

void TeamManager::closeBattle() const {
    // The counterpart of requestCloseBattle: there only the leader acts, here only the others.
    if (isLeader()) return;
    CPanelManager::getInstance().closeSouShen_BattlesWonPanel();
    CPanelManager::getInstance().closeInstance_WarLost();
    post(note::ENTER_MAINSCENE);
}

void TeamManager::addTeam(const Protocol_TeamInfo& record) {
    // Creates the entry or reuses the one with this id, so a repeated record updates the team in
    // place.
    TeamInfo& team = teams[record.teamId];
    team.teamId = record.teamId;
    team.name = I18N::AnsiToUtf8(record.name);
    team.locked = record.locked;
    team.leaderIndex = record.leaderIndex;
    std::ranges::transform(record.members, team.members.begin(), toMember);

    // A record that lists the player makes this the player's team. One for the current team that
    // no longer lists the player means having left it. The address comparison works because
    // getMyTeam points into the same map.
    if (team.hasMember(player().userCode)) {
        myTeamId = team.teamId;
        updateMyTeamLeader();
    } else if (&team == getMyTeam()) {
        leaveMyTeam();
    }
}

bool TeamManager::removeTeam(int teamId) {
    if (teams.erase(teamId) == 0) return false;
    // The team is already erased here, so getMyTeam would give null even before myTeamId is reset.
    if (teamId == myTeamId) leaveMyTeam();
    return true;
}

void TeamManager::leaveMyTeam() {
    // Ends membership only; the other teams, the rewards and nextMonsterIndex stay as they are.
    myTeamId = 0;
    cleanMyTeam();
}

void TeamManager::addReward(const Protocol_TeamReward& record) {
    const std::string nickName = I18N::AnsiToUtf8(record.nickname);
    // Slots fill from the front, so a member's own slot is met before the first empty one. With
    // "Ann" in the first slot, an item for "Bob" opens the second, and another for "Ann" joins the
    // first. Once all three slots have other names, a further name is dropped.
    const auto slot = std::ranges::find_if(
        rewards, [&](const TeamReward& reward) { return reward.nickName == nickName || reward.nickName.empty(); });
    if (slot == rewards.end()) return;
    slot->nickName = nickName;
    slot->items.push_back({record.itemId, record.count});
}

void TeamManager::clearRewards() {
    rewards = {};
}

const TeamInfo* TeamManager::getTeam(int teamId) const {
    return lookUp(teams, teamId);
}

const TeamInfo* TeamManager::getMyTeam() const {
    return myTeamId != 0 ? getTeam(myTeamId) : nullptr;
}

bool TeamManager::isLeader() const {
    return isLeader(player().userCode);
}

bool TeamManager::isLeader(std::int64_t userCode) const {
    const TeamInfo* team = getMyTeam();
    return team && team->getLeaderUserCode() == userCode;
}

bool TeamManager::isMyTeamMember(std::int64_t userCode) const {
    const TeamInfo* team = getMyTeam();
    return team && team->hasMember(userCode);
}

int TeamManager::getCurMonsterId() const {
    const TEAMINSTANCE_INFO* floor = tables().teamInstance.getInstanceByMapID(player().mapId);
    // Gives 0 both on a map that is no team-instance floor and when the index has passed the last
    // group.
    if (!floor || nextMonsterIndex >= std::ssize(floor->monsters)) return 0;
    const MONSTER_HERO_INFO* leader = tables().monster.getLeader(floor->monsters[nextMonsterIndex]);
    return leader ? leader->heroId : 0;
}

void TeamManager::updateTeamMemberPosition(Vec2 point) const {
    const TeamInfo* team = getMyTeam();
    if (!team) return;
    for (std::size_t index = 0; index < TeamInfo::kSize; ++index) {
        ScenePlayer* figure = figureOf(team->members[index].userCode);
        if (!figure || index == team->leaderIndex) continue;
        // The distance goes by place in the team: 70, 140 and 210. With the leader in place 0 the
        // followers stop at 140 and 210, and a member absent from the map leaves a gap instead of
        // moving the others up.
        figure->moveToTargetPlayerSide(point, kFollowerSpacing * static_cast<float>(index + 1));
    }
}

void TeamManager::updateMyTeamLeader() const {
    const TeamInfo* team = getMyTeam();
    if (!team) return;
    for (const TeamMember& member : team->members) {
        // Sets the mark on each figure, true or false, so a former leader still in the team loses
        // it.
        if (ScenePlayer* figure = figureOf(member.userCode)) figure->setTeamLeader(isLeader(member.userCode));
    }
    // While the leader has no figure on this map, the followers stay where they are.
    if (const ScenePlayer* leader = figureOf(team->getLeaderUserCode())) updateTeamMemberPosition(leader->position());
}

void TeamManager::cleanMyTeam() const {
    CUserManager::getInstance().removeMonsters();
    // getMyTeam is not consulted, so this also works after the team has been forgotten, as in
    // leaveMyTeam and clear.
    if (player().scenePlayer) player().scenePlayer->setTeamLeader(false);
}

// Resets listReceived as well, so the next requestTeamList asks the server again.
void TeamManager::clear() {
    *this = {};
    cleanMyTeam();
}

}  // namespace qiv
