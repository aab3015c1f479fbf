#pragma once

#include <optional>

#include "protocol/Types.h"
#include "protocol/Wire.h"

// The web server's binary answer to "heroinfo.php": another player's heroes, with what they wear.
namespace qiv {

struct HeroDataHero {
    std::int32_t heroId = 0;
    std::int32_t kind = 0;  ///< 0 for the player's main hero.
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t spellId = 0;
    std::int32_t extraValue = 0;
    std::int32_t fightLevel = 0;
    std::uint32_t place = 0;  ///< The formation position plus one; 0 when not placed.
    std::array<std::int32_t, kHeroAttribCount> attribs{};

    void fields(auto& wire) { wire(heroId, kind, level, exp, spellId, extraValue, fightLevel, place, attribs); }
};

struct HeroDataItem {
    std::int32_t heroId = 0;
    std::uint32_t slot = 0;
    std::int32_t itemId = 0;
    std::int32_t price = 0;
    std::int32_t strengthenLevel = 0;

    void fields(auto& wire) { wire(heroId, slot, itemId, price, strengthenLevel); }
};

struct HeroDataSpirit {
    std::int32_t heroId = 0;
    std::uint32_t slot = 0;
    std::int32_t spiritId = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;

    void fields(auto& wire) { wire(heroId, slot, spiritId, level, exp); }
};

/// An answer may stop before any of its parts, which is then empty. `pack` gives its bytes.
struct HeroData {
    std::vector<HeroDataHero> heroes{};
    std::vector<HeroDataItem> items{};
    std::vector<HeroDataSpirit> spirits{};
    std::string guildName{};    ///< GB18030.
    std::string partnerName{};  ///< GB18030.

    void fields(auto& wire) {
        using Count = std::uint32_t;
        if (wire.follows(sizeof(Count))) wire(field::counted<Count>(heroes));
        if (wire.follows(sizeof(Count))) wire(field::counted<Count>(items));
        if (wire.follows(sizeof(Count))) wire(field::counted<Count>(spirits));
        wire(field::LongText{guildName}, field::LongText{partnerName});
    }
};

/// Gives nothing when a count runs past the end of `body`.
inline std::optional<HeroData> decodeHeroData(WireView body) {
    HeroData data;
    WireReader wire(body);
    wire(data);
    if (!wire.ok()) return std::nullopt;
    return data;
}

}  // namespace qiv
