/*
 * Moves teams, their members and their instance fights between client and server. A team is one
 * fixed-size record with three places, used by the team list and by the update push alike.
 * Progress in the instances is sent for one user at a time, and the fight reply brings the
 * rewards. Several request and reply pairs are aliases for the same shape, told apart only by
 * direction.
 */
#pragma once

#include "protocol/Message.h"

// The messages about teams and their instances.
namespace qiv {

// Takes 37 bytes whether the place is filled or not, so the places behind an empty one keep their
// offsets.
struct Protocol_TeamMember {
    std::int64_t userCode = 0;  ///< 0 when the place is empty.
    std::string nickname{};
    std::int32_t heroId = 0;
    std::uint8_t level = 0;
    std::uint8_t vipLevel = 0;
    std::uint8_t extraValue = 0;

    void fields(auto& wire) { wire(userCode, field::name(nickname), heroId, level, vipLevel, extraValue); }
};

struct Protocol_TeamInfo {
    std::int32_t teamId = 0;
    std::string name{};
    bool locked = false;
    std::uint8_t leaderIndex = 0;
    std::array<Protocol_TeamMember, 3> members{};

    // The size is 4 + 22 + 1 + 1 + 3 * 37 = 139 bytes. The gap of 135 in `TeamUpdatePush` is this
    // sum without the id, so adding or resizing a field here means changing that number too.
    void fields(auto& wire) { wire(teamId, field::name(name), locked, leaderIndex, members); }
};

struct Protocol_TeamHero {
    std::uint8_t slot = 0;
    std::int64_t ownerCode = 0;
    std::string ownerName{};
    std::int32_t heroId = 0;
    std::uint8_t level = 0;
    std::int32_t fightLevel = 0;

    void fields(auto& wire) { wire(slot, ownerCode, field::name(ownerName), heroId, level, fightLevel); }
};

struct Protocol_TeamInstanceState {
    std::int32_t instanceId = 0;
    // Floors 1 and 3 together give 2 + 8 = 10.
    std::int32_t finishedFloors = 0;  ///< Bit f stands for floor f.

    void fields(auto& wire) { wire(instanceId, finishedFloors); }
};

struct Protocol_TeamReward {
    std::string nickname{};
    std::int32_t itemId = 0;
    std::int32_t count = 0;

    void fields(auto& wire) { wire(field::name(nickname), itemId, count); }
};

struct SceneTeamLeaveRequest {
    static constexpr MessageId kId = MessageId::SceneTeamLeave;
    std::int64_t userCode = 0;  ///< The member to kick, or 0 to leave.

    void fields(auto& wire) { wire(userCode); }
};

struct SceneTeamChangeLeaderRequest {
    static constexpr MessageId kId = MessageId::SceneTeamChangeLeader;
    std::int64_t userCode = 0;

    void fields(auto& wire) { wire(userCode); }
};

using SceneTeamFightEndRequest = EmptyMessage<MessageId::SceneTeamFightEnd>;
using SceneTeamFightEndReply = EmptyMessage<MessageId::SceneTeamFightEnd>;

struct TeamChangeHeroRequest {
    static constexpr MessageId kId = MessageId::TeamHero;
    std::int32_t heroId = 0;

    void fields(auto& wire) { wire(heroId); }
};

using TeamHeroUpdateReply = CountedMessage<MessageId::TeamHero, Protocol_TeamHero>;

// The reply is an alias of this type, so a field added here changes both directions.
struct TeamSwapPosRequest {
    static constexpr MessageId kId = MessageId::TeamSwapPos;
    std::uint8_t first = 0;
    std::uint8_t second = 0;

    void fields(auto& wire) { wire(first, second); }
};

using TeamSwapPosReply = TeamSwapPosRequest;

struct TeamInstanceCountInfoPush {
    static constexpr MessageId kId = MessageId::TeamInstanceCountInfo;
    std::int32_t freeResetsLeft = 0;
    std::int32_t paidResetsUsed = 0;

    void fields(auto& wire) { wire(freeResetsLeft, paidResetsUsed); }
};

struct TeamInstanceStateUpdatePush {
    static constexpr MessageId kId = MessageId::TeamInstanceStateUpdate;
    std::int64_t userCode = 0;
    std::vector<Protocol_TeamInstanceState> records{};

    // The count is one byte: the writer sends the first 255 records and drops the rest without an
    // error. Three records make 8 + 1 + 3 * 8 = 33 bytes.
    void fields(auto& wire) { wire(userCode, field::counted(records)); }
};

struct TeamInstanceResetRequest {
    static constexpr MessageId kId = MessageId::TeamInstanceReset;
    std::int32_t instanceId = 0;
    std::uint8_t floor = 0;

    void fields(auto& wire) { wire(instanceId, floor); }
};

using TeamInstanceResetReply = ResultMessage<MessageId::TeamInstanceReset>;

using TeamInstanceFightRequest = EmptyMessage<MessageId::TeamInstanceFight>;

struct TeamInstanceFightReply {
    static constexpr MessageId kId = MessageId::TeamInstanceFight;
    std::uint8_t monsterNumber = 0;
    bool won = false;
    std::uint8_t flag = 0;
    std::vector<Protocol_TeamReward> rewards{};

    // Five bytes are skipped, the next three fields are bytes 5 to 7, and the count is byte 8. A
    // reward takes 30 bytes, so two of them make a message of 69. When fewer rewards arrive than
    // the count says, the read fails and the last entry is left incomplete, so check `ok()` before
    // using the list.
    void fields(auto& wire) { wire(field::unused(5), monsterNumber, won, flag, field::counted(rewards)); }
};

using TeamListRequest = EmptyMessage<MessageId::TeamList>;
using TeamListReply = ListMessage<MessageId::TeamList, Protocol_TeamInfo>;

struct TeamUpdatePush {
    static constexpr MessageId kId = MessageId::TeamUpdate;
    bool removed = false;
    Protocol_TeamInfo team{};  ///< Of a removed team only the id travels.

    void fields(auto& wire) {
        // The flag needs a call of its own ahead of the branch, because a reader knows its value
        // only after this line.
        wire(removed);
        if (removed) {
            // Pads this form to the 140 bytes of the other one. A reader leaves the team at its
            // defaults apart from the id, and accepts a message that ends after 5 bytes.
            wire(team.teamId, field::unused(135));
        } else {
            wire(team);
        }
    }
};

struct CreateTeamRequest {
    static constexpr MessageId kId = MessageId::CreateTeam;
    std::string name{};
    std::string password{};

    // Each field carries at most 20 bytes of text. The password uses the same shape in
    // `JoinTeamRequest`, so an over-long one is cut alike in both.
    void fields(auto& wire) { wire(field::name(name), field::name(password)); }
};

using CreateTeamReply = ResultMessage<MessageId::CreateTeam>;

struct JoinTeamRequest {
    static constexpr MessageId kId = MessageId::JoinTeam;
    std::int32_t teamId = 0;
    std::string password{};

    void fields(auto& wire) { wire(teamId, field::name(password)); }
};

using JoinTeamReply = ResultMessage<MessageId::JoinTeam>;

using FastJoinTeamRequest = EmptyMessage<MessageId::FastJoinTeam>;
using FastJoinTeamReply = ResultMessage<MessageId::FastJoinTeam>;

}  // namespace qiv
