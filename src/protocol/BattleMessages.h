#pragma once

#include "protocol/Message.h"

// The messages about fights, which the server computes whole.
namespace qiv {

struct Protocol_BattleHero {
    std::uint8_t position = 0;  ///< 0 to 17.
    std::int32_t heroId = 0;    ///< Below 1 when the slot is empty.
    std::uint8_t level = 0;
    std::int32_t hp = 0;
    std::int32_t maxHp = 0;
    std::int32_t morale = 0;
    std::int32_t spellId = 0;
    std::int16_t extraValue = 0;
    std::string name{};  ///< Empty for the name in the hero table.

    void fields(auto& wire) {
        wire(position, heroId, level, hp, maxHp, morale, spellId, extraValue, field::name(name));
    }
};

struct Protocol_BattleSide {
    std::int64_t userCode = 0;
    std::string nickname{};
    std::array<Protocol_BattleHero, kFormationSlotCount> heroes{};

    void fields(auto& wire) { wire(userCode, field::cutName(nickname), heroes); }
};

/// The first action of a round names the actor, its target (`value`) and its skill (`secondValue`);
/// the others tell what that did to the fighter at `position`.
struct Protocol_BattleAction {
    std::uint8_t round = 0;
    std::uint8_t position = 0;
    std::uint8_t kind = 0;  ///< A `RoundType` in the first action of a round, a `RoundActionType` in the others.
    std::int32_t value = 0;
    std::int32_t secondValue = 0;

    void fields(auto& wire) { wire(round, position, kind, value, secondValue); }
};

struct BattlePreparePush {
    static constexpr MessageId kId = MessageId::BattlePrepare;
    std::int64_t battleId = 0;
    FightType fightType{};
    std::array<std::int32_t, 2> background{};  ///< What the fight scene chooses its backdrop by.
    std::array<Protocol_BattleSide, 2> sides{};

    void fields(auto& wire) { wire(battleId, fightType, background, sides); }
};

using BattleActionQueuePush = CountedMessage<MessageId::BattleActionQueue, Protocol_BattleAction>;

struct BattleResultPush {
    static constexpr MessageId kId = MessageId::BattleResult;
    bool firstSideWon = false;

    void fields(auto& wire) { wire(firstSideWon); }
};

struct BattleStatePush {
    static constexpr MessageId kId = MessageId::BattleState;
    std::int32_t deathCdSeconds = 0;

    void fields(auto& wire) { wire(deathCdSeconds); }
};

struct BattleBossFightPush {
    static constexpr MessageId kId = MessageId::BattleBossFight;
    std::int64_t value = 0;
    std::vector<Protocol_ItemCount> rewards{};

    void fields(auto& wire) { wire(value, field::counted(rewards)); }
};

using BattleBossClearCdRequest = EmptyMessage<MessageId::BattleBossClearCd>;
using BattleBossClearCdReply = ResultMessage<MessageId::BattleBossClearCd>;

}  // namespace qiv
