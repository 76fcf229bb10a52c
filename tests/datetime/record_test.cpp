// SPDX-License-Identifier: MIT
// The date-time record: preparing and clearing it, and filling it from a calendar-time value or
// the clock, through the exported functions (six fields) and the slots (nine fields).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <ostream>
#include <set>

#include <ZebLib.h>

#include "datetime_test_support.h"

namespace {

using zeb_test::Fields;
using zeb_test::fieldsOf;
using zeb_test::makeRecord;
using zeb_test::ScopedTimeZone;

// Every data field of a record: the six date-time fields, the calendar extras, ltime, reserved.
struct AllData {
    // Compares the data fields only and leaves out the function slots, so one equality check
    // covers every stored value.
    Fields fields;
    int wday, yday, isdst;
    long ltime;
    unsigned reserved;
    friend bool operator==(const AllData &, const AllData &) = default;
    friend std::ostream &operator<<(std::ostream &os, const AllData &d) {
        return os << d.fields << " wday " << d.wday << " yday " << d.yday << " isdst " << d.isdst
                  << " ltime " << d.ltime << " reserved " << d.reserved;
    }
};

AllData allDataOf(const ZEB_DateTime_s &rec) {
    return {fieldsOf(rec), rec.wday, rec.yday, rec.isdst, rec.ltime, rec.reserved};
}

// Every data field is zero here: this is the state expected after Initialize or after the Reset
// slot.
const AllData kCleared = {{0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0};

// Berlin uses UTC+2 in July, so 10:00 UTC reads as 12:00 there with isdst 1. In Seoul the same
// value reads as 19:00.
constexpr long kFriday2011Dec23At0405Utc = 1324613109;  // 13:05:09 in Seoul (+9, no DST)
constexpr long kJuly2011At1000Utc = 1309514400;         // 12:00 in Berlin (summer time)

TEST(DateTimeRecord, InitializeClearsEveryFieldOfAnyRecordAndSetsAllSlots) {
    ZEB_DateTime_s rec;
    // The 0xA5 fill makes the test fail if Initialize leaves any field untouched, instead of
    // passing because the memory happened to be zero.
    std::memset(&rec, 0xA5, sizeof rec);
    EXPECT_EQ(ZEB_DateTime_Initialize(&rec), 1);

    EXPECT_EQ(allDataOf(rec), kCleared);
    // Duplicates collapse in a set, so a size of 13 means each slot holds a different function.
    const std::set<const void *> slots = {reinterpret_cast<const void *>(rec.Init),
                                          reinterpret_cast<const void *>(rec.Finish),
                                          reinterpret_cast<const void *>(rec.Reset),
                                          reinterpret_cast<const void *>(rec.fwrite),
                                          reinterpret_cast<const void *>(rec.fread),
                                          reinterpret_cast<const void *>(rec.GetFromltime),
                                          reinterpret_cast<const void *>(rec.GetUTCFromltime),
                                          reinterpret_cast<const void *>(rec.GetUTCCurrent),
                                          reinterpret_cast<const void *>(rec.GetCurrent),
                                          reinterpret_cast<const void *>(rec.GetFromString),
                                          reinterpret_cast<const void *>(rec.PutString),
                                          reinterpret_cast<const void *>(rec.PutDateString),
                                          reinterpret_cast<const void *>(rec.PutTimeString)};
    EXPECT_EQ(slots.size(), 13u) << "thirteen distinct operations";
    EXPECT_EQ(slots.count(nullptr), 0u);
    // This also catches a slot still holding the 0xA5 fill pattern, which would mean Initialize
    // never wrote it.
    EXPECT_EQ(slots.count(reinterpret_cast<const void *>(std::uintptr_t{0xA5A5A5A5A5A5A5A5})), 0u);
}

TEST(DateTimeRecord, FinishKeepsFieldsAndSlotsAndTheRecordCanBePreparedAgain) {
    ZEB_DateTime_s rec = makeRecord(2011, 12, 23, 13, 5, 9);
    const auto putString = rec.PutString;
    EXPECT_EQ(ZEB_DateTime_Finish(&rec), 1);
    EXPECT_EQ(fieldsOf(rec), (Fields{2011, 12, 23, 13, 5, 9}));
    EXPECT_EQ(rec.PutString, putString);
    // The slots survive Finish: the Finish slot can still be called, returns 1 again, and
    // Initialize then clears the data once more.
    EXPECT_EQ(rec.Finish(&rec), 1);
    EXPECT_EQ(ZEB_DateTime_Initialize(&rec), 1);
    EXPECT_EQ(allDataOf(rec), kCleared);
}

TEST(DateTimeRecord, ExportedResetClearsDateAndTimeOnlyWhileTheResetSlotClearsAllData) {
    ZEB_DateTime_s rec = makeRecord(2011, 12, 23, 13, 5, 9);
    rec.wday = 5;
    rec.yday = 356;
    rec.isdst = 1;
    rec.ltime = kFriday2011Dec23At0405Utc;
    rec.reserved = 7;

    // The copy gives both reset paths the same starting data. The exported function clears only
    // the six date-time fields.
    ZEB_DateTime_s exported = rec;
    ZEB_DateTime_Reset(&exported);
    EXPECT_EQ(allDataOf(exported),
              (AllData{{0, 0, 0, 0, 0, 0}, 5, 356, 1, kFriday2011Dec23At0405Utc, 7}));

    // The Reset slot goes further and clears ltime and reserved too, while the slots stay
    // callable.
    rec.Reset(&rec);
    EXPECT_EQ(allDataOf(rec), kCleared);
    EXPECT_NE(rec.PutString, nullptr) << "slots survive Reset";
    EXPECT_EQ(rec.Init(&rec), 1);
}

// One calendar-time value filled in local time and UTC, through the exported functions and the
// slots: the exported ones leave the calendar extras, the slots store them; none stores ltime.
TEST(DateTimeRecord, FillFromValueInLocalTimeAndUtc) {
    ScopedTimeZone seoul("Asia/Seoul");
    // fill gives the exported functions and the slot calls one signature. storesExtras says
    // whether wday, yday and isdst are written.
    struct Case {
        const char *what;
        void (*fill)(ZEB_DateTime_s *, long);
        Fields expected;
        bool storesExtras;
    };
    const Case cases[] = {
        {"ZEB_DateTime_Get", ZEB_DateTime_Get, {2011, 12, 23, 13, 5, 9}, false},
        {"ZEB_DateTime_GetUTC", ZEB_DateTime_GetUTC, {2011, 12, 23, 4, 5, 9}, false},
        {"slot GetFromltime",
         [](ZEB_DateTime_s *r, long t) { r->GetFromltime(r, t); },
         {2011, 12, 23, 13, 5, 9},
         true},
        {"slot GetUTCFromltime",
         [](ZEB_DateTime_s *r, long t) { r->GetUTCFromltime(r, t); },
         {2011, 12, 23, 4, 5, 9},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ZEB_DateTime_s rec = makeRecord(1999, 1, 1);
        // These sentinels differ from every value the conversion can produce, including isdst -1.
        rec.wday = 2;
        rec.yday = 77;
        rec.isdst = -1;
        rec.ltime = 42;
        // 1324613109 is 04:05:09 UTC on a Friday, so wday is 5. yday counts from 0 on January 1:
        // 334 days before December plus 22 gives 356.
        c.fill(&rec, kFriday2011Dec23At0405Utc);
        EXPECT_EQ(fieldsOf(rec), c.expected);
        EXPECT_EQ(rec.ltime, 42) << "the value is not stored";
        if (c.storesExtras) {
            EXPECT_EQ(rec.wday, 5);
            EXPECT_EQ(rec.yday, 356);
            EXPECT_EQ(rec.isdst, 0);
        } else {
            EXPECT_EQ(rec.wday, 2);
            EXPECT_EQ(rec.yday, 77);
            EXPECT_EQ(rec.isdst, -1);
        }
    }
}

// The same value is read under two zones in turn, so the result must follow the zone in force at
// the time of each call.
TEST(DateTimeRecord, DaylightSavingFlagAndAChangeOfZoneAreFollowed) {
    ZEB_DateTime_s rec = makeRecord(0, 0, 0);
    {
        ScopedTimeZone berlin("Europe/Berlin");
        rec.GetFromltime(&rec, kJuly2011At1000Utc);
        EXPECT_EQ(fieldsOf(rec), (Fields{2011, 7, 1, 12, 0, 0}));
        EXPECT_EQ(rec.isdst, 1);
    }
    ScopedTimeZone seoul("Asia/Seoul");
    rec.GetFromltime(&rec, kJuly2011At1000Utc);
    EXPECT_EQ(fieldsOf(rec), (Fields{2011, 7, 1, 19, 0, 0}));
    EXPECT_EQ(rec.isdst, 0);
}

// 2147483648 is 2^31, one second after 03:14:07 on 2038-01-19. -2208988800 is 25567 days of 86400
// seconds: 70 years with 17 leap days.
TEST(DateTimeRecord, ValuesBeyond2038AndBefore1970Convert) {
    const struct {
        long ltime;
        Fields utc;
    } cases[] = {
        {4102444800L, {2100, 1, 1, 0, 0, 0}},
        {2147483648L, {2038, 1, 19, 3, 14, 8}},  // one second past 32 bits
        {-1L, {1969, 12, 31, 23, 59, 59}},
        {-2208988800L, {1900, 1, 1, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        ZEB_DateTime_s rec = makeRecord(0, 0, 0);
        ZEB_DateTime_GetUTC(&rec, c.ltime);
        EXPECT_EQ(fieldsOf(rec), c.utc) << c.ltime;
    }
}

TEST(DateTimeRecord, AValueThePlatformCannotConvertLeavesTheRecordUnchanged) {
    // Fixing the zone to UTC gives the local and UTC paths the same input.
    ScopedTimeZone utc("UTC");
    // The test expects the platform's conversion to reject these extremes. Each of the four fill
    // paths must then leave the fields and wday as they were.
    for (long ltime : {LONG_MAX, LONG_MIN}) {
        ZEB_DateTime_s rec = makeRecord(2011, 12, 23, 13, 5, 9);
        rec.wday = 5;
        ZEB_DateTime_Get(&rec, ltime);
        ZEB_DateTime_GetUTC(&rec, ltime);
        rec.GetFromltime(&rec, ltime);
        rec.GetUTCFromltime(&rec, ltime);
        EXPECT_EQ(fieldsOf(rec), (Fields{2011, 12, 23, 13, 5, 9}));
        EXPECT_EQ(rec.wday, 5);
    }
}

// The current-time operations store the clock's value in ltime and fill from that same value.
TEST(DateTimeRecord, CurrentTimeStoresTheClockValueAndFillsFromIt) {
    ScopedTimeZone seoul("Asia/Seoul");
    struct Case {
        const char *what;
        void (*current)(ZEB_DateTime_s *);
        void (*fromValue)(ZEB_DateTime_s *, long);
        bool storesExtras;
    };
    const Case cases[] = {
        {"ZEB_DateTime_Get_Current", ZEB_DateTime_Get_Current, ZEB_DateTime_Get, false},
        {"ZEB_DateTime_GetUTC_Current", ZEB_DateTime_GetUTC_Current, ZEB_DateTime_GetUTC, false},
        {"slot GetCurrent", [](ZEB_DateTime_s *r) { r->GetCurrent(r); },
         [](ZEB_DateTime_s *r, long t) { r->GetFromltime(r, t); }, true},
        {"slot GetUTCCurrent", [](ZEB_DateTime_s *r) { r->GetUTCCurrent(r); },
         [](ZEB_DateTime_s *r, long t) { r->GetUTCFromltime(r, t); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ZEB_DateTime_s rec = makeRecord(0, 0, 0);
        rec.wday = 9;
        // Reading the clock before and after the call tolerates a tick during it: the stored ltime
        // must fall between the two readings.
        const long before = static_cast<long>(std::time(nullptr));
        c.current(&rec);
        const long after = static_cast<long>(std::time(nullptr));
        EXPECT_GE(rec.ltime, before);
        EXPECT_LE(rec.ltime, after);
        ZEB_DateTime_s expected = makeRecord(0, 0, 0);
        expected.wday = 9;
        // Filling a second record from the stored ltime gives the expected fields, whatever the
        // clock read.
        c.fromValue(&expected, rec.ltime);
        EXPECT_EQ(fieldsOf(rec), fieldsOf(expected));
        EXPECT_EQ(rec.wday, expected.wday);
        // No conversion yields weekday 9. The sentinel therefore survives exactly when the path
        // leaves the extras alone, which is true for the exported functions only.
        EXPECT_EQ(rec.wday != 9, c.storesExtras);
    }
}

TEST(DateTimeRecord, NullRecordsAreRefusedQuietly) {
    // Each call must return without touching memory; the two that return a result give 0.
    EXPECT_EQ(ZEB_DateTime_Initialize(nullptr), 0);
    EXPECT_EQ(ZEB_DateTime_Finish(nullptr), 0);
    ZEB_DateTime_Reset(nullptr);
    ZEB_DateTime_Get(nullptr, 0);
    ZEB_DateTime_GetUTC(nullptr, 0);
    ZEB_DateTime_Get_Current(nullptr);
    ZEB_DateTime_GetUTC_Current(nullptr);
}

}  // namespace
