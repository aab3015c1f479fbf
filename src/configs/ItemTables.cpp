/*
 * Turns rows of items, shop offers, recipes and purchase prices into records, and builds the texts
 * that name items. Money shares the item table: `parseFinish` gives it records under ids 0 to 4,
 * and the name methods treat those ids apart. The name lists all end in `joinNames`, which takes
 * the naming method as a parameter; separate ids and counts are paired first. Recipe tips look up
 * their results through `tables()`, so the item table has to be filled by then. Purchase prices
 * are kept as ladders of steps, which `total` sums over a range of purchases.
 */
#include "configs/ItemTables.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "configs/TableRow.h"
#include "util/I18N.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

// The ids set the length: {5, 6} with the single count {2} gives 5 with 2 and 6 with `kNoCount`.
// Counts beyond the last id are ignored.
std::vector<ItemCountInfo> pairUp(std::span<const int> ids, std::span<const int> counts) {
    std::vector<ItemCountInfo> items;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        items.push_back({ids[i], i < counts.size() ? counts[i] : ItemConfig::kNoCount});
    }
    return items;
}

}  // namespace

std::string ITEM_INFO::getIconName() const {
    return formatText("images/items/48_48/%d.png", icon);
}

Color ITEM_INFO::getColor() const {
    constexpr std::array<Color, 5> kColors{{{255, 255, 255}, {0, 255, 0}, {0, 0, 255}, {255, 0, 255}, {255, 128, 0}}};
    // A quality of 0, below it or above 4 falls back to white, so the index stays inside the
    // array.
    return kColors[quality > 0 && quality < std::ssize(kColors) ? static_cast<std::size_t>(quality) : 0];
}

int ITEM_INFO::getInstanceId(int group) const {
    // Only group 2 has an instance of its own, and only where the table names one; otherwise the
    // first applies to everybody.
    return group == 2 && instanceIds[1] > 0 ? instanceIds[1] : instanceIds[0];
}

void ItemConfig::parseRow(const TableRow& row) {
    const int id = row.integer(0);
    // Id 0 is left to money, whose record comes from `parseFinish`.
    if (id <= 0) return;
    store(rows_, id,
          {.itemId = id,
           .name = row.text(1),
           .description = row.text(2),
           .icon = row.integer(3),
           .kind = ItemKind{row.integer(4)},
           .kindParam = row.integer(5),
           .level = row.integer(6),
           .jobLimit = row.integer(7),
           .stackSize = row.integer(8),
           .price = row.integer(9),
           .giftItemId = row.integer(10),
           .quality = row.integer(11),
           .attribs = row.attribs(12),
           .makeUpPrice = row.integer(32),
           .instanceIds = row.numbers<2>(33),
           .dropFloor = row.integer(34)});
}

namespace {

/// A money's name as an item's: the texts begin it with a space, to part it from a figure before it ("10 Copper"),
/// which a name that stands alone has no use for.
std::string moneyItemName(int id) {
    std::string name = I18N::getMoneyName(id);
    StringUtil::trim(name);
    return name;
}

}  // namespace

// Gives money ordinary item records, so that `getItem` finds a name, icon and quality for it as
// for anything else.
void ItemConfig::parseFinish() {
    constexpr int kMoneyQuality = 3;
    for (int id = 0; id <= kLastMoneyId; ++id) {
        ITEM_INFO money;
        money.itemId = id;
        money.name = moneyItemName(id);
        money.description = tr(formatText("MONEYDESC_%d", id));
        money.icon = id;
        money.quality = kMoneyQuality;
        store(rows_, id, money);
    }
}

const ITEM_INFO* ItemConfig::getSealItem(int attribute, int sealId) const {
    // A scan of the whole table in ascending id order, as no index exists by attribute and seal;
    // the first match wins. For seals, `level` is compared as the seal's id.
    for (const auto& [id, item] : rows_) {
        if (item.kind == ItemKind::Seal && item.kindParam == attribute && item.level == sealId) return &item;
    }
    return nullptr;
}

std::string ItemConfig::getItemName(int id, int count) const {
    // Comes before the lookup, so money takes its own format: "Copper : 10", where a counted item
    // ends in "X10". Negative ids take this way too.
    if (id <= kLastMoneyId) {
        const std::string name = moneyItemName(id);
        return count < 0 ? name : formatText("%s : %d", name, count);
    }
    const ITEM_INFO* item = find(id);
    if (!item) return {};
    // Any negative count, not just `kNoCount`, gives the bare name without mark-up.
    return count < 0 ? item->name : formatText("%sX%d", I18N::getYuanYingNickname(item->quality, item->name), count);
}

std::string ItemConfig::getItemColorName(int id, int count) const {
    const std::string name = getItemName(id, count);
    // Only money gets its colour here; an item's text is passed on as `getItemName` made it.
    return id <= kLastMoneyId ? StringUtil::addColor(name, 0xff00ff) : name;
}

