// SPDX-License-Identifier: MIT
// ZEB_DateTime_Convert.h - filling a date-time record from a calendar-time value.
#ifndef ZEB_DATETIME_CONVERT_H
#define ZEB_DATETIME_CONVERT_H

#include <ZebLib.h>

namespace zeb::datetime {

enum class TimeBase { Local, Utc };

enum class Extras { Skip, Store };

// Converts `ltime` (seconds since the epoch) in local time or UTC and stores the six date-time
// fields, and with Extras::Store also wday, yday and isdst. A value the platform cannot convert
// (its year beyond the broken-down time's range) leaves the record unchanged. ltime itself is
// not stored.
void fillFromCalendarTime(ZEB_DateTime_s &rec, long ltime, TimeBase base, Extras extras);

// Reads the clock (the platform's time()) into ltime, then fills the record from that value.
void fillFromClock(ZEB_DateTime_s &rec, TimeBase base, Extras extras);

}  // namespace zeb::datetime

#endif
