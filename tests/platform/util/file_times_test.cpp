// SPDX-License-Identifier: MIT
// GetFileDate, RTE_GetFileTime, SetFileDate and RTE_SetFileTime: the modification time in local
// time, with the time zone fixed by the test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "environment.h"
#include "rte.h"
#include "time_zone.h"

namespace {

struct LocalStamp {
    // The field order is the order of the brace lists below: {2011, 12, 23, 13, 45, 7} is
    // 2011-12-23 13:45:07.
    int year, month, day, hours, minutes, seconds;
    bool operator==(const LocalStamp &) const = default;
};

// Lets gtest print a stamp in failed comparisons and in the PrintToString trace.
std::ostream &operator<<(std::ostream &os, const LocalStamp &s) {
    return os << s.year << '-' << s.month << '-' << s.day << ' ' << s.hours << ':' << s.minutes
              << ':' << s.seconds;
}

class FileTimes : public ::testing::Test {
protected:
    // Every call under test needs an existing file, so one is created before each test.
    void SetUp() override { std::ofstream(file) << "stamp"; }

    LocalStamp read() const {
        // Each field starts at -1, so a field the calls leave unfilled shows up as a mismatch.
        LocalStamp s{-1, -1, -1, -1, -1, -1};
        // EXPECT rather than ASSERT, because ASSERT_* can only be used in functions returning
        // void.
        EXPECT_EQ(GetFileDate(file.c_str(), &s.month, &s.day, &s.year), RTE_SUCCESS);
        EXPECT_EQ(RTE_GetFileTime(file.c_str(), &s.hours, &s.minutes, &s.seconds), RTE_SUCCESS);
        return s;
    }
    void write(const LocalStamp &s) const {
        // The date is written first, then the time; an ASSERT failure here returns only from this
        // helper, not from the test.
        ASSERT_EQ(SetFileDate(file.c_str(), s.month, s.day, s.year), RTE_SUCCESS);
        ASSERT_EQ(RTE_SetFileTime(file.c_str(), s.hours, s.minutes, s.seconds), RTE_SUCCESS);
    }
    timespec modified() const {
        struct stat st {};
        EXPECT_EQ(stat(file.c_str(), &st), 0);
        return st.st_mtim;
    }
    timespec accessed() const {
        struct stat st {};
        EXPECT_EQ(stat(file.c_str(), &st), 0);
        return st.st_atim;
    }

    zeb_test::TempDir tmp;
    // tmp is declared before file, so it is already constructed when file's path is built from it.
    std::string file = (tmp / "stamped.txt").string();
};

// Korea's time has no daylight saving: each local stamp is one fixed instant, checked against
// the UTC seconds worked out independently (local time minus nine hours).
TEST_F(FileTimes, RoundTripsAndStoresTheRightInstant) {
    // In a POSIX TZ string the sign is reversed: "KST-9" is nine hours east of UTC, with no
    // daylight-saving rule.
    const zeb_test::ScopedTimeZone kst("KST-9");
    struct Case {
        LocalStamp local;
        time_t utcSeconds;
    };
    // 2214140399 is above 2147483647, so this row would overflow a 32-bit time_t.
    const Case cases[] = {
        {{2011, 12, 23, 13, 45, 7}, 1324615507},  // 2011-12-23 04:45:07 UTC
        {{2012, 2, 29, 0, 0, 0}, 1330441200},     // leap day, local midnight
        {{2040, 2, 29, 23, 59, 59}, 2214140399},  // beyond 2038
        {{2100, 12, 31, 12, 0, 0}, 4133905200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.local));
        write(c.local);
        EXPECT_EQ(read(), c.local);
        EXPECT_EQ(modified().tv_sec, c.utcSeconds);
        // write() ends with RTE_SetFileTime, and the test expects no fraction of a second
        // afterwards, while SetFileDate alone keeps the fraction (see the test on the access
        // time).
        EXPECT_EQ(modified().tv_nsec, 0);
    }
}

// Where daylight saving applies, the stamp is the local time of that day's rule.
TEST_F(FileTimes, RoundTripsAcrossDaylightSaving) {
    // One hour east of UTC in winter and two in summer; summer time runs from the last Sunday of
    // March at 02:00 to the last Sunday of October at 03:00.
    const zeb_test::ScopedTimeZone cet("CET-1CEST,M3.5.0,M10.5.0/3");
    const LocalStamp summer{2024, 7, 14, 9, 30, 0};  // 07:30 UTC
    const LocalStamp winter{2024, 1, 14, 9, 30, 0};  // 08:30 UTC
    write(summer);
    EXPECT_EQ(read(), summer);
    EXPECT_EQ(modified().tv_sec, 1720942200);
    write(winter);
    EXPECT_EQ(read(), winter);
    EXPECT_EQ(modified().tv_sec, 1705221000);
    // Moving only the date from winter into summer keeps the local time of day.
    ASSERT_EQ(SetFileDate(file.c_str(), 7, 14, 2024), RTE_SUCCESS);
    // The local 09:30 is kept while the offset changes from +1 to +2, so the stored instant moves
    // from 08:30 to 07:30 UTC, which is exactly the summer stamp.
    EXPECT_EQ(read(), summer);
}

