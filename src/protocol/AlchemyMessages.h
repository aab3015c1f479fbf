/*
 * Describes the wire layout of the alchemy messages, where the state of a player's stoves arrives
 * apart from the counters. AlchemyStateReply holds the counters and AlchemyStoveStatePush the
 * stoves, each under its own id, so a full picture needs both. The replies to single actions then
 * carry just the values that changed, to be merged into that state. A new value has to be added to
 * the member list and to fields(), at the place where the server puts it.
 */
#pragma once

#include "protocol/Message.h"

// The messages about alchemy.
namespace qiv {

struct Protocol_Stove {
    std::uint8_t level = 0;     ///< 0 until it is opened.
    std::uint8_t pillType = 0;  ///< 0 idle, 1 coin pill, 2 experience pill.
    std::uint8_t pillQuality = 0;
    std::int32_t heroId = 0;
    std::uint8_t pillExtra = 0;
    std::int32_t pillSeconds = 0;
    std::int32_t protectSeconds = 0;
    std::int32_t firewoodCdSeconds = 0;
    std::uint8_t stealCount = 0;

    // This order is the layout of one stove, and the values add up to 21 bytes. The struct in
    // memory may be larger through alignment, so it cannot be copied as a block in place of this
    // list.
    void fields(auto& wire) {
        wire(level, pillType, pillQuality, heroId, pillExtra, pillSeconds, protectSeconds, firewoodCdSeconds,
             stealCount);
    }
};

struct AlchemyStateRequest {
    static constexpr MessageId kId = MessageId::AlchemyState;
    std::int64_t ownerCode = 0;

    void fields(auto& wire) { wire(ownerCode); }
};

struct AlchemyStateReply {
    static constexpr MessageId kId = MessageId::AlchemyState;
    // Idle is pill type 0 and has no entry here, so the index is pillType - 1: coin pills use
    // entry 0 and experience pills entry 1. Rule out type 0 before indexing.
    std::array<std::uint8_t, 2> pillQuality{};  ///< Of pill types 1 and 2.
    std::int32_t refreshCount = 0;
    std::uint8_t stealsLeft = 0;
    std::uint8_t addWoodLeft = 0;
    std::uint8_t fireCount = 0;
    std::int32_t fireRefillSeconds = 0;
    std::int32_t fireBought = 0;

    void fields(auto& wire) {
        wire(pillQuality, refreshCount, stealsLeft, addWoodLeft, fireCount, fireRefillSeconds, fireBought);
    }
};

// The ownerCode tells whose stoves these are, as the state of another player can be asked for too.
// Compare it before overwriting the stoves on display. All nine stoves are present, and one that
// has not been opened shows level 0.
struct AlchemyStoveStatePush {
    static constexpr MessageId kId = MessageId::AlchemyStoveState;
    std::int64_t ownerCode = 0;
    std::array<Protocol_Stove, 9> stoves{};

    void fields(auto& wire) { wire(ownerCode, stoves); }
};

using AlchemyStoveUpgradeRequest = EmptyMessage<MessageId::AlchemyStoveUpgrade>;

// The request is empty and names no stove, so it is this reply that tells which one was upgraded.
struct AlchemyStoveUpgradeReply {
    static constexpr MessageId kId = MessageId::AlchemyStoveUpgrade;
    std::uint8_t result = 0;
    std::uint8_t stove = 0;

    void fields(auto& wire) { wire(result, stove); }
};

struct AlchemyRefreshRequest {
    static constexpr MessageId kId = MessageId::AlchemyRefresh;
    std::uint8_t pillType = 0;
    bool toTop = false;

    void fields(auto& wire) { wire(pillType, toTop); }
};

// The pill type is repeated because each of the two types has its own quality: the new pillQuality
// belongs to entry pillType - 1 of the array in AlchemyStateReply.
struct AlchemyRefreshReply {
    static constexpr MessageId kId = MessageId::AlchemyRefresh;
    std::uint8_t result = 0;
    std::uint8_t pillType = 0;
    std::uint8_t pillQuality = 0;
    std::int32_t refreshCount = 0;

    void fields(auto& wire) { wire(result, pillType, pillQuality, refreshCount); }
};

struct AlchemyBeginRequest {
    static constexpr MessageId kId = MessageId::AlchemyBegin;
    std::uint8_t stove = 0;
    std::uint8_t pillType = 0;
    std::int32_t heroId = 0;

