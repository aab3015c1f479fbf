#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {

std::vector<WindowSeed> socialSeeds() {
    std::vector<WindowSeed> seeds;
    return seeds;
}

}  // namespace qiv::fuzz::seeds
