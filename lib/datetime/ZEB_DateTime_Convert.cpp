// SPDX-License-Identifier: MIT
// ZEB_DateTime_Convert.cpp - broken-down local or UTC time of a calendar-time value, into a
// date-time record. Shared by the exported fill functions (six fields) and the slots (nine).
//
// `long` and time_t are both 64 bits here, so values far beyond 2038 convert; the static_assert
// keeps a platform where they are not from compiling silently into 2038 truncation.
#include "ZEB_DateTime_Convert.h"

#include <cstdint>
#include <ctime>
#include <limits>

#include "ZEB_DateTime_Fields.h"

namespace zeb::datetime {

static_assert(std::numeric_limits<std::time_t>::max() >= std::numeric_limits<long>::max() &&
                  std::numeric_limits<std::time_t>::min() <= std::numeric_limits<long>::min(),
              "every long must be a time_t");

void fillFromCalendarTime(ZEB_DateTime_s &rec, long ltime, TimeBase base, Extras extras) {
    const std::time_t t = ltime;
    std::tm tm{};
    // The reentrant conversions do not look at TZ again on their own; tzset() makes a change of
    // TZ count from the next call on, as the plain localtime() would.
    if (base == TimeBase::Local) {
        tzset();
        if (localtime_r(&t, &tm) == nullptr) return;
    } else if (gmtime_r(&t, &tm) == nullptr) {
        return;
    }
    storeDate(rec, std::int64_t{tm.tm_year} + 1900, tm.tm_mon + 1, tm.tm_mday);
    storeTime(rec, tm.tm_hour, tm.tm_min, tm.tm_sec);
    if (extras == Extras::Store) {
        rec.wday = static_cast<signed char>(tm.tm_wday);
        rec.yday = static_cast<short>(tm.tm_yday);
        rec.isdst = static_cast<signed char>(tm.tm_isdst);
    }
}

void fillFromClock(ZEB_DateTime_s &rec, TimeBase base, Extras extras) {
    rec.ltime = static_cast<long>(std::time(nullptr));
    fillFromCalendarTime(rec, rec.ltime, base, extras);
}

}  // namespace zeb::datetime
