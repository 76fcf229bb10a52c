// SPDX-License-Identifier: MIT
// ZEB_DateTime_Calendar.cpp - calendar functions on dates: the weekday of a date, a date packed
// into one number (year * 10000 + month * 100 + day) and back, the previous and the next day,
// the order of two records, and the difference of two dates in years, months and days.
//
// Dates are proleptic Gregorian, reckoned as day numbers (civil_date.h), not as local midnights
// through mktime: stepping a day or finding a weekday is then immune to daylight saving and to
// the zone's history, and gives the mktime answer everywhere a local midnight exists. Like
// mktime, a month or day outside its range counts on from the date's start (2011-02-30 is
// 2011-03-02, month 13 is January of the next year).
//
// Range: the weekday takes any int date whose normalised year, less 1900, fits an int (the
// broken-down time's range); outside it the result is -1. The day steps take any record, and
// store a result only when its year fits the record's year field (0..65535); otherwise the
// output record is left as it was. These functions use only year .. second of the records.
#include <climits>
#include <cstdint>

#include <ZebLib.h>

#include "ZEB_DateTime_Fields.h"
#include "civil_date.h"

using namespace zeb::datetime;

namespace {

constexpr std::int64_t kLowestWeekdayYear = std::int64_t{INT_MIN} + 1900;
constexpr std::int64_t kHighestWeekdayYear = std::int64_t{INT_MAX} + 1900;
constexpr std::int64_t kHighestRecordYear = 65535;  // unsigned 16-bit year field

// Moves the date of `in` by `delta` days into `out`; reads all of `in` before storing, so the
// two may be the same record. Time of day and every other field of `out` stay as they are.
void stepDays(const ZEB_DateTime_s &in, ZEB_DateTime_s &out, int delta) {
    const std::int64_t days = daysFromNormalised(in.year, in.month, in.day) + delta;
    const CivilDate date = civilFromDays(days);
    if (date.year < 0 || date.year > kHighestRecordYear) return;
    storeDate(out, date.year, date.month, date.day);
}

// Field difference for the order of two records: the first record's value less the second's.
template <typename Field>
int difference(Field first, Field second) {
    return static_cast<int>(first) - static_cast<int>(second);
}

}  // namespace

// 0 = Sunday .. 6 = Saturday; -1 when the date lies outside the broken-down time's range.
int ZEB_GetWeekday(int year, int month, int day) {
    const std::int64_t days = daysFromNormalised(year, month, day);
    const std::int64_t normalisedYear = civilFromDays(days).year;
    if (normalisedYear < kLowestWeekdayYear || normalisedYear > kHighestWeekdayYear) return -1;
    return weekdayFromDays(days);
}

// year * 10000 + month * 100 + day, no range test: (2011, 13, 40) gives 20111340.
long ZEB_Calc_Integrated_YMD(int year, int month, int day) {
    return static_cast<long>(year) * 10000 + static_cast<long>(month) * 100 + day;
}

// The inverse, with C's truncating division: 20111223 gives 2011, 12, 23. A null output is
// skipped.
void ZEB_Extract_YMD_from_Integrated_YMD(long iymd, int *year, int *month, int *day) {
    if (day != nullptr) *day = static_cast<int>(iymd % 100);
    if (month != nullptr) *month = static_cast<int>((iymd / 100) % 100);
    if (year != nullptr) *year = static_cast<int>(iymd / 10000);
}

// The date before that of `curr_datetime` into `prev_datetime` (year, month, day only). 1; 0
// for a null record.
int ZEB_DateTime_Get_PrevDay(ZEB_DateTime_s *curr_datetime, ZEB_DateTime_s *prev_datetime) {
    if (curr_datetime == nullptr || prev_datetime == nullptr) return 0;
    stepDays(*curr_datetime, *prev_datetime, -1);
    return 1;
}

// The date after that of `curr_datetime` into `next_datetime` (year, month, day only). 1; 0
// for a null record.
int ZEB_DateTime_Get_NextDay(ZEB_DateTime_s *curr_datetime, ZEB_DateTime_s *next_datetime) {
    if (curr_datetime == nullptr || next_datetime == nullptr) return 0;
    stepDays(*curr_datetime, *next_datetime, +1);
    return 1;
}

// At the first of year, month, day, hour, minute, second that differs: the first record's
// value less the second's (2011 against 2009 gives 2); 0 when all six are equal. Callers may
// rely on the size of the difference, not just its sign. A null record compares as 0.
int ZEB_DateTime_Compare(ZEB_DateTime_s *p_zebdt1, ZEB_DateTime_s *p_zebdt2) {
    if (p_zebdt1 == nullptr || p_zebdt2 == nullptr) return 0;
    const ZEB_DateTime_s &a = *p_zebdt1;
    const ZEB_DateTime_s &b = *p_zebdt2;
    if (a.year != b.year) return difference(a.year, b.year);
    if (a.month != b.month) return difference(a.month, b.month);
    if (a.day != b.day) return difference(a.day, b.day);
    if (a.hour != b.hour) return difference(a.hour, b.hour);
    if (a.minute != b.minute) return difference(a.minute, b.minute);
    return difference(a.second, b.second);
}

// Whole years, remaining months and remaining days from the first date to the last into the
// age record (its time of day 0). A borrowed month counts 30 days whatever the months involved,
// so 2011-01-31 to 2011-03-01 is 1 month 0 days. A last date before the first gives 0, 0, 0.
// The age record may be one of the two dates: both are read before it is written.
void ZEB_DateTime_CalcAge(ZEB_DateTime_s *p_zebdtlast, ZEB_DateTime_s *p_zebdtfirst,
                          ZEB_DateTime_s *p_zebdtAge) {
    if (p_zebdtlast == nullptr || p_zebdtfirst == nullptr || p_zebdtAge == nullptr) return;
    int years = difference(p_zebdtlast->year, p_zebdtfirst->year);
    int months = difference(p_zebdtlast->month, p_zebdtfirst->month);
    int days = difference(p_zebdtlast->day, p_zebdtfirst->day);
    if (days < 0) {
        months -= 1;
        days += 30;
    }
    if (months < 0) {
        years -= 1;
        months += 12;
    }
    if (years < 0) years = months = days = 0;
    clearDateTimeFields(*p_zebdtAge);
    storeDate(*p_zebdtAge, years, months, days);
}
