/*
 * Runs a furnace's three countdowns and answers from them what can be done with its pill. The
 * questions compare end times with 0 and do not read the clock, so checkTime has to be called
 * repeatedly for an elapsed countdown to count as over.
 */
#include "model/user/AlchemyTripod.h"

#include "configs/ConfigCenter.h"
#include "engine/Notifications.h"
#include "model/Countdown.h"
#include "util/Notes.h"

namespace qiv {

void AlchemyTripod::initDrugCD(int seconds) {
    pillEnd = countdownEnd(seconds);
}

void AlchemyTripod::initAddFirewoodCD(int seconds) {
    firewoodCdEnd = countdownEnd(seconds);
}

void AlchemyTripod::initProtectedCD(int seconds) {
    protectEnd = countdownEnd(seconds);
}

bool AlchemyTripod::checkTime() {
    // Each result is stored first, because calling these inside the || would skip the later
    // countdowns once one had ended.
    const bool pillReady = expireCountdown(pillEnd);
    const bool wantsFirewood = expireCountdown(firewoodCdEnd);
    const bool unprotected = expireCountdown(protectEnd);
    if (pillReady || wantsFirewood || unprotected) announceChange();
    return pillReady;
}

void AlchemyTripod::afterGain() {
    pillType = kNoPill;
    pillEnd = firewoodCdEnd = protectEnd = 0;
    announceChange();
}

void AlchemyTripod::announceChange() const {
    post(note::ALCHEMY_STOVE_STATE_CHANGE, index);
}

bool AlchemyTripod::canAddFire() const {
    return pillType != kNoPill && pillEnd != 0 && firewoodCdEnd == 0;
}

bool AlchemyTripod::canAddFireCD() const {
    return pillType != kNoPill && pillEnd != 0 && firewoodCdEnd != 0;
}

bool AlchemyTripod::canSteal() const {
    return pillType == kCoinPill && pillEnd == 0 && protectEnd == 0 &&
           stealCount < tables().alchemy.settings().stealLimit;
}

bool AlchemyTripod::canStealCD() const {
    return pillType == kCoinPill && pillEnd == 0 && protectEnd != 0;
}

// Keeps the index, which announceChange needs to name the furnace.
void AlchemyTripod::clear() {
    *this = {.index = index};
}

}  // namespace qiv
