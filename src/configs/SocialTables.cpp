/*
 * Loads the tables for flowers, escorts, guilds, emotes and marriage, and works out the values and
 * texts that depend on them. The escort and guild files mix two kinds of row: escorts are told
 * apart by a leading digit, guild rows by their section. Most rows become records stored under
 * their first column, but the escort file's named rows fill one shared settings object instead.
 */
#include "configs/SocialTables.h"

#include <array>
#include <utility>

#include "configs/TableRow.h"
#include "engine/Log.h"
#include "util/Format.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

// Ties a name in the file to the member it fills, so one loop can read them all. A new setting
// needs an entry here, or its row is ignored.
constexpr auto kEscortKeys = std::to_array<std::pair<std::string_view, int EscortSettings::*>>({
    {"Escort_ChangePrice", &EscortSettings::changePrice},
    {"Escort_ChangeMaxPrice", &EscortSettings::changeMaxPrice},
    {"Escort_SpeedUp", &EscortSettings::speedUpMinutes},
    {"Escort_SpeedUpPrice", &EscortSettings::speedUpPrice},
    {"Robbery_ForcePrice", &EscortSettings::robberyForcePrice},
    {"Ability_Max", &EscortSettings::abilityMax},
    {"Ability_Price", &EscortSettings::abilityPrice},
    {"Robbery_RobbedLimit", &EscortSettings::robbedLimit},
    {"Robbery_RobberGain", &EscortSettings::robberGain},
    {"Robbery_HostLose", &EscortSettings::hostLose},
    {"Robbery_GuardLose", &EscortSettings::guardLose},
    {"Robbery_GuardBase", &EscortSettings::guardBase},
    {"Escort_DailyCount", &EscortSettings::dailyEscorts},
    {"Guard_DailyCount", &EscortSettings::dailyGuards},
    {"Robbery_DailyCount", &EscortSettings::dailyRobberies},
});

}  // namespace

void FlowerConfig::parseRow(const TableRow& row) {
    const FLOWER_INFO flower{.type = row.integer(0),
                             .name = row.text(1),
                             .flowers = row.integer(2),
                             .moneyType = row.integer(3),
                             .price = row.integer(4),
                             .charm = row.integer(5),
                             .announced = row.flag(6),
                             .receiverFormat = row.text(7),
                             .wishText = row.text(8),
                             .worldFormat = row.text(9)};
    // A repeated type is reported, but parsing doesn't stop for it.
    const bool isNew = store(rows_, flower.type, flower);
    softAssert(isNew, "FlowerConfig::parseLine, has repeated type.");
}

// `index` is a place in the order of rows_, not a flower type. It is checked before std::next,
// which must not step past the end.
const FLOWER_INFO* FlowerConfig::getFlowerInfoByIndex(int index) const {
    const bool exists = index >= 0 && index < std::ssize(rows_);
    softAssert(exists, "FlowerConfig::getFlowerInfoByIndex, has error index.");
    return exists ? &std::next(rows_.begin(), index)->second : nullptr;
}

int ESCORT_INFO::getCopperAward(int level) const {
    return multiplyAdd(level, copperPerLevel);
}

void EscortConfig::parseRow(const TableRow& row) {
    if (row.beginsWithDigit()) return parseKind(row);
    // std::exchange sets the flag and hands back its old value, so the first row without a leading
    // digit is skipped as the title and the later ones are read as settings.
    if (!std::exchange(pastKeyTitle_, true)) return;
    for (const auto& [key, setting] : kEscortKeys) {
        // A name that appears twice keeps its last value, and a setting without a row keeps the
        // value it had.
        if (key == row.text(0)) settings_.*setting = row.integer(1);
    }
}

// Columns 3, 4 and 6 of a kind's row are not read.
void EscortConfig::parseKind(const TableRow& row) {
    const ESCORT_INFO kind{.escortType = row.integer(0),
                           .name = row.text(1),
                           .escortMinutes = row.integer(2),
                           .refreshWeight = row.integer(5),
                           .copperPerLevel = row.integer(7),
                           .prestige = row.integer(8)};
    const bool isNew = store(rows_, kind.escortType, kind);
    softAssert(isNew, "EscortConfig::parseLine, has repeated type.");
}

