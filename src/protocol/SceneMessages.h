/*
 * Lays out the packets that put players and NPCs on a map and keep them up to date. One record
 * describes a player and one an NPC, and the list and enter messages share them, so a change to a
 * record moves the bytes of both. The client sends its own movement as a bare target or position,
 * while the move, leave and state pushes also carry the user code of the player they concern. Each
 * `fields` list both decodes and encodes, so its order is the wire order.
 */
#pragma once

#include "protocol/Message.h"

// The messages about the map and who is on it.
namespace qiv {

struct Protocol_ScenePlayerInfo {
    std::int64_t userCode = 0;
    std::string nickname{};
    std::int32_t heroId = 0;
    std::uint8_t level = 0;
    std::string guildName{};
    std::uint8_t group = 0;
    ScenePlayerState state{};
    std::int32_t speed = 0;  ///< Map units a second.
    CPoint position{};

    // A record takes 90 bytes with its gaps: the level is byte 37, the state byte 65, the speed
    // starts at 78 and the position at 82. Both names are read to 20 of their 22 bytes, because
    // the writer can send no more text than that back.
    void fields(auto& wire) {
        wire(userCode, field::cutName(nickname), heroId, field::unused(3), level, field::cutName(guildName),
             field::unused(4), group, state, field::unused(12), speed, position);
    }
};

struct Protocol_SceneNPCInfo {
    std::int64_t npcCode = 0;  ///< Its low 16 bits are the boss id.
    CPoint position{};

    void fields(auto& wire) { wire(npcCode, field::unused(1), position); }
};

struct UserSceneInfoPush {
    static constexpr MessageId kId = MessageId::UserSceneInfo;
    std::int32_t mapId = 0;
    CPoint position{};
    std::int32_t speed = 0;

    void fields(auto& wire) { wire(mapId, position, speed); }
};

using ScenePlayerListPush = ListMessage<MessageId::ScenePlayerList, Protocol_ScenePlayerInfo>;

using ScenePlayerEnterPush = RecordMessage<MessageId::ScenePlayerEnter, Protocol_ScenePlayerInfo>;

struct ScenePlayerLeavePush {
    static constexpr MessageId kId = MessageId::ScenePlayerLeave;
    std::int64_t userCode = 0;

    // The leading byte is skipped unread, so the code starts at byte 1.
    void fields(auto& wire) { wire(field::unused(1), userCode); }
};

struct ScenePlayerMoveRequest {
    static constexpr MessageId kId = MessageId::ScenePlayerMove;
    CPoint target{};

    void fields(auto& wire) { wire(target); }
};

struct ScenePlayerMovePush {
    static constexpr MessageId kId = MessageId::ScenePlayerMove;
    std::int64_t userCode = 0;
    CPoint target{};
    std::int32_t speed = 0;

    void fields(auto& wire) { wire(field::unused(1), userCode, target, speed); }
};

struct ScenePlayerArriveRequest {
    static constexpr MessageId kId = MessageId::ScenePlayerArrive;
    CPoint position{};

    void fields(auto& wire) { wire(position); }
};

struct ScenePlayerClickRequest {
    static constexpr MessageId kId = MessageId::ScenePlayerClick;
    std::int32_t targetId = 0;  ///< A hot spot, or a map chosen on the world map.

    void fields(auto& wire) { wire(targetId); }
};

struct ScenePlayerRestRequest {
    static constexpr MessageId kId = MessageId::ScenePlayerRest;
    bool seated = false;

    void fields(auto& wire) { wire(seated); }
};

struct ScenePlayerStateUpdatePush {
    static constexpr MessageId kId = MessageId::ScenePlayerStateUpdate;
    std::int64_t userCode = 0;
    ScenePlayerState state{};
    bool levelUp = false;

    // `levelUp` is byte 13, behind the 8-byte code, the state and four skipped bytes. The last
    // byte may be missing, since a gap at the end does not fail the read.
    void fields(auto& wire) { wire(userCode, state, field::unused(4), levelUp, field::unused(1)); }
};

using ScenePlayerTransportPush = EmptyMessage<MessageId::ScenePlayerTransport>;

using SceneNpcListPush = ListMessage<MessageId::SceneNpcList, Protocol_SceneNPCInfo>;

using SceneNpcEnterPush = RecordMessage<MessageId::SceneNpcEnter, Protocol_SceneNPCInfo>;

using SceneNpcStateUpdatePush = EmptyMessage<MessageId::SceneNpcStateUpdate>;

struct ScenePlayerClickNpcRequest {
    static constexpr MessageId kId = MessageId::ScenePlayerClickNpc;
    std::int64_t npcCode = 0;

    void fields(auto& wire) { wire(npcCode); }
};

}  // namespace qiv
