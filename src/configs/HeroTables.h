#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "configs/BaseAttribs.h"
#include "configs/ConfigTable.h"
#include "configs/LevelTable.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

namespace qiv {

struct HERO_INFO {
    int id = 0;
    int prestigeNeed = 0;  ///< To recruit the hero.
    int recruitPrice = 0;
    std::string name;
    std::string epithet;
    int modelId = 0;  ///< The number of the hero's pictures and animations.
    int race = 0;
    int quality = 0;
    int spellId = 0;
    int rank = 0;
    bool ranged = false;  ///< Attacks from its place instead of jumping to the target.
    bool recruitable = false;
    bool gender = false;  ///< True for a man.
};

class HeroConfig final : public KeyedTable<HeroConfig, HERO_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Hero_conf.csv", .leastFields = 13};

    const HERO_INFO* getHeroInfo(int id) const { return find(id); }
    /// The ids of the recruitable heroes in file order, by the prestige that they need.
    const std::map<int, std::vector<int>>& recruitGroups() const { return recruitGroups_; }

private:
    void parseRow(const TableRow& row) override;

    std::map<int, std::vector<int>> recruitGroups_;
};

/// How a hero's attributes grow: each is `perLevel` × level + `base`.
struct HERO_PARAM_INFO {
    BaseAttribs perLevel;
    BaseAttribs base;
};

class HeroParamConfig final : public KeyedTable<HeroParamConfig, HERO_PARAM_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/HeroParam.csv", .leastFields = 21};

    const HERO_PARAM_INFO* getHeroParamInfo(int heroId) const { return find(heroId); }
    /// 0 for an unknown hero or attribute.
    int getHeroParam(int heroId, int level, int attribute) const;
    int getHeroFightlevel(std::span<const int, kAttribCount> values) const;

private:
    void parseRow(const TableRow& row) override;

    std::array<float, kAttribCount> fightCoefficients_{};
};

/// A player's power, as the heads-up display and the boards show it: the fight levels of the recruited heroes that
/// stand in the formation. Game and development server both count it so; `fightLevelOf` gives one hero's fight level.
template <class Heroes, class FightLevelOf>
int formationFightLevel(const Heroes& heroes, FightLevelOf&& fightLevelOf) {
    std::int64_t total = 0;
    for (const auto& [id, hero] : heroes) {
        if (hero.isRecruited() && hero.isPlaced()) total += std::invoke(fightLevelOf, hero);
    }
    return saturate(total);
}

struct LEVEL_INFO {
    int exp = 0;
};

class LevelExpConfig final : public LevelTable<LevelExpConfig, LEVEL_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/LevelExp_conf.csv", .leastFields = 2};

private:
    void parseRow(const TableRow& row) override;
};

class RoleNameConfig final : public Table<RoleNameConfig> {
public:
    static constexpr TableFormat kFormat{.file = "data/role_name.csv", .leastFields = 2, .headerLines = 0};

    /// A family name and a given name of the first or the second kind; empty without family names.
    std::string getRandomName(bool firstKind) const;

private:
    void parseRow(const TableRow& row) override;

    std::vector<std::string> familyNames_;
    std::vector<std::string> firstGivenNames_;
    std::vector<std::string> secondGivenNames_;
};

struct PRACTICE_INFO {
    int id = 0;
    int moneyType = 0;
    int price = 0;
};

class PracticeConfig final : public KeyedTable<PracticeConfig, PRACTICE_INFO> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Practice_conf.csv", .leastFields = 3, .repeats = Repeats::LastWins};

    const PRACTICE_INFO* getPracticeInfo(int type) const { return find(type); }
    /// The most that a hero of this level can gain by practice.
    int getLimit(int level) const;

private:
    void parseRow(const TableRow& row) override;

    std::vector<LimitInfo> limits_;  ///< By ascending level.
};

/// A meridian. Its id is the index of the attribute that it raises.
struct CHANNEL_INFO {
    int id = 0;
    std::string name;
    int openLevel = 0;  ///< Below 1: never opens.
    int attribGain = 0;
    int priceFactor = 0;
};

class ChannelConfig final : public KeyedTable<ChannelConfig, CHANNEL_INFO> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Channel_conf.csv", .leastFields = 5, .repeats = Repeats::LastWins};

    const CHANNEL_INFO* getChannelInfo(int id) const { return find(id); }
    bool isOpen(int id, int level) const;
    /// The id of the first meridian that this rise in level opens; 0 when there is none.
    int hasNewChannelOpen(int oldLevel, int newLevel) const;

private:
    void parseRow(const TableRow& row) override;
};

/// A level of seal. Use k, counted from 0, adds `value` − k × `valueStep`.
struct SEAL_INFO {
    int id = 0;
    int maxUses = 0;
    int value = 0;
    int valueStep = 0;
    int price = 0;

    /// What the seal after `uses` of them adds.
    int gainAfter(int uses) const { return value - valueStep * uses; }
    /// What `uses` of them add together.
    int valueOf(int uses) const;
};

class SealConfig final : public KeyedTable<SealConfig, SEAL_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Seal_conf.csv", .leastFields = 5, .repeats = Repeats::LastWins};

    const SEAL_INFO* getSealInfo(int id) const { return find(id); }

private:
    void parseRow(const TableRow& row) override;
};

/// A skill. Its effects name animations under "images/spell/", and may be empty.
struct SPELL_INFO {
    int id = 0;
    std::string name;
    std::string school;
    bool ranged = false;  ///< The caster stays in its place.
    std::string jumpEffect;
    std::string castEffect;
    bool cast = false;      ///< A ranged skill travels to the target before it takes effect.
    std::string hitEffect;  ///< Also the name of the skill's sound.
    bool heavy = false;
    bool allTargets = false;  ///< Every target shows the hit, not only the main one.
    bool staggered = false;   ///< The targets react one after another.
    std::string description;
};

class SpellConfig final : public KeyedTable<SpellConfig, SPELL_INFO> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Skill_conf.csv", .leastFields = 12, .repeats = Repeats::LastWins};
    static constexpr std::string_view g_szDefaultHitEffect = "Default_Hit";
    static constexpr std::string_view g_szDefaultMaxMPEffect = "ManQi";

    const SPELL_INFO* getSpell(int id) const { return find(id); }
    /// The number of skills with an id below 100.
    int getSpellSize() const;

private:
    void parseRow(const TableRow& row) override;
};

/// A position of the battle formation.
struct ZHENFA_INFO {
    int index = 0;
    std::string name;
    int activeLevel = 0;
    int order = 0;
};

class ZhenfaConfig final : public Table<ZhenfaConfig> {
public:
    static constexpr TableFormat kFormat{.file = "data/Stage_conf.csv", .leastFields = 4};
    static constexpr int kLocationCount = 9;

    // An index outside the formation gives null, 0 and false.
    const ZHENFA_INFO* getLocationInfo(int index) const { return lookUp(locations_, index); }
    int getLocationActiveLevel(int index) const;
    bool isLocationActive(int index, int playerLevel) const;

private:
    void parseRow(const TableRow& row) override;

    std::vector<ZHENFA_INFO> locations_ = std::vector<ZHENFA_INFO>(kLocationCount);
};

}  // namespace qiv
