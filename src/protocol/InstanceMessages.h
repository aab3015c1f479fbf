/*
 * Covers instances and their floors: their state, fights, rewards and elite resets. A fight is
 * reported under two ids: InstanceFightReply has a result for the request, while scores, stars,
 * experience and items come in InstanceFightResultPush. Replies repeat the instanceId, and the
 * floor where the request had one, so they can be matched to what was asked.
 */
#pragma once

#include "protocol/Message.h"

// The messages about instances and their floors.
namespace qiv {

// Each record names its own floor, so look a floor up by that number and not by its index in the
// list.
struct Protocol_InstanceFloor {
    std::uint8_t floor = 0;
    std::uint8_t stars = 0;
    bool fought = false;  ///< An elite floor that is used up for today.

    void fields(auto& wire) { wire(floor, stars, fought); }
};

struct Protocol_HeroExp {
    std::int32_t heroId = 0;
    std::int32_t exp = 0;

    void fields(auto& wire) { wire(heroId, exp); }
};

struct InstanceInfoRequest {
    static constexpr MessageId kId = MessageId::InstanceInfo;
    std::int32_t instanceId = 0;

    void fields(auto& wire) { wire(instanceId); }
};

struct InstanceInfoReply {
    static constexpr MessageId kId = MessageId::InstanceInfo;
    std::int32_t instanceId = 0;
    std::uint8_t openFloorCount = 0;
    std::uint8_t stars = 0;             ///< 0 without a rating.
    // The sense is inverted: 0, also the default, means that the reward can be taken. Any other
    // value, 2 as well as 1, means that it cannot.
    std::uint8_t ratingRewardFlag = 0;  ///< Not 0 when the rating reward cannot be taken.
    std::uint8_t eliteResetsUsed = 0;

    void fields(auto& wire) { wire(instanceId, openFloorCount, stars, ratingRewardFlag, eliteResetsUsed); }
};

struct InstanceFloorInfoPush {
    static constexpr MessageId kId = MessageId::InstanceFloorInfo;
    std::int32_t instanceId = 0;
    std::vector<Protocol_InstanceFloor> floors{};

    void fields(auto& wire) { wire(instanceId, field::counted(floors)); }
};

struct InstanceFightRequest {
    static constexpr MessageId kId = MessageId::InstanceFight;
    std::int32_t instanceId = 0;
    std::uint8_t floor = 0;
    bool automatic = false;
    bool flag = false;

    void fields(auto& wire) { wire(instanceId, floor, automatic, flag); }
};

struct InstanceFightReply {
    static constexpr MessageId kId = MessageId::InstanceFight;
    std::int32_t instanceId = 0;
    std::uint8_t floor = 0;
    std::uint8_t result = 0;

    void fields(auto& wire) { wire(instanceId, floor, result); }
};

struct InstanceFightResultPush {
    static constexpr MessageId kId = MessageId::InstanceFightResult;
    // Comes first here, ahead of instanceId, while in InstanceFightRequest it follows the floor.
    bool automatic = false;
    std::int32_t instanceId = 0;
    std::uint8_t floor = 0;
    std::uint8_t defenceScore = 0;
    std::uint8_t attackScore = 0;
    std::uint8_t stars = 0;
    std::vector<Protocol_HeroExp> heroes{};
    std::vector<Protocol_ItemCount> items{};

    void fields(auto& wire) {
        // The lists go through `field::slots` with fixed numbers, not through `field::counted` as
        // the floors do. Both ends must use the same 9 and 10.
        wire(automatic, instanceId, floor, defenceScore, attackScore, stars, field::slots(heroes, 9),
             field::slots(items, 10));
    }
};

struct InstanceAutoFlushRequest {
    static constexpr MessageId kId = MessageId::InstanceAutoFlush;
    std::int32_t instanceId = 0;
    std::uint8_t floor = 0;
    // A count above 255 fits, as this has 32 bits; the floor beside it has 8.
    std::int32_t count = 0;
    bool flag = false;

    void fields(auto& wire) { wire(instanceId, floor, count, flag); }
};

struct InstanceAutoFlushReply {
    static constexpr MessageId kId = MessageId::InstanceAutoFlush;
    std::int32_t instanceId = 0;
    std::uint8_t floor = 0;
    std::uint8_t result = 0;

    void fields(auto& wire) { wire(instanceId, floor, result); }
};

struct InstanceRewardRequest {
    static constexpr MessageId kId = MessageId::InstanceReward;
    std::int32_t instanceId = 0;

    void fields(auto& wire) { wire(instanceId); }
};

// The result comes last, behind the id. ResultMessage would take the first byte of instanceId for
// the result, so it cannot replace this type or InstanceResetEliteReply.
struct InstanceRewardReply {
    static constexpr MessageId kId = MessageId::InstanceReward;
    std::int32_t instanceId = 0;
    std::uint8_t result = 0;

    void fields(auto& wire) { wire(instanceId, result); }
};

struct InstanceResetEliteRequest {
    static constexpr MessageId kId = MessageId::InstanceResetElite;
    std::int32_t instanceId = 0;

    void fields(auto& wire) { wire(instanceId); }
};

struct InstanceResetEliteReply {
    static constexpr MessageId kId = MessageId::InstanceResetElite;
    std::int32_t instanceId = 0;
    std::uint8_t result = 0;

    void fields(auto& wire) { wire(instanceId, result); }
};

}  // namespace qiv
