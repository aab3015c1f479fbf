/*
 * Sends the player's moves, arrivals, clicks and rests in a scene. Points pass through
 * `toWirePoint` first, while ids, codes and flags go straight into their messages.
 */
#include "network/requests/SceneRequests.h"

#include "engine/Director.h"
#include "network/requests/SendRequest.h"
#include "protocol/SceneMessages.h"
#include "util/Saturate.h"

namespace qiv::CMessageHandlerCollection {
namespace {

// Conversion comes first because the message carries UI coordinates; saturating the engine point
// instead would limit the wrong values. Move and arrive share this step, so both report in the
// same coordinate system.
CPoint toWirePoint(Vec2 point) {
    const Vec2 ui = director().convertToUI(point);
    return {saturate(ui.x), saturate(ui.y)};
}

}  // namespace

int CG_SCENE_PLAYER_MOVE_Generator(GameServerChannel* channel, Vec2 target) {
    return sendRequest(channel, ScenePlayerMoveRequest{toWirePoint(target)});
}

int CG_SCENE_PLAYER_ARRIVE_Generator(GameServerChannel* channel, Vec2 position) {
    return sendRequest(channel, ScenePlayerArriveRequest{toWirePoint(position)});
}

int CG_SCENE_PLAYER_CLICK_Generator(GameServerChannel* channel, int targetId) {
    return sendRequest(channel, ScenePlayerClickRequest{targetId});
}

int CG_SCENE_PLAYER_REST_Generator(GameServerChannel* channel, bool seated) {
    return sendRequest(channel, ScenePlayerRestRequest{seated});
}

int CG_SCENE_PLAYER_CLICK_NPC_Generator(GameServerChannel* channel, std::int64_t npcCode) {
    return sendRequest(channel, ScenePlayerClickNpcRequest{npcCode});
}

}  // namespace qiv::CMessageHandlerCollection
