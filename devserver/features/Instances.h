#pragma once

#include <map>

namespace qiv::devserver {

struct InstanceProgress {
    struct Floor {
        int stars = 0;
        bool foughtToday = false;  ///< Only an elite floor is ever used up.
    };
    struct Instance {
        std::map<int, Floor> cleared;
        bool rewardTaken = false;
    };

    std::map<int, Instance> instances;
    int eliteResetsUsed = 0;
};

}  // namespace qiv::devserver
