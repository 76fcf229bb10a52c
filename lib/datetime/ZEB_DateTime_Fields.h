// SPDX-License-Identifier: MIT
// ZEB_DateTime_Fields.h - storing values into a date-time record's fields.
//
// The record's fields are narrower than int (year 16 bits unsigned, the others 8 bits signed).
// Values are stored as given, cut to the field's width, never range-checked: a record holds
// whatever was last put into it. Every store goes through here so that the cut is made in one
// place, the same way for every operation.
#ifndef ZEB_DATETIME_FIELDS_H
#define ZEB_DATETIME_FIELDS_H

#include <cstdint>

#include <ZebLib.h>

namespace zeb::datetime {

inline void storeDate(ZEB_DateTime_s &rec, std::int64_t year, int month, int day) noexcept {
    rec.year = static_cast<unsigned short>(year);
    rec.month = static_cast<signed char>(month);
    rec.day = static_cast<signed char>(day);
}

inline void storeTime(ZEB_DateTime_s &rec, int hour, int minute, int second) noexcept {
    rec.hour = static_cast<signed char>(hour);
    rec.minute = static_cast<signed char>(minute);
    rec.second = static_cast<signed char>(second);
}

// year .. second to 0; the calendar extras, ltime, reserved and the slots stay as they are.
inline void clearDateTimeFields(ZEB_DateTime_s &rec) noexcept {
    storeDate(rec, 0, 0, 0);
    storeTime(rec, 0, 0, 0);
}

}  // namespace zeb::datetime

#endif
