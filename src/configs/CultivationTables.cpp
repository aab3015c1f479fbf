/*
 * Reads the tables of spirits, stations and alchemy, and answers price, limit and award questions
 * from them. What a row means can depend on where it stands: `YuanyingConfig` goes by the line
 * index, `AlchemyConfig` by the section that the base class has counted from title rows. Lines
 * added to or moved in those two files can therefore change which record a row fills. The look-ups
 * only read, and return null or a default when the table has nothing.
 */
#include "configs/CultivationTables.h"

#include <algorithm>
#include <cmath>

#include "configs/TableRow.h"
#include "engine/Log.h"
#include "util/I18N.h"
#include "util/LocalTime.h"
#include "util/Saturate.h"

namespace qiv {

std::string SPIRIT_INFO::getIconName() const {
    return formatText("images/spirit/%d.png", id);
}

void SpiritConfig::parseRow(const TableRow& row) {
    const int id = row.integer(0);
    if (id <= 0) return;
    store(rows_, id,
          {.id = id,
           .kind = row.integer(1),
           .name = row.text(2),
           .description = row.text(3),
           .quality = row.integer(4),
           .exp = row.integer(5),
           .sellValue = row.integer(6),
           .powerFactor = row.integer(7),
           .attribs = row.attribs(8)});
}

std::string TIEN_INFO::getRichName() const {
    return I18N::getTienName(id);
}

void YuanyingConfig::parseRow(const TableRow& row) {
    // Lines count from 0, header and rejected rows included but not blank ones: 2 is the third
    // line. A line outside the three blocks is ignored.
    const auto onLines = [this](int first, int last) { return rowCount() >= first && rowCount() <= last; };
    if (onLines(2, 6)) {
        const TIEN_INFO tien{.id = row.integer(0),
                             .readCost = row.integer(1),
                             .risePercent = row.integer(2),
                             .directCost = row.integer(3),
                             .level = row.integer(4)};
        store(rows_, tien.id, tien);
    } else if (onLines(14, 19)) {
        parseCurve(row);
    } else if (onLines(22, 29)) {
        // The level stands before the slot in this block.
        const SPIRIT_LIMIT_INFO limit{.slot = row.integer(1), .level = row.integer(0)};
        store(slots_, limit.slot, limit);
    }
}

void YuanyingConfig::parseCurve(const TableRow& row) {
    SPIRIT_QUALITY_INFO curve{.quality = row.integer(0)};
    // A curve needs its quality and ten values, 11 fields, one more than the format demands; a
    // shorter row is dropped whole.
    if (row.size() <= curve.exp.size()) return;
    for (std::size_t i = 0; i < curve.exp.size(); ++i) curve.exp[i] = row.integer(i + 1);
    store(curves_, curve.quality, curve);
}

const TIEN_INFO* YuanyingConfig::getFirstDirectTien() const {
    // The map runs by ascending id, so this finds the lowest id with a direct price.
    for (const auto& [id, tien] : rows_) {
        if (tien.directCost > 0) return &tien;
    }
    return nullptr;
}

std::string YuanyingConfig::getTienName(int index) {
    return I18N::getTienName(index);
}

int YuanyingConfig::getSpiritExp(int quality, int index) const {
    const SPIRIT_QUALITY_INFO* curve = lookUp(curves_, quality);
    return curve && index >= 0 && index < std::ssize(curve->exp) ? curve->exp[static_cast<std::size_t>(index)] : 0;
}

int YuanyingConfig::getSlotLimitLevel(int slot) const {
    // Callers count slots from 0 and the file from 1.
    const SPIRIT_LIMIT_INFO* limit = lookUp(slots_, slot + 1);
    return limit ? limit->level : 0;
}

std::size_t AlchemyConfig::leastFields() const {
    constexpr std::size_t kStealFields = 5;
    // Asked before a title moves the section on, so the title that ends the steal block needs five
    // fields too.
    return Section{section()} == Section::Steal ? kStealFields : kFormat.leastFields;
}

void AlchemyConfig::parseRow(const TableRow& row) {
    switch (Section{section()}) {
        case Section::OpenPrices:
            // The position in the list serves as the index, so rows must stand in order; column 0
            // is not read.
            openStovePrices_.push_back(row.integer(1));
            break;
        case Section::Stoves:
            stoves_.push_back({.name = row.text(1), .upgradePrice = row.integer(2), .percent = row.integer(3)});
            break;
        case Section::Drugs:
            drugs_.push_back(
                {.type = row.integer(0), .quality = row.integer(1), .name = row.text(2), .percent = row.integer(3)});
            break;
        case Section::Refresh:
            settings_.refreshPrice = row.integer(1);
            settings_.refreshMaxPrice = row.integer(2);
            break;
        case Section::Fire:
            settings_.fireRefillSeconds = saturate(row.real(1) * kSecondsPerHour);
            settings_.firePrice = row.integer(2);
            settings_.maxFire = row.integer(3);
            break;
        case Section::Flush:
            settings_.flushUnit = row.integer(1);
            break;
        case Section::Steal:
            settings_.stealPercent = row.integer(1);
            settings_.stealLimit = row.integer(2);
            settings_.protectMinutes = row.integer(3);
            settings_.stealLevel = row.integer(4);
            break;
        case Section::AddWood:
            settings_.addWoodMinutes = row.integer(1);
            settings_.addWoodLimit = row.integer(2);
            settings_.addWoodPauseMinutes = row.integer(3);
            break;
    }
}

const STOVE_INFO* AlchemyConfig::getStoveInfo(int level) const {
    // `std::clamp` needs a range that is not reversed, so the empty table is caught first. With 5
    // stoves, level 9 takes the fifth.
    return stoves_.empty() ? nullptr : lookUp(stoves_, std::clamp(level, 1, getMaxStoveLevel()) - 1);
}

int AlchemyConfig::getOpenStovePrice(int index) const {
    if (const int* price = lookUp(openStovePrices_, index)) return *price;
    return openStovePrices_.empty() ? 0 : openStovePrices_.back();
}

const DRUG_INFO* AlchemyConfig::getDrugInfo(int type, int quality) const {
    return firstOf(drugs_, [&](const DRUG_INFO& drug) { return drug.type == type && drug.quality == quality; });
}

int AlchemyConfig::getDrugAward(int level, int type, int quality, int stoveLevel) const {
    constexpr int kAwardPerLevel = 2000;
    const STOVE_INFO* stove = getStoveInfo(stoveLevel);
    const DRUG_INFO* drug = getDrugInfo(type, quality);
    if (!softAssert(stove && drug, "AlchemyConfig::getDrugAward, type or level error")) return 0;

    const auto share = [](int percent) { return static_cast<float>(percent) / 100; };
    const auto base = static_cast<float>(multiplyAdd(level, kAwardPerLevel));
    // Adding a half before `floor` rounds to the nearest: a base of 60000 at 120 and 50 percent
    // gives 36000.
    return saturate(std::floor(base * share(stove->percent) * share(drug->percent) + 0.5f));
}

int AlchemyConfig::getDrugCDCost(int seconds) const {
    // Whole units only: with a unit of 60, 150 seconds cost 2 and 30 cost 1. A unit of 0 or less
    // is never divided by, and the cost is 1.
    return settings_.flushUnit > 0 ? std::max(seconds / settings_.flushUnit, 1) : 1;
}

int AlchemyConfig::getBuyFirePrice(int fireBought) const {
    // `1LL` widens the sum, so the largest count does not overflow it.
    return multiplyAdd(fireBought + 1LL, settings_.firePrice);
}

}  // namespace qiv
