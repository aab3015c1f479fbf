#pragma once

#include <cstdint>
#include <string>

#include "configs/BaseAttribs.h"
#include "protocol/Types.h"

namespace qiv {

struct ITEM_INFO;

/// One stack of an item.
struct CUserItem {
    void clear() { *this = {}; }
    /// Makes this so many of an item as the table has it; false, with nothing changed, when the table has none.
    bool setAsNormalItem(int id, int pieces);
    /// Works the attributes out from the table and the strengthen level.
    void calculateAttribs();

    /// Null when the table lacks the item.
    const ITEM_INFO* info() const;
    // A line for each of these attributes that the item raises.
    std::string getThreeBaseAttrib() const;
    std::string getEquipmentAtkDefAttrib() const;
    /// Whether it is a recipe's ticket, or equipment for whose recipe the player holds the ticket.
    bool canCompose() const;

    std::int64_t code = 0;
    ItemContainerType container = ItemContainerType::None;
    int ownerHeroId = 0;  ///< While it is worn.
    int position = 0;     ///< In its container, or the slot on its hero.
    int itemId = 0;
    int count = 0;
    int price = 0;
    int strengthenLevel = 0;
    BaseAttribs attribs;
};

}  // namespace qiv
