/*
 * Carries heroes with their values, the formation, recruiting, practice and seals. Whole heroes
 * use one record, whether in a counted list or as a single update, so both change with its
 * `fields`. Most requests name a hero by heroId, but HeroChannelUpgradeRequest and
 * HeroPracticeSaveRequest carry none.
 */
#pragma once

#include "protocol/Message.h"

// The messages about heroes and their formation.
namespace qiv {

// HeroDataHero has similar values but another layout: there extraValue has 32 bits and fightLevel
// comes before attribs, here extraValue has 16 bits and fightLevel comes last.
struct Protocol_HeroInfo {
    std::int32_t heroId = 0;
    bool companion = false;  ///< False for the player's main hero.
    RecruitState recruitState{};
    std::uint8_t level = 0;
    std::int32_t exp = 0;
    std::int32_t spellId = 0;
    std::int16_t extraValue = 0;
    std::array<std::int32_t, kHeroAttribCount> attribs{};
    std::array<std::int32_t, 3> practiceValues{};
    std::array<std::array<std::uint8_t, 7>, 3> sealCounts{};  ///< By base attribute, then seal point.
    std::int32_t fightLevel = 0;

    void fields(auto& wire) {
        wire(heroId, companion, recruitState, level, exp, spellId, extraValue, attribs, practiceValues, sealCounts,
             fightLevel);
    }
};

struct Protocol_StageSlot {
    std::int32_t heroId = 0;  ///< 0 when empty.

    // The unused byte belongs to each slot, so a slot takes five bytes and slot 2 starts 10 bytes
    // into the array.
    void fields(auto& wire) { wire(heroId, field::unused(1)); }
};

using UserHeroInfoPush = CountedMessage<MessageId::UserHeroInfo, Protocol_HeroInfo>;

/// The ids of heroes that have become known to the player.
using HeroUpdateListPush = CountedMessage<MessageId::HeroUpdateList, std::int32_t>;

using HeroInfoUpdatePush = RecordMessage<MessageId::HeroInfoUpdate, Protocol_HeroInfo>;

struct HeroRecruitRequest {
    static constexpr MessageId kId = MessageId::HeroRecruit;
    std::int32_t heroId = 0;

    void fields(auto& wire) { wire(heroId); }
};

struct HeroRecruitReply {
    static constexpr MessageId kId = MessageId::HeroRecruit;
    std::int32_t heroId = 0;
    std::uint8_t result = 0;  ///< 1 too little prestige, 2 too little copper, 3 no place left.

    void fields(auto& wire) { wire(heroId, result); }
};

struct HeroDismissRequest {
    static constexpr MessageId kId = MessageId::HeroDismiss;
    std::int32_t heroId = 0;

    void fields(auto& wire) { wire(heroId); }
};

struct HeroStageLocationStatePush {
    static constexpr MessageId kId = MessageId::HeroStageLocationState;
    // A slot does not name its position, so the index must be kept, empty slots included.
    std::array<Protocol_StageSlot, kFormationSlotCount> slots{};

    void fields(auto& wire) { wire(slots); }
};

struct HeroSetStageLocationRequest {
    static constexpr MessageId kId = MessageId::HeroSetStageLocation;
    std::int32_t heroId = 0;
    // Signed to hold the -1. The default 0 is a real position. HeroDataHero's place counts one
    // higher: position 4 is place 5, and -1 corresponds to place 0.
    std::int8_t position = 0;  ///< -1 takes the hero out of the formation.

    void fields(auto& wire) { wire(heroId, position); }
};

struct HeroPracticeRequest {
    static constexpr MessageId kId = MessageId::HeroPractice;
    std::int32_t heroId = 0;
    std::uint8_t type = 0;

    void fields(auto& wire) { wire(heroId, type); }
};

// HeroPracticeSaveRequest is all header, so these values do not travel back with it: the server
// has to remember them and the hero they belong to.
struct HeroPracticeReply {
    static constexpr MessageId kId = MessageId::HeroPractice;
    std::uint8_t result = 0;
    std::uint8_t moneyType = 0;  ///< The currency that was lacking.
    std::array<std::int32_t, 3> values{};

    void fields(auto& wire) { wire(result, moneyType, values); }
};

using HeroPracticeSaveRequest = EmptyMessage<MessageId::HeroPracticeSave>;

struct HeroChannelUpgradeRequest {
    static constexpr MessageId kId = MessageId::HeroChannelUpgrade;
    std::uint8_t channelId = 0;

    void fields(auto& wire) { wire(channelId); }
};

struct HeroSealRequest {
    static constexpr MessageId kId = MessageId::HeroSeal;
    // As 0 is also the default, a request that leaves this unset is one to buy.
    std::int64_t itemCode = 0;  ///< 0 to buy the stone.
    std::int32_t buyItemId = 0;
    std::int32_t heroId = 0;

    void fields(auto& wire) { wire(itemCode, buyItemId, heroId); }
};

using HeroSealReply = ResultMessage<MessageId::HeroSeal>;

}  // namespace qiv
