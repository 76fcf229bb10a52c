// SPDX-License-Identifier: MIT
// Calendar functions on chosen dates: weekday, packed dates, day steps, order and age, with the
// normalisation of out-of-range months and days and the edges of the representable range.
#include <gtest/gtest.h>

#include <climits>

#include <ZebLib.h>

#include "datetime_test_support.h"

namespace {

using zeb_test::Fields;
using zeb_test::fieldsOf;
using zeb_test::makeRecord;

// Weekdays count from Sunday as 0 (2011-12-23 was a Friday, 5). Out-of-range months and days roll
// into the neighbouring months first, so 2011-02-30 is taken as 2 March.
TEST(Calendar, Weekday) {
    const struct {
        int year, month, day, weekday;
    } cases[] = {
        {2011, 12, 23, 5}, {2011, 2, 30, 3},    // 2 March 2011
        {2011, 13, 1, 0},  {2011, 1, 0, 5},     // 1 January 2012; 31 December 2010
        {2011, 0, 1, 3},   {2012, 2, 29, 3},    // 1 December 2010
        {2011, 3, -1, 0},  {1900, 1, 1, 1},     // 27 February 2011
        {2100, 12, 31, 5}, {2000, 2, 29, 2},    //
        {1970, 1, 1, 4},   {1969, 12, 31, 3},   //
        {2038, 1, 19, 2},  {2038, 1, 20, 3},    // past 32-bit seconds
        {0, 1, 1, 6},      {1, 1, 1, 1},        // proleptic Gregorian
        {-1, 12, 31, 5},   {65535, 12, 31, 2},  //
        {1582, 10, 4, 1},                       // no Julian switch
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZEB_GetWeekday(c.year, c.month, c.day), c.weekday)
            << c.year << '-' << c.month << '-' << c.day;
}

// -1 comes back when the year, after months spill into it, no longer fits once 1900 is taken off;
// INT_MIN + 1900 takes off to exactly INT_MIN, which still fits.
TEST(Calendar, WeekdayOutsideTheBrokenDownRangeIsMinusOne) {
    EXPECT_EQ(ZEB_GetWeekday(INT_MAX, INT_MAX, INT_MAX), -1);
    EXPECT_EQ(ZEB_GetWeekday(INT_MIN, 1, 1), -1);
    EXPECT_EQ(ZEB_GetWeekday(INT_MIN, INT_MIN, INT_MIN), -1);
    EXPECT_GE(ZEB_GetWeekday(INT_MAX, 12, 31), 0) << "year - 1900 still fits";
    EXPECT_GE(ZEB_GetWeekday(INT_MIN + 1900, 1, 1), 0);
}

TEST(Calendar, PackingAndUnpacking) {
    // The packed form is year × 10000 + month × 100 + day, computed in long.
    EXPECT_EQ(ZEB_Calc_Integrated_YMD(2011, 12, 23), 20111223L);
    EXPECT_EQ(ZEB_Calc_Integrated_YMD(2011, 13, 40), 20111340L) << "no range test";
    EXPECT_EQ(ZEB_Calc_Integrated_YMD(0, 0, 0), 0L);
    EXPECT_EQ(ZEB_Calc_Integrated_YMD(INT_MAX, 99, 99), static_cast<long>(INT_MAX) * 10000 + 9999)
        << "long arithmetic, no overflow";
    const struct {
        long packed;
        int year, month, day;
    } cases[] = {
        {20111223, 2011, 12, 23},
        {20110005, 2011, 0, 5},
        {99, 0, 0, 99},
        {9999, 0, 99, 99},
        {-20111223, -2011, -12, -23},  // truncation toward zero
        {0, 0, 0, 0},
    };
    // Unpacking uses division and remainder, so a negative value gives negative parts (-20111223
    // gives -2011, -12, -23) and 99 gives year 0, month 0, day 99.
    for (const auto &c : cases) {
        int year = -7, month = -7, day = -7;
        ZEB_Extract_YMD_from_Integrated_YMD(c.packed, &year, &month, &day);
        EXPECT_EQ((Fields{year, month, day, 0, 0, 0}), (Fields{c.year, c.month, c.day, 0, 0, 0}))
            << c.packed;
    }
    // The round trip holds only while month and day each stay within 0 to 99, the range covered
    // here.
    for (int year : {0, 1, 2011, 65535})
        for (int month : {0, 1, 12, 99})
            for (int day : {0, 1, 31, 99}) {
                int y = -1, m = -1, d = -1;
                ZEB_Extract_YMD_from_Integrated_YMD(ZEB_Calc_Integrated_YMD(year, month, day), &y,
                                                    &m, &d);
                EXPECT_EQ((Fields{y, m, d, 0, 0, 0}), (Fields{year, month, day, 0, 0, 0}));
            }
    // Null outputs are skipped, and the year is still written.
    int year = 5;
    ZEB_Extract_YMD_from_Integrated_YMD(20111223, &year, nullptr, nullptr);
    EXPECT_EQ(year, 2011) << "null outputs skipped";
}

// Out-of-range input is normalised before stepping: 2011-13-0 is 2011-12-31, and 2011, month -128,
// day -128 is month -128 = April 2000, then 129 days before 1 April 2000, which is 1999-11-24.
TEST(Calendar, DaySteps) {
    const struct {
        Fields from;
        Fields next, prev;
    } cases[] = {
        {{2012, 2, 28, 0, 0, 0}, {2012, 2, 29, 0, 0, 0}, {2012, 2, 27, 0, 0, 0}},
        {{2011, 2, 28, 0, 0, 0}, {2011, 3, 1, 0, 0, 0}, {2011, 2, 27, 0, 0, 0}},
        {{2011, 12, 31, 0, 0, 0}, {2012, 1, 1, 0, 0, 0}, {2011, 12, 30, 0, 0, 0}},
        {{2012, 3, 1, 0, 0, 0}, {2012, 3, 2, 0, 0, 0}, {2012, 2, 29, 0, 0, 0}},
        {{2011, 1, 1, 0, 0, 0}, {2011, 1, 2, 0, 0, 0}, {2010, 12, 31, 0, 0, 0}},
        {{1900, 2, 28, 0, 0, 0}, {1900, 3, 1, 0, 0, 0}, {1900, 2, 27, 0, 0, 0}},
        {{2000, 2, 28, 0, 0, 0}, {2000, 2, 29, 0, 0, 0}, {2000, 2, 27, 0, 0, 0}},
        {{2038, 1, 19, 0, 0, 0}, {2038, 1, 20, 0, 0, 0}, {2038, 1, 18, 0, 0, 0}},
        {{2011, 2, 30, 0, 0, 0}, {2011, 3, 3, 0, 0, 0}, {2011, 3, 1, 0, 0, 0}},    // normalised
        {{2011, 13, 0, 0, 0, 0}, {2012, 1, 1, 0, 0, 0}, {2011, 12, 30, 0, 0, 0}},  // 2011-12-31
        {{2011, -128, -128, 0, 0, 0}, {1999, 11, 25, 0, 0, 0}, {1999, 11, 23, 0, 0, 0}},
        {{0, 1, 2, 0, 0, 0}, {0, 1, 3, 0, 0, 0}, {0, 1, 1, 0, 0, 0}},
        {{65535, 12, 30, 0, 0, 0}, {65535, 12, 31, 0, 0, 0}, {65535, 12, 29, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.from));
        const ZEB_DateTime_s from = makeRecord(c.from.year, c.from.month, c.from.day, 13, 5, 9);
        ZEB_DateTime_s in = from;
        // The output's own time of day and wday are preset so the checks show a step changes only
        // its year, month and day.
        ZEB_DateTime_s out = makeRecord(1, 1, 1, 22, 33, 44);
        out.wday = 6;
        EXPECT_EQ(ZEB_DateTime_Get_NextDay(&in, &out), 1);
        EXPECT_EQ(fieldsOf(out), (Fields{c.next.year, c.next.month, c.next.day, 22, 33, 44}))
            << "the output's time of day stays";
        EXPECT_EQ(out.wday, 6);
        EXPECT_EQ(ZEB_DateTime_Get_PrevDay(&in, &out), 1);
        EXPECT_EQ(fieldsOf(out), (Fields{c.prev.year, c.prev.month, c.prev.day, 22, 33, 44}));
        EXPECT_EQ(fieldsOf(in), fieldsOf(from)) << "the input is only read";
    }
}

// Passing the same record as input and output moves it one day per call.
TEST(Calendar, DayStepsOnOneRecordMoveIt) {
    ZEB_DateTime_s rec = makeRecord(2011, 12, 31, 13, 5, 9);
    EXPECT_EQ(ZEB_DateTime_Get_NextDay(&rec, &rec), 1);
    EXPECT_EQ(fieldsOf(rec), (Fields{2012, 1, 1, 13, 5, 9}));
    EXPECT_EQ(ZEB_DateTime_Get_PrevDay(&rec, &rec), 1);
    EXPECT_EQ(ZEB_DateTime_Get_PrevDay(&rec, &rec), 1);
    EXPECT_EQ(fieldsOf(rec), (Fields{2011, 12, 30, 13, 5, 9}));
}

// A step that would leave years 0 to 65535 still returns 1 but leaves the output unchanged; a null
// input or output returns 0.
TEST(Calendar, DayStepsBeyondTheRecordsYearsLeaveTheOutputUnchanged) {
    ZEB_DateTime_s first = makeRecord(0, 1, 1);
    ZEB_DateTime_s last = makeRecord(65535, 12, 31);
    ZEB_DateTime_s out = makeRecord(2011, 12, 23, 13, 5, 9);
    EXPECT_EQ(ZEB_DateTime_Get_PrevDay(&first, &out), 1);
    EXPECT_EQ(fieldsOf(out), (Fields{2011, 12, 23, 13, 5, 9}));
    EXPECT_EQ(ZEB_DateTime_Get_NextDay(&last, &out), 1);
    EXPECT_EQ(fieldsOf(out), (Fields{2011, 12, 23, 13, 5, 9}));
    EXPECT_EQ(ZEB_DateTime_Get_NextDay(&first, &out), 1);
    EXPECT_EQ(fieldsOf(out), (Fields{0, 1, 2, 13, 5, 9}));
    EXPECT_EQ(ZEB_DateTime_Get_NextDay(nullptr, &out), 0);
    EXPECT_EQ(ZEB_DateTime_Get_PrevDay(&first, nullptr), 0);
}

// The result is the difference of the first field that differs, taken in order from year to
// second: 2011-01-01 against 2009-12-31 gives 2011 - 2009 = 2, and month -128 against 127 gives
// -255.
TEST(Calendar, CompareReturnsTheFirstFieldDifference) {
    const struct {
        Fields a, b;
        int expected;
    } cases[] = {
        {{2011, 12, 23, 13, 5, 9}, {2011, 12, 23, 13, 5, 9}, 0},
        {{2011, 1, 1, 0, 0, 0}, {2009, 12, 31, 23, 59, 59}, 2},
        {{2011, 12, 23, 10, 0, 0}, {2011, 12, 23, 13, 0, 0}, -3},
        {{2011, 12, 23, 13, 5, 9}, {2011, 12, 23, 13, 5, 7}, 2},
        {{2011, 12, 23, 13, 4, 59}, {2011, 12, 23, 13, 5, 0}, -1},
        {{2011, 11, 30, 0, 0, 0}, {2011, 12, 1, 0, 0, 0}, -1},
        {{2011, 12, 1, 0, 0, 0}, {2011, 12, 31, 0, 0, 0}, -30},
        {{65535, 1, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 0}, 65535},  // years as unsigned
        {{2011, -128, 1, 0, 0, 0}, {2011, 127, 1, 0, 0, 0}, -255},
    };
    for (const auto &c : cases) {
        ZEB_DateTime_s a =
            makeRecord(c.a.year, c.a.month, c.a.day, c.a.hour, c.a.minute, c.a.second);
        ZEB_DateTime_s b =
            makeRecord(c.b.year, c.b.month, c.b.day, c.b.hour, c.b.minute, c.b.second);
        a.wday = 1;
        b.wday = 4;  // calendar extras are not compared
        EXPECT_EQ(ZEB_DateTime_Compare(&a, &b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(ZEB_DateTime_Compare(&b, &a), -c.expected);
    }
}

// Age is years, months and days from first to last: 1970-05-30 to 2011-12-23 gives day 23 - 30 =
// -7, borrowed up to 23, month 12 - 5 - 1 = 6, and year 41. Hours are ignored, the age's time
// fields become 0 and its wday is kept.
TEST(Calendar, AgeInYearsMonthsAndDays) {
    const struct {
        Fields last, first;
        int years, months, days;
    } cases[] = {
        {{2011, 12, 23, 0, 0, 0}, {1970, 5, 30, 0, 0, 0}, 41, 6, 23},
        {{2011, 3, 1, 0, 0, 0}, {2011, 1, 31, 0, 0, 0}, 0, 1, 0},  // a borrowed month is 30 days
        {{2011, 1, 15, 0, 0, 0}, {2010, 12, 20, 0, 0, 0}, 0, 0, 25},
        {{2011, 12, 23, 0, 0, 0}, {2011, 12, 23, 0, 0, 0}, 0, 0, 0},
        {{2010, 12, 23, 0, 0, 0}, {2011, 12, 23, 0, 0, 0}, 0, 0, 0},  // last before first
        {{2011, 12, 22, 0, 0, 0}, {2011, 12, 23, 0, 0, 0}, 0, 0, 0},
        {{2012, 2, 29, 23, 0, 0}, {2011, 2, 28, 1, 0, 0}, 1, 0, 1},  // times ignored
    };
    for (const auto &c : cases) {
        ZEB_DateTime_s last = makeRecord(c.last.year, c.last.month, c.last.day, c.last.hour);
        ZEB_DateTime_s first = makeRecord(c.first.year, c.first.month, c.first.day, c.first.hour);
        ZEB_DateTime_s age = makeRecord(9, 9, 9, 9, 9, 9);
        age.wday = 3;
        ZEB_DateTime_CalcAge(&last, &first, &age);
        EXPECT_EQ(fieldsOf(age), (Fields{c.years, c.months, c.days, 0, 0, 0}))
            << c.first << " to " << c.last;
        EXPECT_EQ(age.wday, 3);

        // The age record may be either date.
        ZEB_DateTime_s shared = last;
        // The age record may alias either input date and still get the same result.
        ZEB_DateTime_CalcAge(&shared, &first, &shared);
        EXPECT_EQ(fieldsOf(shared), (Fields{c.years, c.months, c.days, 0, 0, 0}));
        shared = first;
        ZEB_DateTime_CalcAge(&last, &shared, &shared);
        EXPECT_EQ(fieldsOf(shared), (Fields{c.years, c.months, c.days, 0, 0, 0}));
    }
}

}  // namespace
