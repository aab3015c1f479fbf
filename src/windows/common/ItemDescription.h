#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace qiv {

struct ITEM_INFO;

/// What one piece has beyond its row of the item table.
struct ItemDetails {
    int strengthenLevel = 0;
    int price = 0;  ///< 0 leaves the price out.
    int moneyType = 1;
};

/// The text of an item's tooltip. Its recipe lines count what the player holds.
std::string describeItem(const ITEM_INFO& info, const ItemDetails& details);

/// The colour of an item's name; none for an unknown quality.
std::optional<Color> itemQualityColour(int quality);
/// The same in lists of equipment, which colour qualities 0 to 4 only: the orange of the highest is the tooltip's.
std::optional<Color> listQualityColour(int quality);

}  // namespace qiv
