#pragma once

#include <cstdint>
#include <string_view>

namespace qiv {

/// A moment on the server's clock (seconds since the epoch), or a span of it.
using Seconds = std::int64_t;

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// A moment as the device's calendar and clock show it.
struct LocalTime {
    int year = 0;
    int month = 0;  ///< 1 to 12
    int day = 0;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalTime toLocalTime(Seconds time);

/// The local midnight that begins a date written year-month-day; 0 when the text has fewer fields.
Seconds localMidnight(std::string_view date);

}  // namespace qiv
