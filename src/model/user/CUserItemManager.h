#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "model/user/CItemContainer.h"
#include "model/user/CUserItem.h"

namespace qiv {

struct Protocol_Item;

/// The record of "RECOVER_", "PACKAGE_", "WAREHOUSE_" and "HERO_ITEM_CHANGE". When it tells of a removal, the item
/// still shows its old place.
struct ItemNotify {
    bool removed = false;
    std::int64_t code = 0;
    int position = 0;

    bool operator==(const ItemNotify&) const = default;
};

/// The player's items and where each lies. Only the server moves them.
class CUserItemManager {
public:
    static constexpr int kStartingCapacity = 18;
    static constexpr std::size_t kRecoverLimit = 15;

    /// Takes the item from its old place and puts it in the new one, announcing both.
    void pushItem(const Protocol_Item& record);

    // Null when there is no such item.
    const CUserItem* getItem(std::int64_t code) const;
    const CUserItem* getOtherItem(std::int64_t code) const;
    /// The first such seal in the package, else in the warehouse.
    const CUserItem* getSealItem(int attribute, int sealId) const;

    /// The pieces in the package and, when asked, in the warehouse.
    int getItemCountById(int itemId, bool withWarehouse) const;
    int getEquipmentCountById(int itemId) const;
    /// The first such item that is not sold; 0 when there is none.
    std::int64_t getItemCodeById(int itemId) const;
    int getPackageIdleCount() const { return packageCapacity - package.realCount(); }

    /// Asks the server for the moves that merge the stacks and close the gaps.
    void sortPackage() const;
    void sortWarehouse() const;

    /// Keeps an item that a viewed player's hero wears. Answers whether its code was new.
    bool pushOtherItem(const CUserItem& item);
    void clearOtherItems() { otherItems_.clear(); }

    void clear() { *this = {}; }

    /// What the player has sold and may buy back.
    CItemContainer recover{kRecoverLimit};
    CItemContainer package;
    CItemContainer warehouse;
    int packageCapacity = kStartingCapacity;
    int warehouseCapacity = kStartingCapacity;

    // The synthesis window's item, and the records that it fills for its cells.
    std::int64_t composeItemCode = 0;
    CUserItem composePreview;
    std::array<CUserItem, 6> composeMaterials;
    /// The item for whose sake the player was sent to an instance.
    int trackedItemId = 0;

private:
    void takeOut(const CUserItem& item);
    /// False when the item's container says that it no longer exists.
    bool place(const CUserItem& item);
    int countIn(const CItemContainer& container, int itemId) const;
    void sort(const CItemContainer& container, ItemContainerType type) const;

    std::map<std::int64_t, CUserItem> items_;
    std::map<std::int64_t, CUserItem> otherItems_;
};

}  // namespace qiv
