// ZEB_DateTime_Format.h - a date-time record written as text.
#ifndef ZEB_DATETIME_FORMAT_H
#define ZEB_DATETIME_FORMAT_H

#include <cstddef>

#include <ZebLib.h>

namespace zeb::datetime {

// The weekday modes 40 and 50 belong to the record's PutString slot only.
enum class WeekdayModes { Offer, Refuse };

// Longest text of a fixed mode (mode 21 with every field at its widest: a five-digit year and
// -128 elsewhere), terminator included. Fields in their normal ranges need at most 26 bytes.
inline constexpr std::size_t kLongestFixedText = 37;

// Writes the record in `mode` into `buffer`, replacing its text:
//   0  "%04d-%02d-%02d"                 2011-12-23
//   1  "%04d년 %d월 %d일"                2011년 12월 23일
//   10 "%02d:%02d:%02d"                 13:05:09
//   20 modes 0 and 10 with a space       2011-12-23 13:05:09
//   21 modes 1 and 10 with a space       2011년 12월 23일 13:05:09
//   30 the caller's format, read from `buffer` on entry (see ZEB_DateTime_CallerFormat.h)
//   40 "%4d년 %d월 %d일 " and the Korean weekday name (omitted when wday is not 0..6)
//   50 "%4d-%02d-%02d " and the English weekday name (likewise)
// Any other mode, a weekday mode refused by `weekdayModes`, or a refused caller's format leaves
// the buffer unchanged. The buffer must hold kLongestFixedText bytes (100 for mode 30).
void formatDateTimeText(const ZEB_DateTime_s &rec, char *buffer, int mode,
                        WeekdayModes weekdayModes);

}  // namespace zeb::datetime

#endif
