/*
 * Keeps a running copy of the server's time and puts moments and durations into words.
 * `setGameTime` starts a one-second tick, and each tick adds the wall time gone by since the one
 * before. The functions that format text are static and do not read that clock.
 */
#include "services/TimeManager.h"

#include <algorithm>
#include <chrono>

#include "engine/Clock.h"
#include "engine/Singleton.h"
#include "util/I18N.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

constexpr std::string_view kTick = "tick";

Seconds wallSeconds() {
    return static_cast<Seconds>(wallClock());
}

std::string withUnit(Seconds amount, std::string_view unitKey) {
    return std::to_string(amount) + tr(unitKey);
}

std::string dateInWords(const LocalTime& t) {
    return withUnit(t.year, "COMMON_YEAR") + withUnit(t.month, "COMMON_MON") + withUnit(t.day, "COMMON_RI");
}

}  // namespace

TimeManager& TimeManager::sharedManager() {
    return singleton<TimeManager>();
}

void TimeManager::setGameTime(Seconds time) {
    gameTime_ = time;
    // The first tick measures from here; from the initial 0 it would add the whole wall time.
    lastWallTime_ = wallSeconds();
    scope_.schedule(kTick, 1.0f, [this] { onUpdateTime(); });
}

void TimeManager::clear() {
    scope_.unschedule(kTick);
}

void TimeManager::onUpdateTime() {
    // Timers stand still while the game is in the background, so the ticks cannot simply be counted.
    const Seconds now = wallSeconds();
    // After 90 seconds without a tick, the next one adds all 90.
    gameTime_ += now - lastWallTime_;
    lastWallTime_ = now;
}

int TimeManager::getTimeLeft(Seconds time) const {
    return time > gameTime_ ? saturate(time - gameTime_) : 0;
}

int TimeManager::getTimePast(Seconds time) const {
    // 0 stands for no time at all, so it must not count as a moment long past.
    return time != 0 && time < gameTime_ ? saturate(gameTime_ - time) : 0;
}

// 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, and give days, hours and minutes; the
// seconds are left out from a full day on. A smaller unit is written even when it is 0.
std::string TimeManager::getTimeLeftStr(Seconds duration) {
    const std::string hours = withUnit(duration % kSecondsPerDay / kSecondsPerHour, "COMMON_HOUR");
    const std::string minutes = withUnit(duration % kSecondsPerHour / kSecondsPerMinute, "COMMON_MIN");
    const std::string seconds = withUnit(duration % kSecondsPerMinute, "COMMON_SECOND");
    if (duration >= kSecondsPerDay) return withUnit(duration / kSecondsPerDay, "COMMON_DAY") + hours + minutes;
    if (duration >= kSecondsPerHour) return hours + minutes + seconds;
    return duration >= kSecondsPerMinute ? minutes + seconds : seconds;
}

std::string TimeManager::getTimePastStr(Seconds duration) {
    if (duration >= kSecondsPerDay) return withUnit(duration / kSecondsPerDay, "COMMON_DAY_AGO");
    if (duration >= kSecondsPerHour) return withUnit(duration / kSecondsPerHour, "COMMON_HOUR_AGO");
    // Less than a minute still counts as 1, so 59 seconds do not read as 0 minutes.
    return withUnit(std::max<Seconds>(duration / kSecondsPerMinute, 1), "COMMON_MIN_AGO");
}

int TimeManager::getCurrentMonthDayNum(Seconds time) {
    const LocalTime t = toLocalTime(time);
    // The calendar knows leap years: February 2024 gives 29.
    const auto lastDay = (std::chrono::year(t.year) / t.month / std::chrono::last).day();
    return static_cast<int>(static_cast<unsigned>(lastDay));
}

std::string TimeManager::toDate(Seconds time, DateStyle style) {
    const LocalTime t = toLocalTime(time);
    switch (style) {
        case DateStyle::DateTime:
            return toDate(time, DateStyle::Date) + ' ' + toDate(time, DateStyle::Time);
        case DateStyle::DateInWords:
            return dateInWords(t);
        case DateStyle::Date:
            return formatText("%d-%d-%d", t.year, t.month, t.day);
        case DateStyle::Time:
            return formatText("%d:%d:%d", t.hour, t.minute, t.second);
        default:
            return dateInWords(t) + withUnit(t.hour, "COMMON_HOUR") + withUnit(t.minute, "COMMON_MIN") +
                   withUnit(t.second, "COMMON_SECOND");
    }
}

bool TimeManager::isSameDay(Seconds a, Seconds b) {
    // Comparing the written dates takes in year, month and day at once, in the device's time zone.
    return a != 0 && b != 0 && toDate(a, DateStyle::Date) == toDate(b, DateStyle::Date);
}

}  // namespace qiv
