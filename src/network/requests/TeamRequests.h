/*
 * Declares the functions for team requests, which take the channel to send on and the plain values
 * of the request, so a caller needs no message struct. The header includes only Requests.h and
 * relies on it for GameServerChannel, std::int64_t and std::string_view, so dropping that include
 * breaks these declarations.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

/// Kicks that member; code 0 leaves the team.
int CG_SCENE_TEAM_LEAVE_Generator(GameServerChannel* channel, std::int64_t userCode);
int CG_SCENE_TEAM_CHANGE_LEADER_Generator(GameServerChannel* channel, std::int64_t userCode);
int CG_SCENE_TEAM_FIGHT_END_Generator(GameServerChannel* channel);
int CG_TEAM_CHANGE_HERO_Generator(GameServerChannel* channel, int heroId);
int CG_TEAM_SWAP_POS_Generator(GameServerChannel* channel, int first, int second);
int CG_TEAM_INSTANCE_RESET_Generator(GameServerChannel* channel, int instanceId, int floor);
int CG_TEAM_INSTANCE_FIGHT_Generator(GameServerChannel* channel);
int CG_REQUEST_TEAM_LIST_Generator(GameServerChannel* channel);
int CG_REQUEST_CREATE_TEAM_Generator(GameServerChannel* channel, std::string_view ansiName, std::string_view password);
int CG_REQUEST_JOIN_TEAM_Generator(GameServerChannel* channel, int teamId, std::string_view password);
int CG_REQUEST_FASTJOIN_TEAM_Generator(GameServerChannel* channel);

}  // namespace qiv::CMessageHandlerCollection
