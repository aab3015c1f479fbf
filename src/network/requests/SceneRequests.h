#pragma once

#include "engine/Geometry.h"
#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

/// `target` is an engine point; it travels in UI coordinates.
int CG_SCENE_PLAYER_MOVE_Generator(GameServerChannel* channel, Vec2 target);
/// `position` is an engine point; it travels in UI coordinates.
int CG_SCENE_PLAYER_ARRIVE_Generator(GameServerChannel* channel, Vec2 position);
/// `targetId` is a hot spot, or a map chosen on the world map.
int CG_SCENE_PLAYER_CLICK_Generator(GameServerChannel* channel, int targetId);
int CG_SCENE_PLAYER_REST_Generator(GameServerChannel* channel, bool seated);
int CG_SCENE_PLAYER_CLICK_NPC_Generator(GameServerChannel* channel, std::int64_t npcCode);

}  // namespace qiv::CMessageHandlerCollection
