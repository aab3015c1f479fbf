/*
 * Keeps the arena's opponents, remaining fights and cool-down. The opponents stay in their slots
 * while sortUserList orders indexes to them, and the cool-down is stored as an end time that the
 * scheduled onUpdateTime checks.
 */
#include "model/user/CUserTournamentManager.h"

#include "model/Countdown.h"
#include "util/Notes.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace qiv {
namespace {

constexpr int kDailyFights = 10;

}  // namespace

CUserTournamentManager::CUserTournamentManager() {
    // 0 is a valid slot, so unused entries need kNoSlot. clear() gets the same filling by
    // assigning a newly constructed object.
    rankOrder.fill(kNoSlot);
}

void CUserTournamentManager::initFightTimeCD(int seconds) {
    fightCdEnd = countdownEnd(seconds);
}

void CUserTournamentManager::startSchedule() {
    scope_.schedule("cool-down", 1, [this] { onUpdateTime(); });
}

void CUserTournamentManager::onUpdateTime() {
    if (!expireCountdown(fightCdEnd)) return;
    post(note::TOURNAMENT_FIGHTTIME_CHANGE);
    post(note::TOURNAMENT_SPARK_CHANGE);
}

void CUserTournamentManager::sortUserList() {
    // The first empty slot ends the list. Ranks 40, 12 and 25 followed by an empty slot give the
    // order 1, 2, 0 and then kNoSlot.
    const auto firstEmpty = std::ranges::find(opponents, 0, &TournamentOpponent::userCode);
    const auto listed = std::span(rankOrder).first(firstEmpty - opponents.begin());
    rankOrder.fill(kNoSlot);
    std::iota(listed.begin(), listed.end(), 0);
    std::ranges::stable_sort(listed, {}, [this](int slot) { return opponents[slot].rank; });
    post(note::TOURNAMENT_USERLIST_CHANGE);
}

void CUserTournamentManager::addHistory(TournamentHistory entry) {
    history.push_back(std::move(entry));
}

void CUserTournamentManager::clearHistory() {
    history.clear();
}

void CUserTournamentManager::dayReset() {
    fightsLeft = kDailyFights;
    fightsBought = 0;
    post(note::TOURNAMENT_SPARK_CHANGE);
}

void CUserTournamentManager::clear() {
    *this = {};
}

}  // namespace qiv
