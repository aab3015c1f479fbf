#pragma once

#include <array>
#include <string>

#include "configs/BaseAttribs.h"
#include "configs/ConfigTable.h"
#include "engine/Geometry.h"
#include "util/StringUtil.h"

namespace qiv {

enum class ItemKind { Equipment = 1, Seal = 3, Material = 4, Gift = 5 };

struct ITEM_INFO {
    int itemId = 0;
    std::string name;
    std::string description;
    int icon = 0;
    ItemKind kind{};
    /// Equipment: its slot. Seal: the attribute that it raises. Material: 1 for a synthesis ticket.
    int kindParam = 0;
    int level = 0;     ///< The hero level needed; of a seal, its id in `SealConfig`.
    int jobLimit = 0;  ///< The race that may wear it; 0 for any.
    int stackSize = 0;
    int price = 0;
    int giftItemId = 0;
    int quality = 0;
    BaseAttribs attribs;
    int makeUpPrice = 0;               ///< Of each piece that a synthesis lacks.
    std::array<int, 2> instanceIds{};  ///< Where it drops: see `getInstanceId`.
    int dropFloor = 0;

    std::string getIconName() const;
    Color getColor() const;
    /// The instance that drops the item for a player of that faction.
    int getInstanceId(int group) const;
};

/// Ids up to `kLastMoneyId` are the kinds of money, which the table adds by itself.
class ItemConfig final : public KeyedTable<ItemConfig, ITEM_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Item_conf.csv", .leastFields = 35, .repeats = Repeats::LastWins};
    static constexpr int kLastMoneyId = 4;
    static constexpr int kNoCount = -1;

    const ITEM_INFO* getItem(int id) const { return find(id); }
    const ITEM_INFO* getSealItem(int attribute, int sealId) const;

    /// Mark-up for so many of an item or of money; with `kNoCount`, the plain name. Empty for an unknown id.
    std::string getItemName(int id, int count) const;
    /// The same, with money coloured too.
    std::string getItemColorName(int id, int count) const;

    std::string getItemNameList(std::span<const ItemCountInfo> items, std::string_view separator) const;
    std::string getItemColorNameList(std::span<const ItemCountInfo> items, std::string_view separator) const;

    // An id without a count of its own gets its plain name.
    std::string getItemNameList(std::span<const int> ids, std::span<const int> counts,
                                std::string_view separator) const;
    std::string getItemColorNameList(std::span<const int> ids, std::span<const int> counts,
                                     std::string_view separator) const;

private:
    using Namer = std::string (ItemConfig::*)(int, int) const;

    void parseRow(const TableRow& row) override;
    void parseFinish() override;
    std::string joinNames(std::span<const ItemCountInfo> items, std::string_view separator, Namer namer) const;
};

struct NPCITEM_INFO {
    int itemId = 0;
    int moneyType = 0;
    int price = 0;
};

class NPCShopConfig final : public KeyedTable<NPCShopConfig, std::vector<NPCITEM_INFO>> {
public:
    static constexpr TableFormat kFormat{.file = "data/NpcShop.csv", .leastFields = 4};

    std::span<const NPCITEM_INFO> getNPCItems(int shopId) const { return lookUpList(rows_, shopId); }
    const NPCITEM_INFO* getNPCItem(int shopId, int itemId) const;

private:
    void parseRow(const TableRow& row) override;
};

/// A synthesis recipe.
struct COMPOSE_INFO {
    int baseItemId = 0;  ///< The item that it upgrades.
    int ticketId = 0;
    std::vector<ItemCountInfo> materials;
    int resultItemId = 0;
};

class ComposeConfig final : public Table<ComposeConfig> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Compose_conf.csv", .leastFields = 4, .repeats = Repeats::LastWins};

    const std::vector<COMPOSE_INFO>& rows() const { return rows_; }
    const COMPOSE_INFO* getComposeByBaseItem(int id) const { return lookUp(byBaseItem_, id); }
    const COMPOSE_INFO* getComposeByTicket(int id) const { return lookUp(byTicket_, id); }
    /// The tooltip lines that name what can be made of a material; empty when nothing can.
    std::string getCanMakeTips(int itemId) const;

private:
    void parseRow(const TableRow& row) override;

    std::vector<COMPOSE_INFO> rows_;
    std::map<int, COMPOSE_INFO> byBaseItem_;
    std::map<int, COMPOSE_INFO> byTicket_;
};

/// What copper and energy cost: the price rises with the number of purchases made in a day.
class BuyCurrencyConfig final : public Table<BuyCurrencyConfig> {
public:
    static constexpr TableFormat kFormat{.file = "data/BuyCurrency_conf.csv", .leastFields = 4};

    // The price of the next `count` purchases together.
    int getCopperPrice(int count, int boughtToday) const { return copper_.total(count, boughtToday); }
    int getEnergyPrice(int count, int boughtToday) const { return energy_.total(count, boughtToday); }

private:
    class PriceLadder {
    public:
        /// From purchase number `from` on, but no sooner than one after the previous step, each costs `price`.
        void addStep(int from, int price);
        int total(int count, int bought) const;

    private:
        struct Step {
            std::int64_t from;
            int price;
        };
        std::vector<Step> steps_;
    };

    void parseRow(const TableRow& row) override;

    PriceLadder copper_;
    PriceLadder energy_;
};

}  // namespace qiv
