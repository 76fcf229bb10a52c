// SPDX-License-Identifier: MIT
// datetime_test_support.h - small helpers shared by the date-time tests: records made from
// their six fields and field comparison that prints (and the shared fixed time zone).
#ifndef ZEB_TEST_DATETIME_SUPPORT_H
#define ZEB_TEST_DATETIME_SUPPORT_H

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include <ZebLib.h>

#include "time_zone.h"

namespace zeb_test {

// A record prepared by ZEB_DateTime_Initialize with the given date and time.
inline ZEB_DateTime_s makeRecord(int year, int month, int day, int hour = 0, int minute = 0,
                                 int second = 0) {
    ZEB_DateTime_s rec;
    ZEB_DateTime_Initialize(&rec);
    rec.year = static_cast<unsigned short>(year);
    rec.month = static_cast<signed char>(month);
    rec.day = static_cast<signed char>(day);
    rec.hour = static_cast<signed char>(hour);
    rec.minute = static_cast<signed char>(minute);
    rec.second = static_cast<signed char>(second);
    return rec;
}

// The six date-time fields, comparable and printable.
struct Fields {
    int year, month, day, hour, minute, second;
    friend bool operator==(const Fields &, const Fields &) = default;
    friend std::ostream &operator<<(std::ostream &os, const Fields &f) {
        return os << f.year << '-' << f.month << '-' << f.day << ' ' << f.hour << ':' << f.minute
                  << ':' << f.second;
    }
};

inline Fields fieldsOf(const ZEB_DateTime_s &rec) {
    return {rec.year, rec.month, rec.day, rec.hour, rec.minute, rec.second};
}

}  // namespace zeb_test

#endif
