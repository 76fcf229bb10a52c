// SPDX-License-Identifier: MIT
// Fuzz target "datetime_calendar": the calendar functions on any fields, checked against the C
// library's own calendar (timegm, which normalises a broken-down time the way these functions
// promise to, asked only about years near 2000 where it is exact) and against their invariants:
//   - ZEB_GetWeekday gives timegm's weekday of the normalised date, or -1 exactly when timegm
//     cannot represent that date;
//   - ZEB_DateTime_Get_NextDay and _PrevDay store timegm's date one day on or back, and only
//     year, month and day; a result whose year does not fit the record leaves it alone; the
//     stored date is valid; next(prev(d)) and prev(next(d)) give d's normalised date; input and
//     output may be one record; the weekday moves on by one;
//   - packing and unpacking a date invert each other where the packed form holds the fields;
//   - ZEB_DateTime_Compare is antisymmetric, 0 on equal fields, and gives the difference at
//     the first field that differs, in the fields' order;
//   - ZEB_DateTime_CalcAge of two valid dates lies within a year, and first date + age gives
//     the last (a borrowed month counting 30 days); the age's time is 0; a last date before
//     the first gives 0, 0, 0; nothing else of the age record changes.
// UndefinedBehaviorSanitizer watches every step for overflow.
//
// Input: three ints (year, month, day; a control byte picks for each how wide it is drawn),
// then two records' six fields.
#include <climits>
#include <cstdint>
#include <ctime>
#include <optional>
#include <utility>

#include <ZebLib.h>

#include "datetime_record.h"
#include "fuzz_support.h"

