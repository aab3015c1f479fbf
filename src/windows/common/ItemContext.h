#pragma once

namespace qiv {

/// Where the item of a cell or tooltip lives, and so what the value handed to them means.
enum class ItemContext {
    None = 0,

    // The containers, numbered as ItemContainerType is. The value is an item's code.
    Recover = 1,
    Package = 2,
    Warehouse = 3,
    Equipment = 4,

    Shop = 100,       ///< An offer of the shop; the value is an item id.
    Synthesis = 102,  ///< A record that is in no container, handed over by pointer.
    Catalogue = 103,  ///< An item that nobody owns; the value is an item id.
};

}  // namespace qiv
