#pragma once

namespace qiv {

/// The record of note::ITEM_SELECT_CHANGE: the item cell that the player has tapped.
struct ItemSelectedNotify {
    /// Where the cell's item lives: the number of its ItemContext.
    int context = 0;
    int index = 0;
};

}  // namespace qiv