TEST_F(FileTimes, EachSetterKeepsTheOtherHalf) {
    const zeb_test::ScopedTimeZone kst("KST-9");
    write({2011, 12, 23, 13, 45, 7});
    // Only the date changes; the time of day 13:45:07 written above stays.
    ASSERT_EQ(SetFileDate(file.c_str(), 5, 30, 1999), RTE_SUCCESS);
    EXPECT_EQ(read(), (LocalStamp{1999, 5, 30, 13, 45, 7}));
    // Only the time changes; the date 1999-05-30 set above stays.
    ASSERT_EQ(RTE_SetFileTime(file.c_str(), 0, 0, 1), RTE_SUCCESS);
    EXPECT_EQ(read(), (LocalStamp{1999, 5, 30, 0, 0, 1}));
}

TEST_F(FileTimes, SettingTheDateKeepsTheAccessTimeAndTheFractionOfASecond) {
    // For utimensat, times[0] is the access time and times[1] the modification time, here with a
    // nonzero nanosecond part.
    const timespec times[2] = {{1000000000, 0}, {1300000000, 123456789}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    ASSERT_EQ(SetFileDate(file.c_str(), 1, 2, 2020), RTE_SUCCESS);
    EXPECT_EQ(accessed().tv_sec, 1000000000);
    EXPECT_EQ(modified().tv_nsec, 123456789);
}

// A date or time that does not exist is refused and the stamp stays as it was.
TEST_F(FileTimes, RefusesImpossibleDatesAndTimes) {
    const zeb_test::ScopedTimeZone kst("KST-9");
    const LocalStamp before{2011, 12, 23, 13, 45, 7};
    write(before);
    struct DateCase {
        int month, day, year;
    };
    // 2011 is not a leap year, April has 30 days, and months and days start at 1; year 100000 is
    // refused as well.
    for (const DateCase d :
         {DateCase{2, 30, 2011}, DateCase{2, 29, 2011}, DateCase{13, 1, 2011}, DateCase{0, 1, 2011},
          DateCase{4, 31, 2011}, DateCase{1, 0, 2011}, DateCase{1, 1, 100000}}) {
        SCOPED_TRACE(std::to_string(d.year) + "-" + std::to_string(d.month) + "-" +
                     std::to_string(d.day));
        EXPECT_EQ(SetFileDate(file.c_str(), d.month, d.day, d.year), RTE_ERR_INVALID_ARGUMENT);
    }
    struct TimeCase {
        int hours, minutes, seconds;
    };
    // The accepted range is 0-23 hours and 0-59 minutes and seconds, so 24:00:00 and a 60th second
    // are both refused.
    for (const TimeCase t : {TimeCase{24, 0, 0}, TimeCase{-1, 0, 0}, TimeCase{0, 60, 0},
                             TimeCase{0, 0, 60}, TimeCase{0, -1, 0}}) {
        SCOPED_TRACE(std::to_string(t.hours) + ":" + std::to_string(t.minutes) + ":" +
                     std::to_string(t.seconds));
        EXPECT_EQ(RTE_SetFileTime(file.c_str(), t.hours, t.minutes, t.seconds),
                  RTE_ERR_INVALID_ARGUMENT);
    }
    // None of the refused calls changed any part of the stamp.
    EXPECT_EQ(read(), before);
}

TEST_F(FileTimes, ReportsAMissingFileOrMissingOutputs) {
    const std::string missing = (tmp / "missing").string();
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(GetFileDate(missing.c_str(), &a, &b, &c), RTE_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(RTE_GetFileTime(missing.c_str(), &a, &b, &c), RTE_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(SetFileDate(missing.c_str(), 1, 1, 2020), RTE_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(RTE_SetFileTime(missing.c_str(), 1, 1, 1), RTE_ERR_FILE_NOT_FOUND);
    // None of the setters creates the missing file.
    EXPECT_FALSE(std::filesystem::exists(missing));
    // Unlike GetFileAttrs, these getters refuse a null output pointer.
    EXPECT_EQ(GetFileDate(file.c_str(), nullptr, &b, &c), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(RTE_GetFileTime(file.c_str(), &a, &b, nullptr), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(GetFileDate(nullptr, &a, &b, &c), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(SetFileDate(nullptr, 1, 1, 2020), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(RTE_SetFileTime(nullptr, 1, 1, 1), RTE_ERR_INVALID_ARGUMENT);
}

}  // namespace