namespace {

[[noreturn]] void fail(const char *what) {
    zeb_fuzz::fail("datetime_calendar", what);
}

struct Date {
    std::int64_t year;
    int month, day;
    friend bool operator==(const Date &, const Date &) = default;
};

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// The date timegm makes of the fields (months carry into years, days count on from the first
// of the month), with its weekday; none when its year, less 1900, does not fit an int (the
// broken-down time's range). timegm itself is asked only about years near 2000: 400 Gregorian
// years are exactly 146097 days, whole weeks, so the date is found that many cycles nearer and
// moved back.
std::optional<Date> normalised(std::int64_t year, std::int64_t month, int day,
                               int *weekday = nullptr) {
    const std::int64_t carried = year + floorDiv(month - 1, 12);
    const std::int64_t cycles = floorDiv(carried - 2000, 400);
    std::tm tm{};
    tm.tm_year = static_cast<int>(carried - 400 * cycles - 1900);
    tm.tm_mon = static_cast<int>(month - 1 - 12 * floorDiv(month - 1, 12));
    tm.tm_mday = day;
    if (timegm(&tm) == static_cast<std::time_t>(-1)) fail("timegm refused a date near 2000");
    const std::int64_t normalisedYear = std::int64_t{tm.tm_year} + 1900 + 400 * cycles;
    if (normalisedYear - 1900 < INT_MIN || normalisedYear - 1900 > INT_MAX) return std::nullopt;
    if (weekday != nullptr) *weekday = tm.tm_wday;
    return Date{normalisedYear, tm.tm_mon + 1, tm.tm_mday};
}

// The date `days` days after that of the fields, none when timegm cannot represent it.
std::optional<Date> stepped(const ZEB_DateTime_s &rec, int days) {
    return normalised(rec.year, rec.month, rec.day + days);
}

Date dateOf(const ZEB_DateTime_s &rec) {
    return {rec.year, rec.month, rec.day};
}

int daysInMonth(std::int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool isValid(const Date &d) {
    return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= daysInMonth(d.year, d.month);
}

int readInt(zeb_fuzz::InputReader &in, unsigned width) {
    switch (width % 4) {
        case 0:
            return static_cast<std::int8_t>(in.byte());
        case 1:
            return static_cast<std::int16_t>(in.bytes(2));
        case 2:
            return static_cast<int>(2000 + static_cast<std::int8_t>(in.byte()));
        default:
            return static_cast<std::int32_t>(in.bytes(4));
    }
}

ZEB_DateTime_s readRecord(zeb_fuzz::InputReader &in) {
    ZEB_DateTime_s rec;
    ZEB_DateTime_Initialize(&rec);
    rec.year = static_cast<unsigned short>(in.bytes(2));
    rec.month = static_cast<signed char>(in.byte());
    rec.day = static_cast<signed char>(in.byte());
    rec.hour = static_cast<signed char>(in.byte());
    rec.minute = static_cast<signed char>(in.byte());
    rec.second = static_cast<signed char>(in.byte());
    rec.wday = 9;
    rec.yday = 999;
    rec.isdst = -9;
    rec.ltime = 123456789;
    rec.reserved = 0xFEEDu;
    return rec;
}

void checkWeekday(int year, int month, int day) {
    int expected = -1;
    normalised(year, month, day, &expected);
    if (ZEB_GetWeekday(year, month, day) != expected) fail("weekday differs from timegm's");
}

void checkPacking(int year, int month, int day, std::int64_t packed) {
    const long iymd = ZEB_Calc_Integrated_YMD(year, month, day);
    int y = 0, m = 0, d = 0;
    ZEB_Extract_YMD_from_Integrated_YMD(iymd, &y, &m, &d);
    if (year >= 0 && month >= 0 && month <= 99 && day >= 0 && day <= 99 &&
        (y != year || m != month || d != day))
        fail("unpacking does not give back the packed fields");
    // Any packed value whose year part fits an int packs back to itself.
    if (packed / 10000 >= INT_MIN && packed / 10000 <= INT_MAX) {
        ZEB_Extract_YMD_from_Integrated_YMD(static_cast<long>(packed), &y, &m, &d);
        if (ZEB_Calc_Integrated_YMD(y, m, d) != packed) fail("packing does not invert unpacking");
    }
    ZEB_Extract_YMD_from_Integrated_YMD(iymd, nullptr, nullptr, nullptr);
}

using Step = int (*)(ZEB_DateTime_s *, ZEB_DateTime_s *);

// One day step from `rec` into a separate record and into `rec` itself; returns the new date
// when one was stored.
std::optional<Date> checkStep(const ZEB_DateTime_s &rec, Step step, int days,
                              const ZEB_DateTime_s &target) {
    ZEB_DateTime_s out = target;
    ZEB_DateTime_s in = rec;
    if (step(&in, &out) != 1) fail("a day step did not return 1");
    if (!zeb_fuzz::sameRecord(in, rec)) fail("a day step changed its input");
    ZEB_DateTime_s expected = target;
    const std::optional<Date> date = stepped(rec, days);
    const bool stored = date && date->year >= 0 && date->year <= 65535;
    if (stored) {
        expected.year = static_cast<unsigned short>(date->year);
        expected.month = static_cast<signed char>(date->month);
        expected.day = static_cast<signed char>(date->day);
        if (!isValid(dateOf(out))) fail("a day step stored an invalid date");
    }
    if (!zeb_fuzz::sameRecord(out, expected)) fail("a day step stored other than the date");
    ZEB_DateTime_s same = rec;
    step(&same, &same);
    ZEB_DateTime_s sameExpected = rec;
    if (stored) {
        sameExpected.year = out.year;
        sameExpected.month = out.month;
        sameExpected.day = out.day;
    }
    if (!zeb_fuzz::sameRecord(same, sameExpected)) fail("a day step in place differs");
    return stored ? date : std::nullopt;
}

void checkDaySteps(const ZEB_DateTime_s &rec, const ZEB_DateTime_s &other) {
    const std::optional<Date> next = checkStep(rec, ZEB_DateTime_Get_NextDay, +1, other);
    const std::optional<Date> prev = checkStep(rec, ZEB_DateTime_Get_PrevDay, -1, other);
    const std::optional<Date> here = stepped(rec, 0);
    // Back and forth again: the normalised date of the input.
    const std::pair<std::optional<Date>, Step> returns[] = {{next, ZEB_DateTime_Get_PrevDay},
                                                            {prev, ZEB_DateTime_Get_NextDay}};
    for (const auto &[moved, back] : returns) {
        if (!moved) continue;
        ZEB_DateTime_s there = rec;
        there.year = static_cast<unsigned short>(moved->year);
        there.month = static_cast<signed char>(moved->month);
        there.day = static_cast<signed char>(moved->day);
        ZEB_DateTime_s returned = there;
        back(&there, &returned);
        // When the input's own date does not fit a record, the way back cannot store it.
        if (!here || here->year < 0 || here->year > 65535) continue;
        if (dateOf(returned) != *here) fail("a step and its reverse do not meet");
    }
    if (next && here) {
        const int before = ZEB_GetWeekday(static_cast<int>(here->year), here->month, here->day);
        const int after = ZEB_GetWeekday(static_cast<int>(next->year), next->month, next->day);
        if (after != (before + 1) % 7) fail("the weekday of the next day is not the next one");
    }
}

// The six fields in their order, each as the comparison reads it.
int compareField(const ZEB_DateTime_s &r, int i) {
    switch (i) {
        case 0:
            return r.year;
        case 1:
            return r.month;
        case 2:
            return r.day;
        case 3:
            return r.hour;
        case 4:
            return r.minute;
        default:
            return r.second;
    }
}

void checkCompare(ZEB_DateTime_s a, ZEB_DateTime_s b) {
    int expected = 0;
    for (int i = 0; i < 6 && expected == 0; ++i) expected = compareField(a, i) - compareField(b, i);
    const int ab = ZEB_DateTime_Compare(&a, &b);
    if (ab != expected) fail("compare: not the difference at the first differing field");
    if (ZEB_DateTime_Compare(&b, &a) != -ab) fail("compare: not antisymmetric");
    if (ZEB_DateTime_Compare(&a, &a) != 0) fail("compare: a record differs from itself");
}

void checkAge(const ZEB_DateTime_s &last, const ZEB_DateTime_s &first,
              const ZEB_DateTime_s &target) {
    ZEB_DateTime_s l = last, f = first, age = target;
    ZEB_DateTime_CalcAge(&l, &f, &age);
    ZEB_DateTime_s expected = target;
    expected.year = age.year;
    expected.month = age.month;
    expected.day = age.day;
    expected.hour = expected.minute = expected.second = 0;
    if (!zeb_fuzz::sameRecord(age, expected)) fail("age: other fields changed");
    if (!zeb_fuzz::sameRecord(l, last) || !zeb_fuzz::sameRecord(f, first)) fail("age: input");

    // The age may be one of the two dates.
    ZEB_DateTime_s inPlace = last;
    ZEB_DateTime_s firstCopy = first;
    ZEB_DateTime_CalcAge(&inPlace, &firstCopy, &inPlace);
    if (dateOf(inPlace) != dateOf(age)) fail("age: into the last date differs");

    const Date a = dateOf(last), b = dateOf(first);
    if (!isValid(a) || !isValid(b)) return;
    // The record's fields are signed char by layout; widening them to int is the point.
    // NOLINTNEXTLINE(bugprone-signed-char-misuse)
    const int years = age.year, months = age.month, days = age.day;
    const auto ordinal = [](const Date &d) { return (d.year * 100L + d.month) * 100L + d.day; };
    if (ordinal(a) < ordinal(b)) {
        if (years != 0 || months != 0 || days != 0) fail("age: a last date before the first");
        return;
    }
    if (months < 0 || months > 11 || days < 0 || days > 30) fail("age: out of range");
    const int borrowed = a.day < b.day ? 1 : 0;
    if (b.year * 12L + b.month + years * 12L + months + borrowed != a.year * 12L + a.month ||
        b.day + days - 30 * borrowed != a.day)
        fail("age: first date and age do not give the last");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    zeb_fuzz::InputReader in(data, size);
    const std::uint8_t widths = in.byte();
    const int year = readInt(in, widths);
    const int month = readInt(in, widths >> 2);
    const int day = readInt(in, widths >> 4);
    const auto packed = static_cast<std::int64_t>(in.bytes(8));
    const ZEB_DateTime_s a = readRecord(in);
    const ZEB_DateTime_s b = readRecord(in);

    checkWeekday(year, month, day);
    checkPacking(year, month, day, packed);
    checkDaySteps(a, b);
    checkCompare(a, b);
    checkAge(a, b, b);
    checkAge(b, a, a);
    return 0;
}
