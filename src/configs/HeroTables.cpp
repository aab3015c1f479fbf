/*
 * Fills the tables of heroes, growth, random names, practice, meridians, seals, skills and
 * formation places from rows of cells, and answers questions about them. Each `parseRow` reads its
 * cells by position; the keyed tables pass the finished record to `store`, the others keep lists
 * or fixed slots. The lookups work on what the rows left behind, so a table has to be parsed
 * before it is asked. Growth is worked out in two steps: parsing reduces a cell to a slope and a
 * base, and `getHeroParam` applies them to a level.
 */
#include "configs/HeroTables.h"

#include "configs/TableRow.h"
#include "engine/Clock.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

constexpr std::size_t kMorale = 3;

struct Growth {
    int perLevel;
    int base;
};

/// What a cell of "HeroParam.csv" means depends on its attribute.
Growth readGrowth(const TableRow& row, std::size_t attribute) {
    constexpr int kLevelsAtBirth = 4;
    // Column 0 holds the hero's id, so attribute 0 sits in column 1.
    const auto [first, second] = row.numbers<2>(attribute + 1);
    if (attribute < kMorale || attribute == 11) return {first, second};
    // These attributes give one figure and start as if four levels had been gained already: a cell
    // of 3 becomes 3 per level on a base of 12, which makes 42 at level 10.
    if (attribute > kMorale && attribute <= 10) return {first, multiplyAdd(first, kLevelsAtBirth)};
    // Morale and the attributes after 11 are fixed values: a slope of 0 keeps the level out of
    // them.
    return {0, first};
}

std::string pickAtRandom(const std::vector<std::string>& names) {
    // Without this return the highest index would be -1.
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(randomInt(0, static_cast<int>(names.size()) - 1))];
}

}  // namespace

void HeroConfig::parseRow(const TableRow& row) {
    const HERO_INFO hero{.id = row.integer(0),
                         .prestigeNeed = row.integer(1),
                         .recruitPrice = row.integer(2),
                         .name = row.text(3),
                         .epithet = row.text(4),
                         .modelId = row.integer(5),
                         .race = row.integer(6),
                         .quality = row.integer(7),
                         .spellId = row.integer(8),
                         .rank = row.integer(9),
                         .ranged = row.flag(10),
                         .recruitable = row.flag(11),
                         .gender = row.flag(12)};
    // A repeated id that `store` turns down must not enter its recruit group a second time.
    if (store(rows_, hero.id, hero) && hero.recruitable) recruitGroups_[hero.prestigeNeed].push_back(hero.id);
}

void HeroParamConfig::parseRow(const TableRow& row) {
    // The first row is no hero: it weighs the attributes for the fight level.
    if (rowCount() == kFormat.headerLines) {
        for (std::size_t i = 0; i < kAttribCount; ++i) fightCoefficients_[i] = row.real(i + 1);
        return;
    }
    HERO_PARAM_INFO params;
    for (std::size_t i = 0; i < kAttribCount; ++i) {
        const Growth growth = readGrowth(row, i);
        params.perLevel[i] = growth.perLevel;
        params.base[i] = growth.base;
    }
    store(rows_, row.integer(0), params);
}

int HeroParamConfig::getHeroParam(int heroId, int level, int attribute) const {
    const HERO_PARAM_INFO* params = find(heroId);
    if (!params || attribute < 0 || attribute >= kAttribCount) return 0;
    const auto index = static_cast<std::size_t>(attribute);
    return multiplyAdd(params->perLevel[index], level, params->base[index]);
}

// A weighted sum, in which morale counts by its distance from 50: with a coefficient of 2, a
// morale of 60 adds 20 and one of 40 takes 20 away.
int HeroParamConfig::getHeroFightlevel(std::span<const int, kAttribCount> values) const {
    constexpr float kNeutralMorale = 50;
    float sum = 0;
    for (std::size_t i = 0; i < kAttribCount; ++i) {
        sum += fightCoefficients_[i] * (static_cast<float>(values[i]) - (i == kMorale ? kNeutralMorale : 0));
    }
    // A plain cast of a float beyond the range of int would be undefined.
    return saturate(sum);
}

void LevelExpConfig::parseRow(const TableRow& row) {
    store(rows_, row.integer(0), {.exp = row.integer(1)});
}

void RoleNameConfig::parseRow(const TableRow& row) {
    // Any kind other than 0 and 1 lands in the second list of given names.
    const int kind = row.integer(1);
    (kind == 0 ? familyNames_ : kind == 1 ? firstGivenNames_ : secondGivenNames_).push_back(row.text(0));
}

