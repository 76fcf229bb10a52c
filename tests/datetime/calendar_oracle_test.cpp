// SPDX-License-Identifier: MIT
// Every day from 1900-01-01 to 2100-12-31 against the calendar that Python's datetime made
// (oracle/calendar_1900_2100.txt, from oracle/make_calendar_oracle.py): weekday, next day,
// previous day, and the packed date both ways. Then the same days against the standard library's
// mktime/localtime route in several time zones, where both must agree, and one zone where that
// route goes wrong and the calendar functions must not.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <ZebLib.h>

#include "datetime_test_support.h"

namespace {

using zeb_test::Fields;
using zeb_test::fieldsOf;
using zeb_test::makeRecord;
using zeb_test::ScopedTimeZone;

struct Day {
    int year, month, day, weekday;
};

// Every day the oracle describes, in order (its months are consecutive).
std::vector<Day> oracleDays() {
    std::ifstream in(std::string(ZEB_TEST_SOURCE_DIR) +
                     "/tests/datetime/oracle/calendar_1900_2100.txt");
    EXPECT_TRUE(in) << "oracle file missing";
    std::vector<Day> days;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int year = 0, month = 0, length = 0, firstWeekday = 0;
        fields >> year >> month >> length >> firstWeekday;
        for (int d = 1; d <= length; ++d)
            days.push_back({year, month, d, (firstWeekday + d - 1) % 7});
    }
    return days;
}

bool inRange(const Day &d) {
    return d.year >= 1900 && d.year <= 2100;
}

// The sweep over all days: every check that fails is reported with its date, at most a few.
void checkEveryDay(const std::vector<Day> &days) {
    int failures = 0;
    const auto report = [&](bool ok, const Day &d, const char *what) {
        if (ok || ++failures > 10) return;
        ADD_FAILURE() << what << " wrong for " << d.year << '-' << d.month << '-' << d.day;
    };
    std::size_t checked = 0;
    for (std::size_t i = 1; i + 1 < days.size(); ++i) {
        const Day &d = days[i];
        if (!inRange(d)) continue;
        ++checked;
        const Day &prev = days[i - 1];
        const Day &next = days[i + 1];
        report(ZEB_GetWeekday(d.year, d.month, d.day) == d.weekday, d, "weekday");

        ZEB_DateTime_s rec = makeRecord(d.year, d.month, d.day, 13, 5, 9);
        ZEB_DateTime_s out = makeRecord(0, 0, 0, 1, 2, 3);
        ZEB_DateTime_Get_NextDay(&rec, &out);
        report(fieldsOf(out) == Fields{next.year, next.month, next.day, 1, 2, 3}, d, "next day");
        ZEB_DateTime_Get_PrevDay(&rec, &out);
        report(fieldsOf(out) == Fields{prev.year, prev.month, prev.day, 1, 2, 3}, d,
               "previous day");
        ZEB_DateTime_s same = rec;
        ZEB_DateTime_Get_NextDay(&same, &same);
        report(fieldsOf(same) == Fields{next.year, next.month, next.day, 13, 5, 9}, d,
               "next day in place");

        const long packed = ZEB_Calc_Integrated_YMD(d.year, d.month, d.day);
        report(packed == d.year * 10000L + d.month * 100L + d.day, d, "packing");
        int y = 0, m = 0, dd = 0;
        ZEB_Extract_YMD_from_Integrated_YMD(packed, &y, &m, &dd);
        report(y == d.year && m == d.month && dd == d.day, d, "unpacking");
        report(packed > ZEB_Calc_Integrated_YMD(prev.year, prev.month, prev.day), d,
               "packed order");
    }
    EXPECT_EQ(checked, 73414u) << "days from 1900-01-01 to 2100-12-31";
}

TEST(CalendarOracle, EveryDayFrom1900To2100) {
    const std::vector<Day> days = oracleDays();
    ASSERT_FALSE(days.empty());
    ScopedTimeZone seoul("Asia/Seoul");
    checkEveryDay(days);
}

