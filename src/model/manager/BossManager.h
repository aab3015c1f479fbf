#pragma once

#include "engine/Scope.h"

#include <cstdint>
#include <map>
#include <vector>

namespace qiv {

/// Which world bosses are alive, and the player's wait after being slain by one.
class BossManager {
public:
    /// The map of a boss that has died or left.
    static constexpr int kGone = -1;

    static BossManager& sharedManager();

    std::map<int, int> aliveBosses;  ///< Boss id to map id.
    std::int64_t dieCdEnd = 0;       ///< Server time at which the player may fight again; 0 for now.

    /// The outcome of the last boss fight; the two lists run in parallel.
    std::int64_t lastFightValue = 0;
    std::vector<int> rewardItemIds;
    std::vector<int> rewardCounts;

    bool hasBoss() const { return !aliveBosses.empty(); }
    /// 0 when the boss is not alive.
    int getBossMapId(int bossId) const;
    void updateBossState(int bossId, int mapId);

    void initDieCD(int seconds);
    /// Asks the server to end the wait, for a price.
    void clearDieCD() const;

    /// Both show a hint when the player may not.
    void fightBoss(std::int64_t npcCode) const;
    void findPathToBoss(int bossId) const;

    void clear();

private:
    void onUpdateTime();

    Scope scope_;
};

}  // namespace qiv
