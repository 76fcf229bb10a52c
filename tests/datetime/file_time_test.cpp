// SPDX-License-Identifier: MIT
// A file's modification time read into a record and set from one, in local time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>

#include <ZebLib.h>

#include "datetime_test_support.h"
#include "environment.h"

namespace {

using zeb_test::Fields;
using zeb_test::fieldsOf;
using zeb_test::makeRecord;
using zeb_test::ScopedTimeZone;
using zeb_test::TempDir;

// Seoul keeps UTC+9 with no daylight saving, so 04:05:09 UTC on 2011-12-23 reads as 13:05:09 and
// midnight UTC on 2100-01-01 reads as 09:00. The second value is larger than 2147483647, so it
// cannot be held in 32 signed bits.
constexpr long kFriday2011Dec23At0405Utc = 1324613109;  // 13:05:09 in Seoul
constexpr long k2100Jan1At0000Utc = 4102444800;         // 09:00 in Seoul

// Returns only the whole-second part of the file's modification time, or -1 when stat fails.
// Neither constant is negative, so a failed lookup can never match one.
long modificationTime(const std::string &path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return -1;
    return static_cast<long>(st.st_mtim.tv_sec);
}

// Sets the modification time alone: UTIME_OMIT leaves the access time as it is, and zero
// nanoseconds keep the stored value an exact second count. A failed ASSERT_EQ here returns from
// this helper, not from the calling test.
void setModificationTime(const std::string &path, long seconds) {
    const timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Members are built in declaration order. The zone is therefore switched to Seoul and the
// temporary directory exists before file_ is computed from dir_.
class FileDateTime : public testing::Test {
protected:
    ScopedTimeZone seoul_{"Asia/Seoul"};
    TempDir dir_;
    std::string file_ = (dir_ / "stamp.dat").string();

    // Writes one byte, so the file exists before each test reads or sets its time.
    void SetUp() override { std::ofstream(file_) << "x"; }
};

TEST_F(FileDateTime, ReadsTheModificationTimeInLocalTime) {
    for (const auto &[seconds, expected] :
         {std::pair{kFriday2011Dec23At0405Utc, Fields{2011, 12, 23, 13, 5, 9}},
          std::pair{k2100Jan1At0000Utc, Fields{2100, 1, 1, 9, 0, 0}}}) {
        setModificationTime(file_, seconds);
        ZEB_DateTime_s rec = makeRecord(1, 1, 1);
        // These are sentinels: reading the file must fill the six date-time fields and leave wday
        // and ltime exactly as set here.
        rec.wday = 6;
        rec.ltime = 77;
        EXPECT_EQ(ZEB_DateTime_GetFileDateTime(&rec, file_.c_str()), 1);
        EXPECT_EQ(fieldsOf(rec), expected);
        EXPECT_EQ(rec.wday, 6);
        EXPECT_EQ(rec.ltime, 77);
    }
}

TEST_F(FileDateTime, SetsTheModificationTimeAndReadsItBack) {
    ZEB_DateTime_s rec = makeRecord(2011, 12, 23, 13, 5, 9);
    // Setting converts local fields back to a UTC count: 13:05:09 in Seoul minus nine hours is
    // 04:05:09 UTC, which is the stored constant.
    EXPECT_EQ(ZEB_DateTime_SetFileDateTime(&rec, file_.c_str()), 1);
    EXPECT_EQ(modificationTime(file_), kFriday2011Dec23At0405Utc);

    rec = makeRecord(2100, 1, 1, 9, 0, 0);
    EXPECT_EQ(ZEB_DateTime_SetFileDateTime(&rec, file_.c_str()), 1);
    EXPECT_EQ(modificationTime(file_), k2100Jan1At0000Utc);
    // The record starts zeroed, so a match shows that each of the six fields came from the file.
    ZEB_DateTime_s back = makeRecord(0, 0, 0);
    EXPECT_EQ(ZEB_DateTime_GetFileDateTime(&back, file_.c_str()), 1);
    EXPECT_EQ(fieldsOf(back), fieldsOf(rec));
}

TEST_F(FileDateTime, ADirectoryOrMissingPathIsRefusedAndTheRecordKept) {
    const std::string missing = (dir_ / "missing.dat").string();
    // A directory, a missing file and a null path each make both calls return 0. The failed get
    // must leave the record's fields as they were.
    for (const char *path :
         {dir_.str().c_str(), missing.c_str(), static_cast<const char *>(nullptr)}) {
        ZEB_DateTime_s rec = makeRecord(2011, 12, 23, 13, 5, 9);
        EXPECT_EQ(ZEB_DateTime_GetFileDateTime(&rec, path), 0);
        EXPECT_EQ(fieldsOf(rec), (Fields{2011, 12, 23, 13, 5, 9}));
        EXPECT_EQ(ZEB_DateTime_SetFileDateTime(&rec, path), 0);
    }
    // A null record is refused even when the path names a valid file.
    EXPECT_EQ(ZEB_DateTime_GetFileDateTime(nullptr, file_.c_str()), 0);
    EXPECT_EQ(ZEB_DateTime_SetFileDateTime(nullptr, file_.c_str()), 0);
}

// A date the engine refuses sets nothing; a time it refuses leaves the new date in place.
TEST_F(FileDateTime, ARefusedDateSetsNothingAndARefusedTimeKeepsTheNewDate) {
    // A known starting time lets the refusal be seen as an unchanged modification time.
    setModificationTime(file_, kFriday2011Dec23At0405Utc);
    ZEB_DateTime_s badDate = makeRecord(2011, 2, 30, 10, 0, 0);
    EXPECT_EQ(ZEB_DateTime_SetFileDateTime(&badDate, file_.c_str()), 0);
    EXPECT_EQ(modificationTime(file_), kFriday2011Dec23At0405Utc);

    // The date 2012-01-02 is valid while hour 25 is not. The call still returns 0, yet the
    // read-back shows the new date combined with the old time of day, 13:05:09.
    ZEB_DateTime_s badTime = makeRecord(2012, 1, 2, 25, 0, 0);
    EXPECT_EQ(ZEB_DateTime_SetFileDateTime(&badTime, file_.c_str()), 0);
    ZEB_DateTime_s back = makeRecord(0, 0, 0);
    EXPECT_EQ(ZEB_DateTime_GetFileDateTime(&back, file_.c_str()), 1);
    EXPECT_EQ(fieldsOf(back), (Fields{2012, 1, 2, 13, 5, 9}));
}

}  // namespace