// Europe/Dublin keeps its winter time as "daylight saving" with a negative offset: there, local
// midnight taken with daylight saving off is 23:00 the day before, so the mktime route gives
// 2011-01-15 as a Friday and as its own next day. Days counted as days do not care.
TEST(CalendarOracle, EveryDayIsRightWhereLocalMidnightMisleadsMktime) {
    const std::vector<Day> days = oracleDays();
    ScopedTimeZone dublin("Europe/Dublin");
    std::tm tm{};
    tm.tm_year = 2011 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 15;
    const std::time_t midnight = std::mktime(&tm);
    std::tm back{};
    localtime_r(&midnight, &back);
    EXPECT_EQ(back.tm_mday, 14) << "the zone shows the mktime surprise this test is about";
    checkEveryDay(days);
}

// The route through mktime and localtime, done with the standard library in the test: local
// midnight of the date with daylight saving taken as off, one day of seconds either way.
struct MktimeRoute {
    int weekday;
    Day next, prev;
};

MktimeRoute mktimeRoute(const Day &d) {
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    const std::time_t midnight = std::mktime(&tm);
    const auto local = [](std::time_t t) {
        std::tm r{};
        localtime_r(&t, &r);
        return r;
    };
    const std::tm same = local(midnight);
    const std::tm next = local(midnight + 86400);
    const std::tm prev = local(midnight - 86400);
    return {same.tm_wday,
            {next.tm_year + 1900, next.tm_mon + 1, next.tm_mday, 0},
            {prev.tm_year + 1900, prev.tm_mon + 1, prev.tm_mday, 0}};
}

// Whether the zone's offset from UTC changes within two days of the date: there a local
// midnight can be missing or doubled, and the mktime route may repeat or skip a date.
bool offsetChangesNear(const Day &d) {
    std::tm utcMidnight{};
    utcMidnight.tm_year = d.year - 1900;
    utcMidnight.tm_mon = d.month - 1;
    utcMidnight.tm_mday = d.day;
    const std::time_t t = timegm(&utcMidnight);
    const auto offset = [](std::time_t at) {
        std::tm r{};
        localtime_r(&at, &r);
        return r.tm_gmtoff;
    };
    return offset(t - 2L * 86400) != offset(t + 2L * 86400);
}

// Away from changes of the zone's offset, the mktime route and the day count agree on every day;
// next to one (Seoul moved its clocks at midnight in 1908, 1912, 1954 and 1961) only the day
// count is sure to be right, as the oracle sweep shows.
TEST(CalendarOracle, AgreesWithTheMktimeRouteAwayFromOffsetChanges) {
    const std::vector<Day> days = oracleDays();
    for (const char *zone :
         {"UTC", "Asia/Seoul", "America/New_York", "Europe/Berlin", "Australia/Lord_Howe"}) {
        SCOPED_TRACE(zone);
        ScopedTimeZone tz(zone);
        int failures = 0;
        for (const Day &d : days) {
            if (!inRange(d)) continue;
            const MktimeRoute route = mktimeRoute(d);
            ZEB_DateTime_s rec = makeRecord(d.year, d.month, d.day);
            ZEB_DateTime_s next = rec, prev = rec;
            ZEB_DateTime_Get_NextDay(&rec, &next);
            ZEB_DateTime_Get_PrevDay(&rec, &prev);
            const bool agree =
                ZEB_GetWeekday(d.year, d.month, d.day) == route.weekday &&
                fieldsOf(next) ==
                    Fields{route.next.year, route.next.month, route.next.day, 0, 0, 0} &&
                fieldsOf(prev) ==
                    Fields{route.prev.year, route.prev.month, route.prev.day, 0, 0, 0};
            if (!agree && !offsetChangesNear(d) && ++failures <= 10)
                ADD_FAILURE() << "differs on " << d.year << '-' << d.month << '-' << d.day;
        }
    }
}

}  // namespace
