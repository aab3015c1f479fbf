#pragma once

#include <optional>
#include <string>

#include "configs/ConfigTable.h"
#include "configs/LevelTable.h"
#include "util/Saturate.h"

namespace qiv {

struct FLOWER_INFO {
    int type = 0;
    std::string name;
    int flowers = 0;
    int moneyType = 0;
    int price = 0;
    int charm = 0;
    bool announced = false;
    std::string receiverFormat;  ///< Takes the sender, the receiver and the flower's name.
    std::string wishText;
    std::string worldFormat;  ///< Takes the same.
};

class FlowerConfig final : public KeyedTable<FlowerConfig, FLOWER_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Flower_conf.csv", .leastFields = 10};

    const FLOWER_INFO* getFlowerInfo(int type) const { return find(type); }
    /// By place in ascending order of types.
    const FLOWER_INFO* getFlowerInfoByIndex(int index) const;

private:
    void parseRow(const TableRow& row) override;
};

struct ESCORT_INFO {
    int escortType = 0;
    std::string name;
    int escortMinutes = 0;
    int refreshWeight = 0;
    int copperPerLevel = 0;
    int prestige = 0;

    int getCopperAward(int level) const;
};

struct EscortSettings {
    int changePrice = 0;     ///< The step by which each refresh of the cart gets dearer.
    int changeMaxPrice = 0;  ///< Of going straight to the best cart.
    int speedUpMinutes = 0;
    int speedUpPrice = 0;
    int robberyForcePrice = 0;  ///< Of clearing the robbery cool-down.
    int abilityMax = 0;         ///< The most fighting power that can be bought.
    int abilityPrice = 0;
    int robbedLimit = 0;  ///< How often one cart can be robbed.

    // Percentages of a cart's reward.
    int robberGain = 0;
    int hostLose = 0;
    int guardLose = 0;
    int guardBase = 0;

    // What a player starts each day with.
    int dailyEscorts = 0;
    int dailyGuards = 0;
    int dailyRobberies = 0;
};

/// The kinds of cart, then a title, then rows of key and value.
class EscortConfig final : public KeyedTable<EscortConfig, ESCORT_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Escort_conf.csv", .leastFields = 9, .headerLines = 2};

    const ESCORT_INFO* getEscortInfo(int type) const { return find(type); }
    const EscortSettings& settings() const { return settings_; }

private:
    void parseRow(const TableRow& row) override;
    void parseKind(const TableRow& row);

    EscortSettings settings_;
    bool pastKeyTitle_ = false;
};

struct GUILD_INFO {
    int level = 0;
    int exp = 0;
    int memberMax = 0;
    int officerMax = 0;
    int punchFactor = 0;  ///< For `GUILD_PUNCH_INFO::getPunchExp`.
    int partySeats = 0;
    int partyPrestige = 0;
};

/// A way of signing in to the guild.
struct GUILD_PUNCH_INFO {
    int id = 0;
    int moneyType = 0;
    int price = 0;
    int prestige = 0;
    int expFactor = 0;
    int expBase = 0;
    std::string name;

    int getPunchExp(int factor) const;
    std::string richname() const;
};

class GuildConfig final : public KeyedTable<GuildConfig, GUILD_INFO> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Guild_conf.csv", .leastFields = 6, .sections = Sections::DigitRuns};

    const GUILD_INFO* getGuildInfo(int level) const { return find(level); }
    const GUILD_PUNCH_INFO* getGuildPunchInfo(int id) const { return lookUp(punches_, id); }

private:
    void parseRow(const TableRow& row) override;
    void parseLevel(const TableRow& row);
    void parsePunch(const TableRow& row);

    std::map<int, GUILD_PUNCH_INFO> punches_;
};

/// In both sentences the first "P" stands for the speaker; with a target, the first "T" for the target.
struct EMOTE_INFO {
    std::string code;
    std::string withTarget;
    std::string withoutTarget;
};

class EmoteConfig final : public KeyedTable<EmoteConfig, EMOTE_INFO, std::string> {
public:
    static constexpr TableFormat kFormat{.file = "data/emote.csv", .leastFields = 3, .headerLines = 0};

    const EMOTE_INFO* getEmote(const std::string& code) const { return find(code); }
    /// The sentence with the names put in as they are given; empty for a text that is no emote's code.
    std::string getEmoteString(const std::string& code, std::string_view name,
                               std::optional<std::string_view> target = std::nullopt) const;

private:
    void parseRow(const TableRow& row) override;
};

struct MARRY_INFO {
    int level = 0;
    int exp = 0;
    int attribBonus = 0;
    int maxGrowCount = 0;
};

class MarryConfig final : public LevelTable<MarryConfig, MARRY_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/marry_conf.csv", .leastFields = 4};

    int getMaxGrowCount(int level) const;
    static constexpr int getGrowCopperPrice(int /*growCount*/) { return 5000; }
    /// `growCount` is the server's, and may be anything.
    static constexpr int getGrowCashPrice(int growCount) { return growCount < 4 ? multiplyAdd(growCount, 2, 2) : 10; }
    static constexpr int getDivorcePrice(int kind) { return kind == 1 ? 100 : 20; }

private:
    void parseRow(const TableRow& row) override;
};

}  // namespace qiv
