#pragma once

#include "util/LocalTime.h"

namespace qiv {

// A countdown is kept as its end on the server clock, 0 meaning none.

/// The end of a countdown that starts now; none unless `seconds` is above 0.
Seconds countdownEnd(int seconds);

/// Clears a countdown that has run out, and tells whether it did.
bool expireCountdown(Seconds& end);

}  // namespace qiv
