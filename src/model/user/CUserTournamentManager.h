#pragma once

#include "engine/Scope.h"
#include "model/user/TournamentHistory.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qiv {

struct TournamentOpponent {
    std::int64_t userCode = 0;  ///< 0 for an empty slot.
    std::string name;
    int rank = 0;
    int level = 0;
    int heroId = 0;
};

struct TournamentTopUser {
    std::int64_t userCode = 0;
    std::string name;
    int rank = 0;
    int level = 0;
    int rankState = 0;
    int fightPower = 0;
    int heroId = 0;
};

/// The payload of "TOURNAMENT_TOPUSER".
struct TournamentTopUserNotify {
    std::vector<TournamentTopUser> users;
};

/// The player's standing in the arena, the opponents on offer and the battle history.
class CUserTournamentManager {
public:
    static constexpr int kOpponentCount = 6;
    static constexpr int kNoSlot = -1;

    CUserTournamentManager();

    int ownRank = 0;
    int winCount = 0;
    int fightsBought = 0;
    int fightsLeft = 0;
    std::int64_t fightCdEnd = 0;  ///< Server time of the next allowed challenge; 0 for now.
    std::array<TournamentOpponent, kOpponentCount> opponents;
    /// Indexes into `opponents` by ascending rank, then `kNoSlot`.
    std::array<int, kOpponentCount> rankOrder{};
    std::vector<TournamentHistory> history;

    void initFightTimeCD(int seconds);
    void startSchedule();
    /// Rebuilds `rankOrder` and announces the opponents.
    void sortUserList();

    void addHistory(TournamentHistory entry);
    void clearHistory();

    void dayReset();
    void clear();

private:
    void onUpdateTime();

    Scope scope_;
};

}  // namespace qiv