int GUILD_PUNCH_INFO::getPunchExp(int factor) const {
    // A factor of 3 with expFactor 10 and expBase 50 gives 3 * 10 + 50 = 80.
    return multiplyAdd(factor, expFactor, expBase);
}

std::string GUILD_PUNCH_INFO::richname() const {
    // The punch with id 0 is set apart by a grey name; the others are orange.
    return formatText("<font  color=%s>%s</font>", id == 0 ? "#c6c6c2" : "#f77a23", name);
}

void GuildConfig::parseRow(const TableRow& row) {
    constexpr int kLevels = 1;
    constexpr int kPunches = 2;
    if (section() == kLevels) parseLevel(row);
    if (section() == kPunches) parsePunch(row);
}

void GuildConfig::parseLevel(const TableRow& row) {
    constexpr std::size_t kLevelFields = 7;
    // A level row is read up to column 6, so a shorter one is dropped whole rather than stored
    // half filled.
    if (row.size() < kLevelFields) return;
    const int level = row.integer(0);
    store(rows_, level,
          {.level = level,
           .exp = row.integer(1),
           .memberMax = row.integer(2),
           .officerMax = row.integer(3),
           .punchFactor = row.integer(4),
           .partySeats = row.integer(5),
           .partyPrestige = row.integer(6)});
}

void GuildConfig::parsePunch(const TableRow& row) {
    const int id = row.integer(0);
    // One cell holds both the kind of money and the price.
    const auto [moneyType, price] = row.keyValue(1);
    store(punches_, id,
          {.id = id,
           .moneyType = moneyType,
           .price = price,
           .prestige = row.integer(2),
           .expFactor = row.integer(3),
           .expBase = row.integer(4),
           .name = row.text(5)});
}

void EmoteConfig::parseRow(const TableRow& row) {
    store(rows_, row.text(0), {.code = row.text(0), .withTarget = row.text(1), .withoutTarget = row.text(2)});
}

std::string EmoteConfig::getEmoteString(const std::string& code, std::string_view name,
                                        std::optional<std::string_view> target) const {
    const EMOTE_INFO* emote = find(code);
    if (!emote) return {};

    // In one pass, so that a letter of one name is never taken for the other's place.
    const std::string& pattern = target ? emote->withTarget : emote->withoutTarget;
    // Just the first 'P' and the first 'T' are places for names; later ones stay as letters. For
    // "P waves to T", nameAt is 0 and targetAt is 11.
    const std::size_t nameAt = pattern.find('P');
    // Without a target this is npos, which no index in the loop equals, so a 'T' is copied as it
    // stands and the empty optional is never read.
    const std::size_t targetAt = target ? pattern.find('T') : std::string::npos;
    std::string sentence;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Copies one byte at a time. The bytes of a multi-byte UTF-8 character pass through
        // unchanged, since none of them can equal 'P' or 'T'.
        sentence += i == nameAt ? name : i == targetAt ? *target : std::string_view(pattern).substr(i, 1);
    }
    return sentence;
}

void MarryConfig::parseRow(const TableRow& row) {
    // Rows such as titles are skipped, as they would otherwise be stored under a level that isn't
    // theirs.
    if (!row.beginsWithDigit()) return;
    const int level = row.integer(0);
    store(rows_, level,
          {.level = level, .exp = row.integer(1), .attribBonus = row.integer(2), .maxGrowCount = row.integer(3)});
}

int MarryConfig::getMaxGrowCount(int level) const {
    constexpr int kWithoutRow = 50;
    const MARRY_INFO* info = find(level);
    // The fallback is for a level without a row; a row that says 0 still gives 0.
    return info ? info->maxGrowCount : kWithoutRow;
}

}  // namespace qiv
