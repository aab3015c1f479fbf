/*
 * Turns one stored arena battle into the text of a history entry: its age, both sides, the outcome
 * and the change of rank. The age comes from a table of units, the words from the translations,
 * and the opponent's nickname is escaped because the result is markup.
 */
#include "model/user/TournamentHistory.h"

#include "services/TimeManager.h"
#include "util/I18N.h"
#include "util/Markup.h"

namespace qiv {
namespace {

constexpr int kSecondsPerMonth = 30 * kSecondsPerDay;

struct AgeUnit {
    int from;  ///< The least age that is told in this unit.
    int length;
    std::string_view word;
};

// Ordered from the longest unit down, since getBattleTime takes the first row whose `from` the age
// reaches: two and a half hours pass the day row and give 2 with the hour word.
constexpr AgeUnit kAgeUnits[] = {
    {13 * kSecondsPerMonth, kSecondsPerMonth, "COMMON_LONG_AGO"},
    {kSecondsPerMonth, kSecondsPerMonth, "COMMON_MON_AGO"},
    {kSecondsPerDay, kSecondsPerDay, "COMMON_DAY_AGO"},
    {kSecondsPerHour, kSecondsPerHour, "COMMON_HOUR_AGO"},
    {kSecondsPerMinute, kSecondsPerMinute, "COMMON_MIN_AGO"},
};

}  // namespace

std::int64_t TournamentHistory::getBattleId() const {
    // The low half goes through an unsigned type, because the sign extension of a negative idLow
    // would fill the high half with ones.
    return std::int64_t{idHigh} << 32 | static_cast<std::uint32_t>(idLow);
}

std::string TournamentHistory::getBattleTime() const {
    const int age = TimeManager::sharedManager().getTimePast(date);
    for (const AgeUnit& unit : kAgeUnits) {
        if (age >= unit.from) return formatText("%d%s", age / unit.length, tr(unit.word));
    }
    return tr("COMMON_JUSTNOW");
}

std::string TournamentHistory::getRichText() const {
    const std::string attacker = playerAttacked ? tr("STRING_YOU") : escapeMarkup(attackerNickName);
    const std::string defender = playerAttacked ? escapeMarkup(defenderNickName) : tr("STRING_YOU");
    const std::string trend = tr(rankChange > 0   ? "COMMON_RANK_UP"
                                 : rankChange < 0 ? "COMMON_RANK_DOWN"
                                                  : "COMMON_RANK_FLAT");
    const std::string places = rankChange > 0 ? formatText("%d%s", rankChange, tr("COMMON_RANK")) : "";
    return getBattleTime() +
           tr("ARENA_HISTORY", attacker, defender, tr(won ? "COMMON_WIN" : "COMMON_LOSE"), trend, places);
}

}  // namespace qiv
