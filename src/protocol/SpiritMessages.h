/*
 * Describes the spirits a player holds and carries the requests to read, move and combine them or
 * to open more cells. A move names its spirit by `code`, the first field of the spirit record. The
 * number of opened cells arrives both in the container push and in the expansion reply.
 */
#pragma once

#include "protocol/Message.h"

// The messages about spirits.
namespace qiv {

// No operation is named 0, yet a default `SpiritOperateRequest` holds 0, so the operation must be
// set before sending.
enum class SpiritOperation : std::uint8_t { SellAll = 1, PickAll = 2, Combine = 3 };

struct Protocol_SpiritInfo {
    std::int64_t code = 0;
    std::int32_t spiritId = 0;
    std::int32_t exp = 0;
    std::uint8_t level = 0;
    SpiritLocation location{};
    std::int32_t heroId = 0;
    std::uint8_t position = 0;
    std::uint8_t tien = 0;  ///< The station reached by the reading that produced it.

    // A record takes 24 bytes. The hero comes before the position here but after it in
    // `SpiritMoveRequest`; mixing the two orders up would still decode, into wrong numbers.
    void fields(auto& wire) { wire(code, spiritId, exp, level, location, heroId, position, tien); }
};

struct SpiritContainerInfoPush {
    static constexpr MessageId kId = MessageId::SpiritContainerInfo;
    std::uint8_t tien = 0;
    std::uint8_t packageOpenCount = 0;

    void fields(auto& wire) { wire(tien, packageOpenCount); }
};

using SpiritInfoUpdatePush = CountedMessage<MessageId::SpiritInfoUpdate, Protocol_SpiritInfo>;

struct SpiritReadRequest {
    static constexpr MessageId kId = MessageId::SpiritRead;
    std::uint8_t station = 0;
    bool direct = false;
    bool all = false;

    void fields(auto& wire) { wire(station, direct, all); }
};

using SpiritReadReply = ResultMessage<MessageId::SpiritRead>;

struct SpiritOperateRequest {
    static constexpr MessageId kId = MessageId::SpiritOperate;
    SpiritOperation operation{};

    void fields(auto& wire) { wire(operation); }
};

struct SpiritMoveRequest {
    static constexpr MessageId kId = MessageId::SpiritMove;
    std::int64_t code = 0;
    // The default is `None`, which sells the spirit, so a move must not leave this unset.
    SpiritLocation location{};
    std::uint8_t position = 0;
    std::int32_t heroId = 0;

    void fields(auto& wire) { wire(code, location, position, heroId); }
};

struct SpiritExpansionRequest {
    static constexpr MessageId kId = MessageId::SpiritExpansion;
    std::uint8_t cellIndex = 0;  ///< The last cell to buy.

    void fields(auto& wire) { wire(cellIndex); }
};

struct SpiritExpansionReply {
    static constexpr MessageId kId = MessageId::SpiritExpansion;
    std::uint8_t result = 0;
    std::uint8_t packageOpenCount = 0;

    void fields(auto& wire) { wire(result, packageOpenCount); }
};

}  // namespace qiv
