/*
 * Keeps each of the player's items once, by its code, in `items_`, while the containers and the
 * heroes' slots are given codes that lead back to it. A record from the server enters through
 * `pushItem`, which clears the old place with `takeOut`, fills the new one with `place`, and posts
 * a note for each change that took effect. Sorting goes the other way: it plans on copies and
 * sends move requests, leaving `items_` and the containers as they are.
 */
#include "model/user/CUserItemManager.h"

#include <algorithm>
#include <span>

#include "configs/ItemTables.h"
#include "engine/Notifications.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTaskManager.h"
#include "network/requests/ItemRequests.h"
#include "protocol/ItemMessages.h"
#include "util/LookUp.h"
#include "util/Notes.h"
#include "util/UnitExchange.h"

namespace qiv {
namespace {

struct Stack {
    std::int64_t code;
    int position;
    int itemId;
    int count;
    int limit;
};

// Puts the larger first, despite its name: the higher `itemId`, then the fuller stack. `fillUp`
// needs stacks of the same item side by side, and the fuller ones are topped up from the smaller.
bool less_item(const Stack& a, const Stack& b) {
    return std::tie(a.itemId, a.count) > std::tie(b.itemId, b.count);
}

void requestMove(const Stack& stack, ItemContainerType container, int position) {
    CMessageHandlerCollection::CG_ITEM_MOVE_Generator(gameChannel(), stack.code, container, position);
}

/// Tops `stack` up from the stacks of the same item that lead `later`.
void fillUp(Stack& stack, std::span<Stack> later, ItemContainerType container) {
    for (Stack& source : later) {
        // Stacks of one item stand together after the sort, so the first different item ends the
        // run. With a limit of 99 and stacks of 60, 50 and 30, the first takes 39 and is full; the
        // second, left with 11, takes the 30 on its own turn and ends at 41.
        if (source.itemId != stack.itemId || stack.count >= stack.limit) return;
        const int moved = std::min(source.count, stack.limit - stack.count);
        stack.count += moved;
        source.count -= moved;
        requestMove(source, container, stack.position);
    }
}

void announce(const CUserItem& item, bool removed) {
    const auto name = item.container == ItemContainerType::Recover     ? note::RECOVER_ITEM_CHANGE
                      : item.container == ItemContainerType::Package   ? note::PACKAGE_ITEM_CHANGE
                      : item.container == ItemContainerType::Warehouse ? note::WAREHOUSE_ITEM_CHANGE
                                                                       : note::HERO_ITEM_CHANGE;
    post(name, Payload::of(ItemNotify{removed, item.code, item.position}));
}

}  // namespace

void CUserItemManager::pushItem(const Protocol_Item& record) {
    if (record.code == 0) return;  // It would pass for every empty position.
    CUserItem& item = items_[record.code];
    // Must run before the fields are overwritten, since it reads the old container, position and
    // owner. A new item still has the container `None` and is passed over.
    takeOut(item);
    const int oldItemId = item.itemId;

    item.code = record.code;
    item.container = record.container;
    item.ownerHeroId = UnitExchange::getLowInt(record.ownerHeroId);
    item.position = record.position;
    item.itemId = record.itemId;
    item.count = record.count;
    item.price = record.price;
    item.strengthenLevel = record.strengthenLevel;
    std::ranges::copy(record.attribs, item.attribs.begin());
    // After the erase, `item` refers to nothing, so the lines below use `record` and the saved
    // `oldItemId`.
    if (!place(item)) items_.erase(record.code);

    player().tasks().onItemChange(record.itemId);
    if (oldItemId != record.itemId) player().tasks().onItemChange(oldItemId);
}

void CUserItemManager::takeOut(const CUserItem& item) {
    bool wasThere = false;
    if (item.container == ItemContainerType::Recover) {
        wasThere = recover.removeItemByCode(item.code);
    } else if (item.container == ItemContainerType::Package) {
        // The code goes along with the position because another item may stand there by now: when
        // A and B swap places 0 and 1 and A's record comes first, place 1 has already been given
        // to A as B is taken out.
        wasThere = package.removeItemByPos(item.position, item.code);
    } else if (item.container == ItemContainerType::Warehouse) {
        wasThere = warehouse.removeItemByPos(item.position, item.code);
    } else if (item.container == ItemContainerType::Equipment) {
        CUserHero* hero = player().getHero(item.ownerHeroId);
        wasThere = hero && hero->removeEquipment(item.position, item.code);
    }
    if (wasThere) announce(item, true);
}

bool CUserItemManager::place(const CUserItem& item) {
    if (item.container == ItemContainerType::Recover) {
        recover.pushItem(item.code);
    } else if (item.container == ItemContainerType::Package) {
        package.setItem(item.position, item.code);
    } else if (item.container == ItemContainerType::Warehouse) {
        warehouse.setItem(item.position, item.code);
    } else if (item.container == ItemContainerType::Equipment) {
        CUserHero* hero = player().getHero(item.ownerHeroId);
        // The hero may be unknown or may not accept the item. True still keeps the item in
        // `items_`, but no note is posted.
        if (!hero || !hero->setEquipment(item.position, item.code)) return true;
    } else {
        return false;
    }
    announce(item, false);
    return true;
}

const CUserItem* CUserItemManager::getItem(std::int64_t code) const {
    return lookUp(items_, code);
}

const CUserItem* CUserItemManager::getOtherItem(std::int64_t code) const {
    return lookUp(otherItems_, code);
}

const CUserItem* CUserItemManager::getSealItem(int attribute, int sealId) const {
    for (const CItemContainer* container : {&package, &warehouse}) {
        for (const std::int64_t code : *container) {
            // An empty position has code 0, which `pushItem` does not store, so the lookup gives
            // null.
            const CUserItem* item = getItem(code);
            const ITEM_INFO* row = item ? item->info() : nullptr;
            if (row && row->kind == ItemKind::Seal && row->kindParam == attribute && row->level == sealId) return item;
        }
    }
    return nullptr;
}

int CUserItemManager::countIn(const CItemContainer& container, int itemId) const {
    int pieces = 0;
    for (const std::int64_t code : container) {
        if (const CUserItem* item = getItem(code); item && item->itemId == itemId) pieces += item->count;
    }
    return pieces;
}

int CUserItemManager::getItemCountById(int itemId, bool withWarehouse) const {
    return countIn(package, itemId) + (withWarehouse ? countIn(warehouse, itemId) : 0);
}

int CUserItemManager::getEquipmentCountById(int itemId) const {
    // Counts items rather than pieces, whichever hero wears them.
    return static_cast<int>(std::ranges::count_if(items_, [itemId](const auto& entry) {
        return entry.second.itemId == itemId && entry.second.container == ItemContainerType::Equipment;
    }));
}

std::int64_t CUserItemManager::getItemCodeById(int itemId) const {
    // The map runs in rising order of codes, so the lowest matching code wins.
    for (const auto& [code, item] : items_) {
        if (item.itemId == itemId && item.container != ItemContainerType::Recover) return code;
    }
    return 0;
}

void CUserItemManager::sortPackage() const {
    sort(package, ItemContainerType::Package);
}

void CUserItemManager::sortWarehouse() const {
    sort(warehouse, ItemContainerType::Warehouse);
}

void CUserItemManager::sort(const CItemContainer& container, ItemContainerType type) const {
    std::vector<Stack> stacks;
    for (const std::int64_t code : container) {
        const CUserItem* item = getItem(code);
        const ITEM_INFO* row = item ? item->info() : nullptr;
        if (row) stacks.push_back({code, item->position, item->itemId, item->count, row->stackSize});
    }
    // Stable, so that sorting what is sorted moves nothing.
    std::ranges::stable_sort(stacks, less_item);

    for (std::size_t i = 0; i < stacks.size(); ++i) {
        if (stacks[i].count > 0) fillUp(stacks[i], std::span(stacks).subspan(i + 1), type);
    }
    int position = 0;
    for (const Stack& stack : stacks) {
        if (stack.count == 0) continue;
        // Targets rise from 0 without gaps, and stacks that were merged away take none. With
        // stacks at 0, 3 and 4, the first stays and the others are sent to 1 and 2.
        if (stack.position != position) requestMove(stack, type, position);
        ++position;
    }
}

bool CUserItemManager::pushOtherItem(const CUserItem& item) {
    return otherItems_.insert_or_assign(item.code, item).second;
}

}  // namespace qiv
