// SPDX-License-Identifier: MIT
// civil_date.h - the proleptic Gregorian calendar as a count of days, for the calendar functions.
//
// A date is (y, m, d) with m in 1..12 and d in 1..31; a day number counts days from 1970-01-01
// (day 0, a Thursday). The two conversions are H. Hinnant's days_from_civil and civil_from_days
// ("chrono-Compatible Low-Level Date Algorithms"): the year is shifted to start on 1 March so the
// leap day falls last, then split into 400-year eras of 146097 days. They are exact for every
// year whose day number fits in 64 bits; the callers use years within +/- 2^32, far inside that.
//
// Why days and not mktime: the calendar functions step through dates, not instants. Local
// midnight does not exist in every zone on every day (a skipped day, a zone whose "daylight"
// offset is below its standard one), and there mktime-based stepping repeats or skips dates.
// Counting days gives the same answers as mktime in every zone where each local date has a
// midnight, and the right ones where it does not.
#ifndef ZEB_DATETIME_CIVIL_DATE_H
#define ZEB_DATETIME_CIVIL_DATE_H

#include <cstdint>

namespace zeb::datetime {

struct CivilDate {
    std::int64_t year;
    int month;  // 1..12
    int day;    // 1..31
};

// Quotient and remainder rounded toward minus infinity: the calendar is continuous across year 0.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) noexcept {
    return a - floorDiv(a, b) * b;
}

// Day number of a valid date (month 1..12, day 1..31 within its month).
constexpr std::int64_t daysFromCivil(std::int64_t y, int m, int d) noexcept {
    y -= m <= 2 ? 1 : 0;  // years start on 1 March
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;                          // [0, 399]
    const std::int64_t mp = (m + 9) % 12;                            // [0, 11], March = 0
    const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;             // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // [0, 146096]
    return era * 146097 + doe - 719468;  // 719468: 0000-03-01 to 1970-01-01
}

// Date of a day number.
constexpr CivilDate civilFromDays(std::int64_t z) noexcept {
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;                                       // [0, 146096]
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);                    // [1, 31]
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);                       // [1, 12]
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Weekday of a day number, 0 = Sunday .. 6 = Saturday.
constexpr int weekdayFromDays(std::int64_t z) noexcept {
    return static_cast<int>(floorMod(z + 4, 7));  // day 0 was a Thursday (4)
}

// Day number of a date whose month and day may lie outside their ranges, read the way the
// standard library's mktime normalises a broken-down time: the month first carries into the
// year, then the day counts on from the first of that month (day 0 is the month's eve).
constexpr std::int64_t daysFromNormalised(std::int64_t y, std::int64_t m, std::int64_t d) noexcept {
    const std::int64_t m0 = m - 1;
    return daysFromCivil(y + floorDiv(m0, 12), static_cast<int>(floorMod(m0, 12)) + 1, 1) + d - 1;
}

static_assert(daysFromCivil(1970, 1, 1) == 0);
static_assert(daysFromCivil(2000, 3, 1) == 11017);
static_assert(civilFromDays(-1).year == 1969 && civilFromDays(-1).day == 31);
static_assert(weekdayFromDays(daysFromCivil(2011, 12, 23)) == 5);  // a Friday
static_assert(daysFromNormalised(2011, 2, 30) == daysFromCivil(2011, 3, 2));
static_assert(daysFromNormalised(2011, 13, 0) == daysFromCivil(2011, 12, 31));

}  // namespace zeb::datetime

#endif
