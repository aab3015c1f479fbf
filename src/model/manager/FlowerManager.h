#pragma once

#include <cstdint>
#include <string>

namespace qiv {

/// The flowers of the player and of the one about to be given some.
class FlowerManager {
public:
    static constexpr int kNoFlower = -1;

    static FlowerManager& sharedManager();

    std::int64_t targetCode = 0;
    std::string targetName;
    int targetValue = 0;
    int otherFlowerCount = 0;
    int myFlowerCount = 0;
    /// The type of the flowers that wait to rain on the screen.
    int pendingFlower = kNoFlower;

    void clear() { *this = {}; }
};

}  // namespace qiv
