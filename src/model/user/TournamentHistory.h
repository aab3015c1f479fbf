#pragma once

#include <cstdint>
#include <string>

namespace qiv {

/// One arena battle that the player fought, as attacker or as defender.
struct TournamentHistory {
    std::string attackerNickName;
    std::string defenderNickName;
    int date = 0;  ///< Server time.
    bool won = false;
    bool playerAttacked = false;
    int idHigh = 0;
    int idLow = 0;
    int rankChange = 0;  ///< Positive when the player rose.

    std::int64_t getBattleId() const;
    /// How long ago the battle was, in its largest whole unit.
    std::string getBattleTime() const;
    std::string getRichText() const;
};

}  // namespace qiv
