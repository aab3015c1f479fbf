#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "devserver/features/Users.h"

namespace qiv::devserver {

/// The one gift code that this server accepts, once for each player.
inline constexpr std::string_view kSampleGiftCode = "WILLOW2026";
inline constexpr std::array kSampleGift{std::pair{moneyItem(MoneyType::Copper), 5000},
                                        std::pair{moneyItem(MoneyType::SpiritStones), 50}};

}  // namespace qiv::devserver
