/*
 * Keeps the inventory and reports its changes to the client. Items live in a map by code, and
 * cells are not stored: whether one is free is found by searching the items' locations. giveItem,
 * takeItem and consume change the map and send the affected items themselves, with takeItem
 * working through consume. Rewards are meant to be tested with hasRoomFor first, as giveItem gives
 * up on what does not fit.
 */
#include "devserver/features/Items.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Users.h"
#include "protocol/ItemMessages.h"
#include "util/LookUp.h"

namespace qiv::devserver {
namespace {

// The attributes sent already include the strengthening. An item without a row is sent with price
// 0.
Protocol_Item recordOf(const Item& item) {
    const ITEM_INFO* info = tables().item.getItem(item.itemId);
    return {.container = item.location.container,
            .ownerHeroId = item.location.ownerHeroId,
            .position = toByte(item.location.position),
            .code = item.code,
            .itemId = item.itemId,
            .count = toByte(item.count),
            .price = info ? info->price : 0,
            .attribs = attribsOf(item),
            .strengthenLevel = item.strengthenLevel};
}

}  // namespace

Item* Inventory::find(std::int64_t code) {
    return lookUp(items, code);
}

// Compares the whole location, so for worn pieces the hero matters as well as the slot. Searches
// all items.
Item* Inventory::at(const ItemLocation& location) {
    for (auto& [code, item] : items) {
        if (item.location == location) return &item;
    }
    return nullptr;
}

int Inventory::capacity(ItemContainerType container) const {
    if (container == ItemContainerType::Package) return packageCapacity;
    return container == ItemContainerType::Warehouse ? warehouseCapacity : 0;
}

// Returns the lowest free position. A container of capacity 0 ends the loop at once and gives
// nothing.
std::optional<ItemLocation> Inventory::freeLocation(ItemContainerType container) {
    for (ItemLocation location{container}; location.position < capacity(container); ++location.position) {
        if (!at(location)) return location;
    }
    return std::nullopt;
}

int Inventory::freePackageCount() const {
    const auto isPacked = [](const auto& entry) { return entry.second.isIn(ItemContainerType::Package); };
    // Each stack takes one cell, whatever its count.
    return packageCapacity - static_cast<int>(std::ranges::count_if(items, isPacked));
}

int Inventory::count(int itemId) const {
    int total = 0;
    for (const auto& [code, item] : items) {
        if (item.itemId == itemId && item.isStored()) total += item.count;
    }
    return total;
}

BaseAttribs attribsOf(const Item& item) {
    const ITEM_INFO* info = tables().item.getItem(item.itemId);
    BaseAttribs attribs = info ? info->attribs : BaseAttribs();
    const float factor = GlobalConfig::strengthen(item.strengthenLevel);
    // Adding 0.5 before the cut rounds to the nearest whole number: 10 at a factor of 1.25 is 12.5
    // and becomes 13.
    for (int& value : attribs) value = static_cast<int>(static_cast<float>(value) * factor + 0.5f);
    return attribs;
}

void sendItems(Account& account, const std::vector<Item>& items, bool gained) {
    ItemUpdatePush update{.gained = gained};
    for (const Item& item : items) update.records.push_back(recordOf(item));
    if (!items.empty()) account.sendBatches(update);
}

bool hasRoomFor(Account& account, std::span<const ItemCountInfo> rewards) {
    const Inventory& inventory = account.state<Inventory>();
    int cells = 0;
    for (const ItemCountInfo& reward : rewards) {
        const ITEM_INFO* info = tables().item.getItem(reward.id);
        // Money takes up no cell, and giveItem ignores ids without a row, so neither needs room.
        if (!info || reward.id <= ItemConfig::kLastMoneyId || reward.count <= 0) continue;
        const int stackSize = std::max(info->stackSize, 1);
        int left = reward.count;
        for (const auto& [code, item] : inventory.items) {
            if (item.itemId == reward.id && item.isIn(ItemContainerType::Package)) left -= stackSize - item.count;
        }
        // Rounds up to whole cells. For 50 pieces with a stack size of 20 and one stack of 15 in
        // the package, 45 are left and (45 + 19) / 20 gives 3 cells.
        if (left > 0) cells += (left + stackSize - 1) / stackSize;
    }
    return cells <= inventory.freePackageCount();
}

void giveItem(Account& account, int itemId, int count) {
    const ITEM_INFO* info = tables().item.getItem(itemId);
    if (!info) return;
    if (itemId <= ItemConfig::kLastMoneyId) return earn(account, MoneyType{itemId}, count);

    Inventory& inventory = account.state<Inventory>();
    std::vector<Item> changed;
    // Tops up one stack and lowers the captured count by what it took, so both loops below share
    // the remainder.
    const auto fill = [&](Item& stack) {
        // Treating a stack size below 1 as 1 matters for the second loop, which would otherwise
        // fill the package with empty stacks.
        const int added = std::min(count, std::max(info->stackSize, 1) - stack.count);
        if (added <= 0) return;
        stack.count += added;
        count -= added;
        changed.push_back(stack);
    };
    // Warehouse stacks are not topped up.
    for (auto& [code, item] : inventory.items) {
        if (item.itemId == itemId && item.isIn(ItemContainerType::Package)) fill(item);
    }
    while (count > 0) {
        const auto location = inventory.freeLocation(ItemContainerType::Package);
        if (!location) break;
        const std::int64_t code = account.world.newCode();
        // The stack is stored with count 0 first, so its cell is taken before the next search for
        // a free one.
        fill(inventory.items[code] = {.code = code, .itemId = itemId, .count = 0, .location = *location});
    }
    sendItems(account, changed, true);
}

void consume(Account& account, Item& item, int count) {
    item.count -= std::min(count, item.count);
    // A used-up item is still sent once, with count 0 and an empty location.
    if (item.count == 0) item.location = {};
    // The copy is needed because erase destroys the object that item refers to.
    const Item rest = item;
    if (rest.count == 0) account.state<Inventory>().items.erase(rest.code);
    sendItems(account, {rest});
}

void takeItem(Account& account, int itemId, int count) {
    auto& items = account.state<Inventory>().items;
    for (auto next = items.begin(); next != items.end() && count > 0;) {
        // The iterator moves on before consume, which may erase this entry; erasing from a map
        // leaves the other iterators valid.
        Item& item = (next++)->second;
        // consume gets the old count and cuts it to the stack, while count drops by the stack's
        // size. Taking 7 from stacks of 5 and 4 takes 5, leaves 2, takes 2 and ends with count at
        // -2.
        if (item.itemId == itemId && item.isStored()) consume(account, item, std::exchange(count, count - item.count));
    }
}

}  // namespace qiv::devserver