std::string ItemConfig::joinNames(std::span<const ItemCountInfo> items, std::string_view separator, Namer namer) const {
    std::string list;
    for (const ItemCountInfo& item : items) {
        // Comparing addresses finds the first element, which works only while the loop variable is
        // a reference into the span. An unknown id adds an empty name but still gets its
        // separator.
        if (&item != items.data()) list += separator;
        list += (this->*namer)(item.id, item.count);
    }
    return list;
}

std::string ItemConfig::getItemNameList(std::span<const ItemCountInfo> items, std::string_view separator) const {
    return joinNames(items, separator, &ItemConfig::getItemName);
}

std::string ItemConfig::getItemColorNameList(std::span<const ItemCountInfo> items, std::string_view separator) const {
    return joinNames(items, separator, &ItemConfig::getItemColorName);
}

std::string ItemConfig::getItemNameList(std::span<const int> ids, std::span<const int> counts,
                                        std::string_view separator) const {
    // The paired vector is a temporary that lives until the call returns, long enough for the span
    // that views it.
    return getItemNameList(pairUp(ids, counts), separator);
}

std::string ItemConfig::getItemColorNameList(std::span<const int> ids, std::span<const int> counts,
                                             std::string_view separator) const {
    return getItemColorNameList(pairUp(ids, counts), separator);
}

void NPCShopConfig::parseRow(const TableRow& row) {
    const int shopId = row.integer(0);
    if (shopId < 0) return;
    // Rows with the same shop id add up to one list, in file order.
    rows_[shopId].push_back({.itemId = row.integer(1), .moneyType = row.integer(2), .price = row.integer(3)});
}

const NPCITEM_INFO* NPCShopConfig::getNPCItem(int shopId, int itemId) const {
    return firstOf(getNPCItems(shopId), [&](const NPCITEM_INFO& offer) { return offer.itemId == itemId; });
}

void ComposeConfig::parseRow(const TableRow& row) {
    const COMPOSE_INFO recipe{.baseItemId = row.integer(0),
                              .ticketId = row.integer(1),
                              .materials = row.items(2),
                              .resultItemId = row.integer(3)};
    // `rows_` keeps each recipe, repeated or not, while the two maps hold copies with one recipe
    // to an id. An id of 0 or less means that the recipe cannot be found that way.
    rows_.push_back(recipe);
    if (recipe.baseItemId > 0) store(byBaseItem_, recipe.baseItemId, recipe);
    if (recipe.ticketId > 0) store(byTicket_, recipe.ticketId, recipe);
}

std::string ComposeConfig::getCanMakeTips(int itemId) const {
    std::string names;
    for (const COMPOSE_INFO& recipe : rows_) {
        // Asks only whether the material occurs, so a recipe that lists it twice is still named
        // once.
        if (std::ranges::find(recipe.materials, itemId, &ItemCountInfo::id) == recipe.materials.end()) continue;
        if (const ITEM_INFO* result = tables().item.getItem(recipe.resultItemId)) names += result->name + '\n';
    }
    // The heading is added last, so that a material without any known result gives an empty text
    // and not a lone heading.
    return names.empty() ? names : tr("ITEM_TIPS_COMPOSE_CANMAKE") + '\n' + names;
}

void BuyCurrencyConfig::parseRow(const TableRow& row) {
    const int copperFrom = row.integer(0);
    if (copperFrom < 0) return;
    if (copperFrom != 0) copper_.addStep(copperFrom, row.integer(1));

    // A row without a copper step leaves out the copper price as well.
    const std::size_t column = copperFrom != 0 ? 2 : 1;
    // The cells "0, 3, 20" thus set an energy price of 20 from the third purchase on. An energy
    // step of 0 adds nothing.
    if (const int energyFrom = row.integer(column)) energy_.addStep(energyFrom, row.integer(column + 1));
}

void BuyCurrencyConfig::PriceLadder::addStep(int from, int price) {
    // Keeps the steps strictly ascending and the first at 1 or later, which `total` relies on: a
    // second step from 1 after a first from 1 moves to 2.
    const std::int64_t earliest = steps_.empty() ? 1 : steps_.back().from + 1;
    steps_.push_back({std::max<std::int64_t>(from, earliest), price});
}

int BuyCurrencyConfig::PriceLadder::total(int count, int bought) const {
    const std::int64_t first = std::int64_t{bought} + 1;
    std::int64_t end = first + count;
    std::int64_t sum = 0;
    // Goes from the highest step down and cuts each one's share off the end of the range. With 10
    // from purchase 1 and 20 from purchase 4, three purchases after two bought are numbers 3 to 5:
    // 2 × 20, then 1 × 10, makes 50. A count of 0 or less costs 0, and so do purchases before the
    // first step. The 64-bit sums keep large counts from overflowing before `saturate`.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        const std::int64_t begin = std::max(step->from, first);
        if (begin >= end) continue;
        sum += (end - begin) * step->price;
        end = begin;
    }
    return saturate(sum);
}

}  // namespace qiv
