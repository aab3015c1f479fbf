/*
 * Sends the requests for scene teams, team fights and the team list. Users, heroes and teams are
 * named by id or code at full width, while positions and floors shrink to one byte. The calls keep
 * no record of the current team, so several of them, such as the fight, send a message with no
 * team in it.
 */
#include "network/requests/TeamRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/TeamMessages.h"

namespace qiv::CMessageHandlerCollection {

int CG_SCENE_TEAM_LEAVE_Generator(GameServerChannel* channel, std::int64_t userCode) {
    return sendRequest(channel, SceneTeamLeaveRequest{userCode});
}

int CG_SCENE_TEAM_CHANGE_LEADER_Generator(GameServerChannel* channel, std::int64_t userCode) {
    return sendRequest(channel, SceneTeamChangeLeaderRequest{userCode});
}

int CG_SCENE_TEAM_FIGHT_END_Generator(GameServerChannel* channel) {
    return sendRequest(channel, SceneTeamFightEndRequest{});
}

int CG_TEAM_CHANGE_HERO_Generator(GameServerChannel* channel, int heroId) {
    return sendRequest(channel, TeamChangeHeroRequest{heroId});
}

// Both places must fit 0 to 255, as each is narrowed on its own.
int CG_TEAM_SWAP_POS_Generator(GameServerChannel* channel, int first, int second) {
    return sendRequest(channel, TeamSwapPosRequest{byte(first), byte(second)});
}

int CG_TEAM_INSTANCE_RESET_Generator(GameServerChannel* channel, int instanceId, int floor) {
    return sendRequest(channel, TeamInstanceResetRequest{instanceId, byte(floor)});
}

int CG_TEAM_INSTANCE_FIGHT_Generator(GameServerChannel* channel) {
    return sendRequest(channel, TeamInstanceFightRequest{});
}

int CG_REQUEST_TEAM_LIST_Generator(GameServerChannel* channel) {
    return sendRequest(channel, TeamListRequest{});
}

// The name is GB18030 already. The password is copied byte for byte with no conversion, so
// creating and joining must use the same encoding to match.
int CG_REQUEST_CREATE_TEAM_Generator(GameServerChannel* channel, std::string_view ansiName, std::string_view password) {
    return sendRequest(channel, CreateTeamRequest{std::string(ansiName), std::string(password)});
}

// Joins a team by id, and an empty password is still sent as an empty string.
int CG_REQUEST_JOIN_TEAM_Generator(GameServerChannel* channel, int teamId, std::string_view password) {
    return sendRequest(channel, JoinTeamRequest{teamId, std::string(password)});
}

int CG_REQUEST_FASTJOIN_TEAM_Generator(GameServerChannel* channel) {
    return sendRequest(channel, FastJoinTeamRequest{});
}

}  // namespace qiv::CMessageHandlerCollection
