#pragma once

#include <array>
#include <string>

#include "configs/BaseAttribs.h"
#include "configs/ConfigTable.h"

namespace qiv {

struct SPIRIT_INFO {
    static constexpr int kSellOnlyKind = 2;
    static constexpr int kFirstSpiritKind = 10;

    int id = 0;
    int kind = 0;  ///< From `kFirstSpiritKind` on a spirit proper, one kind an attribute; below, a material.
    std::string name;
    std::string description;
    int quality = 0;
    int exp = 0;
    int sellValue = 0;
    int powerFactor = 0;  ///< Fight level for each level of the spirit.
    BaseAttribs attribs;  ///< For each level of the spirit.

    bool isSpirit() const { return kind >= kFirstSpiritKind; }
    bool isSellOnly() const { return kind == kSellOnlyKind; }
    std::string getIconName() const;
};

class SpiritConfig final : public KeyedTable<SpiritConfig, SPIRIT_INFO> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/SpiritInfo_conf.csv", .leastFields = 28, .repeats = Repeats::LastWins};

    const SPIRIT_INFO* getSpirit(int id) const { return find(id); }

private:
    void parseRow(const TableRow& row) override;
};

/// A station of star reading.
struct TIEN_INFO {
    int id = 0;
    int readCost = 0;
    int risePercent = 0;
    int directCost = 0;  ///< Above 0: the station can be entered directly, at this price.
    int level = 0;

    std::string getRichName() const;
};

struct SPIRIT_QUALITY_INFO {
    static constexpr int kLevelCount = 10;

    int quality = 0;
    std::array<int, kLevelCount> exp{};
};

struct SPIRIT_LIMIT_INFO {
    int slot = 0;  ///< Counted from 1.
    int level = 0;
};

/// The stations, the experience curves and the slots of spirits: three blocks at fixed line numbers.
class YuanyingConfig final : public KeyedTable<YuanyingConfig, TIEN_INFO> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Spirit_conf.csv", .leastFields = 10, .headerLines = 2, .repeats = Repeats::LastWins};

    const TIEN_INFO* getTien(int id) const { return find(id); }
    const TIEN_INFO* getFirstDirectTien() const;
    static std::string getTienName(int index);

    /// The experience of level `index` + 1; 0 when the table has none.
    int getSpiritExp(int quality, int index) const;
    /// The hero level that opens a slot, counted from 0; 0 when it is not listed.
    int getSlotLimitLevel(int slot) const;

private:
    void parseRow(const TableRow& row) override;
    void parseCurve(const TableRow& row);

    std::map<int, SPIRIT_QUALITY_INFO> curves_;
    std::map<int, SPIRIT_LIMIT_INFO> slots_;
};

struct STOVE_INFO {
    std::string name;
    int upgradePrice = 0;
    int percent = 0;  ///< Of the award.
};

struct DRUG_INFO {
    int type = 0;
    int quality = 0;
    std::string name;
    int percent = 0;  ///< Of the award.
};

struct AlchemySettings {
    int refreshPrice = 0;
    int refreshMaxPrice = 0;
    int fireRefillSeconds = 0;
    int firePrice = 0;
    int maxFire = 0;
    int flushUnit = 0;  ///< Seconds of waiting that one spirit stone buys off.

    int stealPercent = 0;
    int stealLimit = 0;  ///< For one furnace, and for one player in a day.
    int protectMinutes = 0;
    int stealLevel = 0;

    int addWoodMinutes = 0;  ///< Saved by each log.
    int addWoodLimit = 0;    ///< In a day.
    int addWoodPauseMinutes = 0;
};

class AlchemyConfig final : public Table<AlchemyConfig> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Alchemy.csv", .leastFields = 4, .sections = Sections::AfterTitles};

    const AlchemySettings& settings() const { return settings_; }

    /// Levels count from 1; one outside the table takes the nearest.
    const STOVE_INFO* getStoveInfo(int level) const;
    int getMaxStoveLevel() const { return static_cast<int>(stoves_.size()); }
    /// Furnaces count from 0; those beyond the table cost as much as its last.
    int getOpenStovePrice(int index) const;

    const DRUG_INFO* getDrugInfo(int type, int quality) const;
    int getDrugAward(int level, int type, int quality, int stoveLevel) const;
    /// The price of finishing a pill at once: at least 1.
    int getDrugCDCost(int seconds) const;
    int getBuyFirePrice(int fireBought) const;

private:
    enum class Section { OpenPrices, Stoves, Drugs, Refresh, Fire, Flush, Steal, AddWood };

    void parseRow(const TableRow& row) override;
    std::size_t leastFields() const override;

    std::vector<int> openStovePrices_;
    std::vector<STOVE_INFO> stoves_;
    std::vector<DRUG_INFO> drugs_;
    AlchemySettings settings_;
};

}  // namespace qiv
