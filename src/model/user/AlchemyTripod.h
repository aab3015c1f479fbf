#pragma once

#include <cstdint>

namespace qiv {

/// One furnace. Its countdowns are end times on the server clock, 0 meaning none.
struct AlchemyTripod {
    static constexpr int kNoPill = 0;
    static constexpr int kCoinPill = 1;  ///< Burns a fire, and is the only pill that can be stolen.
    static constexpr int kExpPill = 2;

    int index = 0;
    int level = 0;  ///< 0 until the furnace is opened.
    int pillType = kNoPill;
    int pillQuality = 0;
    int heroId = 0;  ///< The hero who takes an experience pill.
    int pillExtra = 0;
    int stealCount = 0;
    std::int64_t pillEnd = 0;
    std::int64_t firewoodCdEnd = 0;
    std::int64_t protectEnd = 0;

    void initDrugCD(int seconds);
    void initAddFirewoodCD(int seconds);
    void initProtectedCD(int seconds);

    /// Ends the countdowns that have run out, and tells whether the pill's was one of them.
    bool checkTime();
    /// Empties the furnace after a harvest.
    void afterGain();
    /// Posts "ALCHEMY_STOVE_STATE_CHANGE" with this furnace's index.
    void announceChange() const;

    bool canAddFire() const;
    bool canAddFireCD() const;
    bool canSteal() const;
    bool canStealCD() const;

    void clear();
};

}  // namespace qiv
