/*
 * Keeps a countdown as its end on the game clock: one function sets the end, the other zeroes it
 * once passed.
 */
#include "model/Countdown.h"

#include "services/TimeManager.h"

namespace qiv {

Seconds countdownEnd(int seconds) {
    return seconds > 0 ? TimeManager::sharedManager().getGameTime() + seconds : 0;
}

bool expireCountdown(Seconds& end) {
    if (end == 0 || TimeManager::sharedManager().getTimeLeft(end) > 0) return false;
    end = 0;
    return true;
}

}  // namespace qiv
