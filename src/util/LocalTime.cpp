/*
 * Turns epoch seconds into calendar fields and a written date into epoch seconds, both by the
 * device's own time zone. The two functions work independently.
 */
#include "util/LocalTime.h"

#include <ctime>

#include "util/Saturate.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

// Being `long long`, it makes both year sums 64-bit, so they cannot overflow an `int` before
// `saturate` narrows them.
constexpr long long kFirstYear = 1900;

}  // namespace

// All fields are 0 when the platform cannot convert the moment. Months count from 0 in `std::tm`,
// hence the + 1.
LocalTime toLocalTime(Seconds time) {
    const auto moment = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&moment, &local)) return {};
    return {.year = saturate(local.tm_year + kFirstYear),
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}

Seconds localMidnight(std::string_view date) {
    const std::vector<int> fields = StringUtil::toIntArray(date, "-");
    // Even an empty text gives one field, a 0, so the count is what tells a date from other text.
    if (fields.size() < 3) return 0;
    std::tm local{};
    local.tm_year = saturate(fields[0] - kFirstYear);
    local.tm_mon = fields[1] - 1;
    local.tm_mday = fields[2];
    local.tm_isdst = -1;  // Whatever the zone's own rule says for that day.
    // `mktime` carries surplus days over: 2023-2-30 gives the midnight of 2 March 2023.
    return std::mktime(&local);
}

}  // namespace qiv
