/*
 * Keeps the scene in step with the server: which map the player is on, and which players and NPCs
 * share it. Entering a map clears the old crowd, places the player and resumes a walk to a pending
 * target if that target is on the new map. The later pushes add, move, change or remove single
 * figures through CUserManager. Long lists may come in several messages, and the change note is
 * posted with the last.
 */
#include "configs/ConfigCenter.h"
#include "handlers/Modules.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserManager.h"
#include "network/GameServerClient.h"
#include "protocol/SceneMessages.h"
#include "util/Notes.h"

namespace qiv {
namespace {

/// The point of a hot spot or an NPC that stands on this map. A target elsewhere is forgotten.
template <class Place>
std::optional<Vec2> pointOnThisMap(const Place* place, int& target) {
    // The target is a reference to the player's own field, so setting it to 0 below really clears
    // it. A place that was not found is treated like one on another map.
    if (place && place->mapId == player().mapId) return place->position;
    target = 0;
    return std::nullopt;
}

// A hot spot goes before an NPC. If the hot spot proves to be elsewhere, it is cleared and the NPC
// is not tried in this call.
std::optional<Vec2> pathTarget() {
    CUserOwn& own = player();
    if (own.targetHotspot > 0)
        return pointOnThisMap(tables().hotspot.getSpotInfo(own.targetHotspot), own.targetHotspot);
    return pointOnThisMap(tables().mapNpc.getNPCLocation(own.targetNpc), own.targetNpc);
}

void GC_SEND_USER_SCENE_INFO_Handler(const UserSceneInfoPush& push) {
    // Done before the map is checked, so the former map's figures go even when the new id is
    // unknown.
    CUserManager::getInstance().deleteAllUsers();
    // An id without map data ends here: the login is not settled and the player stays unmoved.
    if (!tables().map.getMapInfo(push.mapId)) return;
    GameServerClient::getInstance().loginSettled();

    CUserOwn& own = player();
    // Must be set before pathTarget runs, since targets are compared with this map id.
    own.mapId = push.mapId;
    own.scenePlayer->speed = static_cast<float>(push.speed);
    own.setPlayerPosition(push.position);
    // Each entry to a team instance floor starts its monsters again from index 0.
    if (tables().map.isTeamInstanceFloorMap(push.mapId)) TeamManager::sharedManager().nextMonsterIndex = 0;
    post(note::ENTER_MAINSCENE);

    // Comes after the position is set, so that the walk starts from the new place.
    if (const auto point = pathTarget()) return own.scenePlayer->selfMove(*point);
    own.scenePlayer->halt();  // A walk begun on the old map would carry the player off the new place.
}

void GC_SCENE_PLAYER_LIST_Handler(const ScenePlayerListPush& push) {
    for (const auto& record : push.records) CUserManager::getInstance().addUser(record);
    // A list sent in three parts posts one note, with the third.
    if (push.last) post(note::SCENEPLAYER_CHANGED);
}

void GC_SCENE_PLAYER_ENTER_Handler(const ScenePlayerEnterPush& push) {
    CUserManager::getInstance().addUser(push.record);
    post(note::SCENEPLAYER_CHANGED);
}

void GC_SCENE_PLAYER_LEAVE_Handler(const ScenePlayerLeavePush& push) {
    CUserManager::getInstance().prepareDeleteUser(push.userCode);
    post(note::SCENEPLAYER_CHANGED);
}

// Moves and state changes go straight to the manager and post no note here.
void GC_SCENE_PLAYER_MOVE_Handler(const ScenePlayerMovePush& push) {
    CUserManager::getInstance().playerMove(push.userCode, push.speed, push.target);
}

void GC_SCENE_PLAYER_STATE_UPDATE_Handler(const ScenePlayerStateUpdatePush& push) {
    CUserManager::getInstance().updatePlayerState(push.userCode, push.state, push.levelUp);
}

// NPCs are added as bosses, but share the note used for players.
void GC_SCENE_NPC_LIST_Handler(const SceneNpcListPush& push) {
    for (const auto& record : push.records) CUserManager::getInstance().addBoss(record);
    if (push.last) post(note::SCENEPLAYER_CHANGED);
}

void GC_SCENE_NPC_ENTER_Handler(const SceneNpcEnterPush& push) {
    CUserManager::getInstance().addBoss(push.record);
    post(note::SCENEPLAYER_CHANGED);
}

// These two tell of nothing that the client shows.
void GC_SCENE_PLAYER_TRANSPORT_Handler(const ScenePlayerTransportPush&) {}
// Both still have rows below, so their messages are decoded, and one cut short is counted as
// dropped.
void GC_SCENE_NPC_STATE_UPDATE_Handler(const SceneNpcStateUpdatePush&) {}

}  // namespace

// A handler without a row here would never be called.
HandlerTable sceneHandlers() {
    return {
        on<GC_SEND_USER_SCENE_INFO_Handler>("MS_GC_SEND_USER_SCENE_INFO"),
        on<GC_SCENE_PLAYER_LIST_Handler>("MS_GC_SCENE_PLAYER_LIST"),
        on<GC_SCENE_PLAYER_ENTER_Handler>("MS_GC_SCENE_PLAYER_ENTER"),
        on<GC_SCENE_PLAYER_LEAVE_Handler>("MS_GC_SCENE_PLAYER_LEAVE"),
        on<GC_SCENE_PLAYER_MOVE_Handler>("MS_GC_SCENE_PLAYER_MOVE"),
        on<GC_SCENE_PLAYER_STATE_UPDATE_Handler>("MS_GC_SCENE_PLAYER_STATE_UPDATE"),
        on<GC_SCENE_PLAYER_TRANSPORT_Handler>("MS_GC_SCENE_PLAYER_TRANSPORT"),
        on<GC_SCENE_NPC_LIST_Handler>("MS_GC_SCENE_NPC_LIST"),
        on<GC_SCENE_NPC_ENTER_Handler>("MS_GC_SCENE_NPC_ENTER"),
        on<GC_SCENE_NPC_STATE_UPDATE_Handler>("MS_GC_SCENE_NPC_STATE_UPDATE"),
    };
}

}  // namespace qiv