std::string RoleNameConfig::getRandomName(bool firstKind) const {
    if (familyNames_.empty()) return {};
    // Drawn in a statement of its own, because the operands of + have no fixed order of
    // evaluation.
    const std::string familyName = pickAtRandom(familyNames_);
    return familyName + pickAtRandom(firstKind ? firstGivenNames_ : secondGivenNames_);
}

void PracticeConfig::parseRow(const TableRow& row) {
    // Two sorts of row share the file: one that begins with a digit prices a kind of practice, any
    // other with text in column 0 carries limits.
    if (row.beginsWithDigit()) {
        const int id = row.integer(0);
        const auto [moneyType, price] = row.keyValue(1);
        store(rows_, id, {id, moneyType, price});
    } else if (!row.text(0).empty()) {
        for (const LimitInfo& limit : StringUtil::toLimit(row.text(1))) limits_.push_back(limit);
    }
}

int PracticeConfig::getLimit(int level) const {
    int reached = 0;
    for (const auto& [fromLevel, limit] : limits_) {
        // Relies on ascending levels across all limit rows. With limits of 100 from level 10 and
        // 200 from level 20, level 15 gets 100 and level 5 gets 0.
        if (level < fromLevel) break;
        reached = limit;
    }
    return reached;
}

void ChannelConfig::parseRow(const TableRow& row) {
    const int id = row.integer(0);
    // 0 is a valid id here, as it is an attribute's index.
    if (id < 0) return;
    store(rows_, id,
          {.id = id,
           .name = row.text(1),
           .openLevel = row.integer(2),
           .attribGain = row.integer(3),
           .priceFactor = row.integer(4)});
}

bool ChannelConfig::isOpen(int id, int level) const {
    const CHANNEL_INFO* channel = find(id);
    // The test against 1 keeps a meridian with an opening level of 0 shut, which the comparison
    // with the player's level alone would open.
    return channel && channel->openLevel >= 1 && level >= channel->openLevel;
}

int ChannelConfig::hasNewChannelOpen(int oldLevel, int newLevel) const {
    // Goes by ascending id, not by opening level. A rise from 9 to 20 takes in opening levels 10
    // to 20.
    for (const auto& [id, channel] : rows_) {
        if (channel.openLevel > oldLevel && channel.openLevel <= newLevel) return id;
    }
    return 0;
}

void SealConfig::parseRow(const TableRow& row) {
    const int id = row.integer(0);
    if (id < 0) return;
    store(rows_, id,
          {.id = id,
           .maxUses = row.integer(1),
           .value = row.integer(2),
           .valueStep = row.integer(3),
           .price = row.integer(4)});
}

void SpellConfig::parseRow(const TableRow& row) {
    const int id = row.integer(0);
    if (id <= 0) return;
    store(rows_, id,
          {.id = id,
           .name = row.text(1),
           .school = row.text(2),
           .ranged = row.flag(3),
           .jumpEffect = row.text(4),
           .castEffect = row.text(5),
           .cast = row.flag(6),
           .hitEffect = row.text(7),
           .heavy = row.flag(8),
           .allTargets = row.flag(9),
           .staggered = row.flag(10),
           .description = row.text(11)});
}

int SpellConfig::getSpellSize() const {
    constexpr int kFirstUncountedId = 100;
    // Ids start at 1, since `parseRow` drops the rest, so this counts 1 to 99. It steps through
    // the map, at a cost that grows with the count.
    return static_cast<int>(std::distance(rows_.begin(), rows_.lower_bound(kFirstUncountedId)));
}

void ZhenfaConfig::parseRow(const TableRow& row) {
    const int index = row.integer(0);
    // The slots exist from the start and the index addresses them directly, so a row outside 0 to
    // 8 has to be dropped.
    if (index < 0 || index >= kLocationCount) return;
    locations_[static_cast<std::size_t>(index)] = {
        .index = index, .name = row.text(1), .activeLevel = row.integer(2), .order = row.integer(3)};
}

int ZhenfaConfig::getLocationActiveLevel(int index) const {
    const ZHENFA_INFO* location = getLocationInfo(index);
    return location ? location->activeLevel : 0;
}

bool ZhenfaConfig::isLocationActive(int index, int playerLevel) const {
    const ZHENFA_INFO* location = getLocationInfo(index);
    return location && playerLevel >= location->activeLevel;
}

int SEAL_INFO::valueOf(int uses) const {
    // With a value of 10 and a step of 2, three uses add 10 + 8 + 6 = 24. `maxUses` plays no part
    // here.
    int sum = 0;
    for (int use = 0; use < uses; ++use) sum += gainAfter(use);
    return sum;
}

}  // namespace qiv
