/*
 * Lays out the escort traffic between client and server: entering, refreshing, inviting a guard,
 * starting, speeding up and robbing. `encode` and `decode` both go through a record's `fields`, so
 * the order of the arguments there is the byte order in either direction. `decode` checks the id
 * and that enough bytes are there, so two swapped fields of the same width would still decode,
 * with wrong values. A request and its reply share an id, and the direction of a frame decides
 * which type reads it.
 */
#pragma once

#include "protocol/Message.h"

// The messages about escorts.
namespace qiv {

// `encodeBatches` measures a default-constructed record and counts on the others being as long, to
// keep a batch within `kWireMessageLimit`. A field whose length varied with its value would upset
// that sum.
struct Protocol_EscortPlayerInfo {
    std::int64_t userCode = 0;
    std::string nickname{};
    std::uint8_t level = 0;
    std::string guardName{};
    std::uint8_t escortType = 0;
    std::int32_t secondsLeft = 0;
    std::uint8_t robbedCount = 0;

    void fields(auto& wire) {
        // The unused byte closes the record. In a list it keeps the next userCode in place:
        // without it the second record would be read one byte off, the third two.
        wire(userCode, field::name(nickname), level, field::name(guardName), escortType, secondsLeft, robbedCount,
             field::unused(1));
    }
};

struct Protocol_EscortGuard {
    std::string nickname{};
    std::uint8_t value = 0;

    void fields(auto& wire) { wire(field::cutName(nickname), value); }
};

struct EscortEnterRequest {
    static constexpr MessageId kId = MessageId::EscortEnter;
    bool entering = false;

    void fields(auto& wire) { wire(entering); }
};

// The values are handed over one by one, so padding between the 8-bit and 32-bit members of the
// struct plays no part on the wire.
struct EscortEnterReply {
    static constexpr MessageId kId = MessageId::EscortEnter;
    std::int32_t escortSeconds = 0;
    std::uint8_t escortsLeft = 0;
    std::int32_t refreshCount = 0;
    std::int32_t robCdSeconds = 0;
    std::uint8_t robberiesLeft = 0;
    std::uint8_t guardsLeft = 0;
    std::uint8_t escortType = 0;
    std::int32_t addedPower = 0;
    std::string guardName{};

    void fields(auto& wire) {
        wire(escortSeconds, escortsLeft, refreshCount, robCdSeconds, robberiesLeft, guardsLeft, escortType, addedPower,
             field::cutName(guardName));
    }
};

using EscortPlayerListPush = ListMessage<MessageId::EscortPlayerList, Protocol_EscortPlayerInfo>;

struct EscortRefreshRequest {
    static constexpr MessageId kId = MessageId::EscortRefresh;
    bool toBest = false;

    void fields(auto& wire) { wire(toBest); }
};

struct EscortRefreshReply {
    static constexpr MessageId kId = MessageId::EscortRefresh;
    std::uint8_t result = 0;
    std::uint8_t escortType = 0;

    void fields(auto& wire) { wire(result, escortType); }
};

using EscortAddFightLevelRequest = EmptyMessage<MessageId::EscortAddFightLevel>;

struct EscortAddFightLevelReply {
    static constexpr MessageId kId = MessageId::EscortAddFightLevel;
    std::uint8_t result = 0;
    std::int32_t addedPower = 0;

    void fields(auto& wire) { wire(result, addedPower); }
};

using EscortGuardListRequest = EmptyMessage<MessageId::EscortGuardList>;
using EscortGuardListReply = ListMessage<MessageId::EscortGuardList, Protocol_EscortGuard>;

struct EscortInviteGuardRequest {
    static constexpr MessageId kId = MessageId::EscortInviteGuard;
    bool flag = false;
    std::string nickname{};

    void fields(auto& wire) { wire(flag, field::name(nickname)); }
};

struct EscortInviteGuardReply {
    static constexpr MessageId kId = MessageId::EscortInviteGuard;
    std::uint8_t result = 0;
    std::string guardName{};

    void fields(auto& wire) { wire(result, field::cutName(guardName)); }
};

struct EscortInviteNotifyPush {
    static constexpr MessageId kId = MessageId::EscortInviteNotify;
    std::string inviterName{};
    // The default of 0 already shows the invitation, so the flag must be set to something else to
    // hold it back.
    std::uint8_t flag = 0;  ///< 0 shows the invitation.

    void fields(auto& wire) { wire(field::name(inviterName), flag); }
};

struct EscortReplyInviteRequest {
    static constexpr MessageId kId = MessageId::EscortReplyInvite;
    // This name is what ties the answer to an EscortInviteNotifyPush, as neither message has an
    // invitation id. Send it back as it came, still in GB18030.
    std::string inviterName{};
    bool accept = false;

    void fields(auto& wire) { wire(field::name(inviterName), accept); }
};

struct EscortReplyInviteReply {
    static constexpr MessageId kId = MessageId::EscortReplyInvite;
    std::uint8_t result = 0;
    std::string inviterName{};

    void fields(auto& wire) { wire(result, field::name(inviterName)); }
};

using EscortStartRequest = EmptyMessage<MessageId::EscortStart>;

struct EscortStartReply {
    static constexpr MessageId kId = MessageId::EscortStart;
    std::uint8_t result = 0;
    std::int32_t escortSeconds = 0;
    std::uint8_t escortType = 0;

    void fields(auto& wire) { wire(result, escortSeconds, escortType); }
};

struct EscortSpeedUpRequest {
    static constexpr MessageId kId = MessageId::EscortSpeedUp;
    bool finish = false;

    void fields(auto& wire) { wire(finish); }
};

struct EscortSpeedUpReply {
    static constexpr MessageId kId = MessageId::EscortSpeedUp;
    std::uint8_t result = 0;

    // The unused byte makes the result the second byte of the body, so a ResultMessage does not
    // fit here. Behind the 8-byte header the result sits at offset 9 of a 10-byte frame.
    void fields(auto& wire) { wire(field::unused(1), result); }
};

// The reply is a ResultMessage without the owner, so a sender that needs to know whose escort the
// result concerns has to remember ownerCode.
struct EscortRobberyRequest {
    static constexpr MessageId kId = MessageId::EscortRobbery;
    std::int64_t ownerCode = 0;

    void fields(auto& wire) { wire(ownerCode); }
};

using EscortRobberyReply = ResultMessage<MessageId::EscortRobbery>;

using EscortRobberyClearCdRequest = EmptyMessage<MessageId::EscortRobberyClearCd>;
using EscortRobberyClearCdReply = ResultMessage<MessageId::EscortRobberyClearCd>;

struct EscortProcessNotifyPush {
    static constexpr MessageId kId = MessageId::EscortProcessNotify;
    std::int64_t ownerCode = 0;
    std::int32_t secondsLeft = 0;
    std::uint8_t robbedCount = 0;

    void fields(auto& wire) { wire(ownerCode, secondsLeft, robbedCount); }
};

}  // namespace qiv
