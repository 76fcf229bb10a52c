// SPDX-License-Identifier: MIT
// ZEB_DateTime_Format.h - a date-time record written as text.
#ifndef ZEB_DATETIME_FORMAT_H
#define ZEB_DATETIME_FORMAT_H

#include <cstddef>

#include <ZebLib.h>

namespace zeb::datetime {

// The weekday modes 40 and 50 belong to the record's PutString slot only.
enum class WeekdayModes { Offer, Refuse };

// Longest text of a fixed mode, terminator included: mode 21 of 9999-12-31 23:59:60 is 25 bytes.
// Callers size their buffers by it, so no record may make a fixed mode write more.
inline constexpr std::size_t kLongestFixedText = 26;

// The field ranges a fixed mode accepts: year 0-9999, month 0-12, day 0-31, hour 0-23, minute
// 0-59, second 0-60 (a leap second, as the clock conversion may give it). Month and day 0 are
// accepted because a cleared record and an age hold them, and they are no wider than real ones.
// A record read from a damaged file can hold anything; one whose fields fall outside these
// ranges is refused rather than written wider than callers were told to allow for.

// Writes the record in `mode` into `buffer`, replacing its text:
//   0  "%04d-%02d-%02d"                 2011-12-23
//   1  "%04d년 %d월 %d일"                2011년 12월 23일
//   10 "%02d:%02d:%02d"                 13:05:09
//   20 modes 0 and 10 with a space       2011-12-23 13:05:09
//   21 modes 1 and 10 with a space       2011년 12월 23일 13:05:09
//   30 the caller's format, read from `buffer` on entry (see ZEB_DateTime_CallerFormat.h)
//   40 "%4d년 %d월 %d일 " and the Korean weekday name (omitted when wday is not 0..6)
//   50 "%4d-%02d-%02d " and the English weekday name (likewise)
// A fixed mode whose fields (the date's for modes 0, 1, 40 and 50, the time's for mode 10, all six
// for modes 20 and 21) lie outside the ranges above leaves the buffer unchanged, and so do any
// other mode, a weekday mode refused by `weekdayModes` and a refused caller's format. The wday
// of modes 40 and 50 is never refused: outside 0..6 its name is left out. The buffer must hold
// kLongestFixedText bytes (100 for mode 30).
void formatDateTimeText(const ZEB_DateTime_s &rec, char *buffer, int mode,
                        WeekdayModes weekdayModes);

}  // namespace zeb::datetime

#endif