    void fields(auto& wire) { wire(stove, pillType, heroId); }
};

struct AlchemyBeginReply {
    static constexpr MessageId kId = MessageId::AlchemyBegin;
    std::uint8_t result = 0;
    std::uint8_t stove = 0;
    std::uint8_t pillType = 0;
    std::uint8_t pillQuality = 0;
    std::int32_t pillSeconds = 0;
    std::int32_t heroId = 0;
    std::uint8_t pillExtra = 0;

    // The order differs from that of Protocol_Stove: here pillSeconds comes before heroId, there
    // it comes after pillExtra. The two lists therefore cannot be shared, although the values end
    // up in the same stove.
    void fields(auto& wire) { wire(result, stove, pillType, pillQuality, pillSeconds, heroId, pillExtra); }
};

struct AlchemyFlushRequest {
    static constexpr MessageId kId = MessageId::AlchemyFlush;
    std::uint8_t stove = 0;

    void fields(auto& wire) { wire(stove); }
};

struct AlchemyFlushReply {
    static constexpr MessageId kId = MessageId::AlchemyFlush;
    std::uint8_t result = 0;
    std::uint8_t stove = 0;

    void fields(auto& wire) { wire(result, stove); }
};

struct AlchemyReapRequest {
    static constexpr MessageId kId = MessageId::AlchemyReap;
    std::uint8_t stove = 0;

    void fields(auto& wire) { wire(stove); }
};

// heroId is repeated next to the amount, so the gain can be credited without looking at the stove,
// whose state may have been replaced by then.
struct AlchemyReapReply {
    static constexpr MessageId kId = MessageId::AlchemyReap;
    std::uint8_t result = 0;
    std::uint8_t stove = 0;
    std::uint8_t pillType = 0;
    std::int32_t heroId = 0;
    std::int32_t amount = 0;

    void fields(auto& wire) { wire(result, stove, pillType, heroId, amount); }
};

using AlchemyFireBuyRequest = EmptyMessage<MessageId::AlchemyFireBuy>;

struct AlchemyFireBuyReply {
    static constexpr MessageId kId = MessageId::AlchemyFireBuy;
    std::uint8_t result = 0;
    std::uint8_t fireCount = 0;
    std::int32_t fireBought = 0;

    void fields(auto& wire) { wire(result, fireCount, fireBought); }
};

struct AlchemyStealRequest {
    static constexpr MessageId kId = MessageId::AlchemySteal;
    std::int64_t ownerCode = 0;
    std::uint8_t stove = 0;

    void fields(auto& wire) { wire(ownerCode, stove); }
};

// The reply gives the stove but not its owner, unlike the request. The caller has to know whose
// stoves it was asking about, and must not apply stealCount and protectSeconds to another
// player's.
struct AlchemyStealReply {
    static constexpr MessageId kId = MessageId::AlchemySteal;
    std::uint8_t result = 0;
    std::uint8_t stove = 0;
    std::uint8_t pillType = 0;
    std::int32_t amount = 0;
    std::uint8_t stealCount = 0;
    std::uint8_t stealsLeft = 0;
    std::int32_t protectSeconds = 0;

    void fields(auto& wire) { wire(result, stove, pillType, amount, stealCount, stealsLeft, protectSeconds); }
};

struct AlchemyAddWoodRequest {
    static constexpr MessageId kId = MessageId::AlchemyAddWood;
    std::int64_t ownerCode = 0;
    std::uint8_t stove = 0;

    void fields(auto& wire) { wire(ownerCode, stove); }
};

struct AlchemyAddWoodReply {
    static constexpr MessageId kId = MessageId::AlchemyAddWood;
    std::uint8_t result = 0;
    std::uint8_t stove = 0;
    std::uint8_t addWoodLeft = 0;
    std::int32_t firewoodCdSeconds = 0;
    std::int32_t amount = 0;

    // As with stealing, the owner is not repeated. Here amount stands last, behind the cooldown,
    // while in AlchemyStealReply it comes directly after the pill type.
    void fields(auto& wire) { wire(result, stove, addWoodLeft, firewoodCdSeconds, amount); }
};

}  // namespace qiv
