#pragma once

namespace qiv {

struct ESCORT_INFO;

enum class EscortRole { Owner, Guard, Robber };

struct EscortShare {
    int copper = 0;
    int prestige = 0;
};

/// What a cart that has been robbed so many times pays its owner or its guard on arrival, or yields to its next robber.
EscortShare escortShare(EscortRole role, const ESCORT_INFO& kind, int ownerLevel, int timesRobbed);

}  // namespace qiv
