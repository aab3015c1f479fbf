#pragma once

#include "devserver/World.h"

namespace qiv::devserver {

/// The flowers a player has been given. The world lives only as long as the server, so its day is its whole life.
struct Blossoms {
    int received = 0;  ///< Blooms, as the flower table counts them.
    int charm = 0;
};

}  // namespace qiv::devserver
