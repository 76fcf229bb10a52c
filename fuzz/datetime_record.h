// SPDX-License-Identifier: MIT
// datetime_record.h - comparing two date-time records field by field, for the date-time fuzz
// targets that check what an operation left alone (the record has padding, so memcmp will not do).
#ifndef ZEB_FUZZ_DATETIME_RECORD_H
#define ZEB_FUZZ_DATETIME_RECORD_H

#include <ZebLib.h>

namespace zeb_fuzz {

inline bool sameRecord(const ZEB_DateTime_s &a, const ZEB_DateTime_s &b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second && a.wday == b.wday && a.yday == b.yday &&
           a.isdst == b.isdst && a.ltime == b.ltime && a.reserved == b.reserved &&
           a.Init == b.Init && a.Finish == b.Finish && a.Reset == b.Reset && a.fwrite == b.fwrite &&
           a.fread == b.fread && a.GetFromltime == b.GetFromltime &&
           a.GetUTCFromltime == b.GetUTCFromltime && a.GetUTCCurrent == b.GetUTCCurrent &&
           a.GetCurrent == b.GetCurrent && a.GetFromString == b.GetFromString &&
           a.PutString == b.PutString && a.PutDateString == b.PutDateString &&
           a.PutTimeString == b.PutTimeString;
}

}  // namespace zeb_fuzz

#endif
