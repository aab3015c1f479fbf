/*
 * Serves the time and the random numbers from two singletons. Once a stepped time is set it takes
 * the place of the system clock, and one generator feeds both random functions, so a seed fixes
 * the order of their results together.
 */
#include "engine/Clock.h"

#include <chrono>
#include <optional>
#include <random>

#include "engine/Singleton.h"

namespace qiv {
namespace {

struct SteppedClock {
    std::optional<double> now;
};

struct RandomSource {
    std::mt19937 generator{std::random_device{}()};
};

}  // namespace

double wallClock() {
    if (const auto& now = singleton<SteppedClock>().now) return *now;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void useSteppedClock(double start) {
    singleton<SteppedClock>().now = start;
}

void advanceSteppedClock(double seconds) {
    if (auto& now = singleton<SteppedClock>().now) *now += seconds;
}

void seedRandom(std::uint32_t seed) {
    singleton<RandomSource>().generator.seed(seed);
}

int randomInt(int low, int high) {
    // The distribution needs `low <= high`; an empty or reversed range gives `low` and leaves the
    // generator's state as it was.
    if (high <= low) return low;
    return std::uniform_int_distribution(low, high)(singleton<RandomSource>().generator);
}

float randomFloat(float low, float high) {
    return low + (high - low) * std::generate_canonical<float, 24>(singleton<RandomSource>().generator);
}

}  // namespace qiv
