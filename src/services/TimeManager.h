#pragma once

#include <string>
#include <string_view>

#include "engine/Scope.h"
#include "util/LocalTime.h"

namespace qiv {

/// How `TimeManager::toDate` writes a moment. No field is padded with zeros.
enum class DateStyle {
    DateTimeInWords = 0,
    DateTime = 1,  ///< 2013-5-7 9:3:0
    DateInWords = 10,
    Date = 11,  ///< 2013-5-7
    Time = 21,  ///< 9:3:0
};

/// The game server's clock. Countdowns are kept as end times on it, 0 meaning none.
class TimeManager {
public:
    static TimeManager& sharedManager();

    /// Sets the clock, which from then on follows the device's clock once a second.
    void setGameTime(Seconds time);
    Seconds getGameTime() const { return gameTime_; }
    /// Stops the clock at its last value.
    void clear();

    /// Seconds until `time`; 0 once it has come.
    int getTimeLeft(Seconds time) const;
    /// Seconds since `time`; 0 when it is 0 or still to come.
    int getTimePast(Seconds time) const;

    /// A duration in its three largest units at most.
    static std::string getTimeLeftStr(Seconds duration);
    /// So many minutes, hours or days ago.
    static std::string getTimePastStr(Seconds duration);

    // Dates are those of the device's time zone.
    static Seconds getTimeValue(std::string_view date) { return localMidnight(date); }
    static int getYear(Seconds time) { return toLocalTime(time).year; }
    static int getMonth(Seconds time) { return toLocalTime(time).month; }
    static int getDay(Seconds time) { return toLocalTime(time).day; }
    static int getCurrentMonthDayNum(Seconds time);
    static std::string toDate(Seconds time, DateStyle style);
    /// False when either is 0.
    static bool isSameDay(Seconds a, Seconds b);

private:
    void onUpdateTime();

    Seconds gameTime_ = 0;
    Seconds lastWallTime_ = 0;
    Scope scope_;
};

}  // namespace qiv
