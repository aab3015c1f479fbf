/*
 * Holds an account's spirits, its reading station and its open package cells.
 */
#pragma once

#include "protocol/SpiritMessages.h"

namespace qiv::devserver {

struct Spirits {
    std::vector<Protocol_SpiritInfo> all;
    std::uint8_t tien = 0;
    std::uint8_t packageOpenCount = 10;
};

}  // namespace qiv::devserver
