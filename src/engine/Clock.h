#pragma once

#include <cstdint>

namespace qiv {

/// The game advances in steps of this many seconds, whatever the display does.
inline constexpr float kFrameSeconds = 1.0f / 60;

/// Seconds since 1970.
double wallClock();

/// Detaches the wall clock from real time: from `start` on, it moves only by `advanceSteppedClock`.
void useSteppedClock(double start);
/// Does nothing while the clock is real.
void advanceSteppedClock(double seconds);

void seedRandom(std::uint32_t seed);
/// Both ends are included.
int randomInt(int low, int high);
float randomFloat(float low, float high);

}  // namespace qiv
