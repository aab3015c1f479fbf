#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "configs/BaseAttribs.h"
#include "engine/Ref.h"
#include "protocol/Types.h"

namespace qiv {

class Texture;

/// One hero of the player, or of another player who is being looked at.
struct CUserHero {
    static constexpr int kNotPlaced = -1;
    static constexpr int kEquipmentSlotCount = 7;
    static constexpr int kSpiritSlotCount = 8;
    /// The first attributes, which practice and seals raise.
    static constexpr int kBaseAttribCount = 3;
    static constexpr int kSealPointCount = 7;

    /// Takes the attributes of level 1 from the table; false when that has no row.
    bool init(int id);
    void clear() { *this = {}; }
    void onDismiss();

    bool isRecruited() const { return recruitState == RecruitState::Recruited; }
    bool isPlaced() const { return position >= 0; }

    // A slot that does not exist reads 0 and is never written. Removing needs the code that the slot holds.
    std::int64_t getEquipment(int slot) const;
    bool setEquipment(int slot, std::int64_t code);
    bool removeEquipment(int slot, std::int64_t code);
    std::int64_t getSpirit(int slot) const;
    bool setSpirit(int slot, std::int64_t code);
    bool removeSpirit(int slot, std::int64_t code);

    /// A change has the player's total worked out again.
    void setFightLevel(int value);
    int getSpritFightLevel() const;
    int getOtherSpritFightLevel() const;

    /// The main hero goes by its player's name.
    std::string getName_UTF8() const;
    std::string getOtherName_UTF8() const;
    std::string getIconName() const;
    std::string getTalkIconName() const;
    Ref<Texture> getIcon() const;
    Ref<Texture> getTalkIcon() const;
    /// The text of the hero's tooltip; empty when the tables lack the hero or its skill.
    std::string getBaseTips() const;

    bool isMain = false;  ///< The player's own character.
    int heroId = 0;
    RecruitState recruitState = RecruitState::Recruitable;
    int level = 1;
    int exp = 0;  ///< Within the level.
    int spellId = 0;
    std::int16_t extraValue = 0;
    int position = kNotPlaced;  ///< In the formation.
    BaseAttribs attribs;
    std::array<int, kBaseAttribCount> practiceValues{};
    std::array<std::array<std::uint8_t, kSealPointCount>, kBaseAttribCount> sealCounts{};
    std::array<std::int64_t, kEquipmentSlotCount> equipment{};  ///< Item codes; 0 for an empty slot.
    std::array<std::int64_t, kSpiritSlotCount> spirits{};
    int fightLevel = 0;
};

}  // namespace qiv
