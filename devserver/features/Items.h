#pragma once

#include <span>

#include "configs/BaseAttribs.h"
#include "devserver/World.h"
#include "util/StringUtil.h"

namespace qiv::devserver {

struct Item {
    std::int64_t code = 0;
    int itemId = 0;
    int count = 1;
    int strengthenLevel = 0;
    ItemLocation location{};

    bool isIn(ItemContainerType container) const { return location.container == container; }
    bool isStored() const { return isIn(ItemContainerType::Package) || isIn(ItemContainerType::Warehouse); }
    bool isWornBy(int heroId) const { return isIn(ItemContainerType::Equipment) && location.ownerHeroId == heroId; }
};

struct Inventory {
    static constexpr int kBaseCapacity = 18;

    std::map<std::int64_t, Item> items;  ///< By code.
    int packageCapacity = kBaseCapacity;
    int warehouseCapacity = kBaseCapacity;

    Item* find(std::int64_t code);
    Item* at(const ItemLocation& location);
    /// Of the package or the warehouse; 0 for any other container.
    int capacity(ItemContainerType container) const;
    std::optional<ItemLocation> freeLocation(ItemContainerType container);
    int freePackageCount() const;
    /// The pieces in package and warehouse together.
    int count(int itemId) const;
};

BaseAttribs attribsOf(const Item& item);

// These tell the player of the change.

/// Adds to the package, filling its stacks first; what finds no room is lost. Ids 0 to 4 are money.
void giveItem(Account& account, int itemId, int count);
/// Whether the package takes all of `rewards` at once, so that a reward is refused rather than lost to a full bag.
bool hasRoomFor(Account& account, std::span<const ItemCountInfo> rewards);
/// Takes up to `count` pieces from package and warehouse.
void takeItem(Account& account, int itemId, int count);
/// Takes pieces from one stack. With the last of them the item is gone, and `item` with it.
void consume(Account& account, Item& item, int count);
/// Call it after any change to the items. `gained` lets the client celebrate them.
void sendItems(Account& account, const std::vector<Item>& items, bool gained = false);

}  // namespace qiv::devserver
