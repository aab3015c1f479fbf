#pragma once

#include <cstdint>
#include <vector>

namespace qiv::devserver {

/// One arena fight, as one of its two players remembers it.
struct ArenaBout {
    std::int64_t opponentCode = 0;
    std::int32_t time = 0;
    bool attacked = false;
    bool won = false;
    int rankChange = 0;
};

struct ArenaHistory {
    std::vector<ArenaBout> bouts;  ///< Oldest first, as the history page lists them.
};

}  // namespace qiv::devserver
