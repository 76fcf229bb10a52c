// SPDX-License-Identifier: MIT
// ZEB_DateTime_Parse.cpp - reading a date-time record from a compact digit text: the record's
// GetFromString slot and the exported ZEB_DateTime_GetString share this one parser.
//
// Fields are taken with sscanf's width-limited %d (so "20111223" splits as 2011, 12, 23); like
// %d they may carry leading blanks or a sign inside their width, and are stored cut to their
// field's width. Either every field of the mode converts and all are stored, or the record is
// left as it was: a half-converted text never leaves a record holding a mixture of two dates.
#include "ZEB_DateTime_Parse.h"

#include <cstdio>
#include <cstring>

#include "ZEB_DateTime_Fields.h"
#include "ZEB_DateTime_Modes.h"

namespace zeb::datetime {

namespace {

// Whether `text` holds at least `minimum` bytes before its terminator (looks no further).
bool hasLength(const char *text, std::size_t minimum) {
    return strnlen(text, minimum) >= minimum;
}

}  // namespace

void parseDateTimeText(ZEB_DateTime_s &rec, const char *text, int mode) {
    if (text == nullptr) return;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    switch (mode) {
        case kParseDate:
            if (hasLength(text, 8) && std::sscanf(text, "%4d%2d%2d", &year, &month, &day) == 3)
                storeDate(rec, year, month, day);
            break;
        case kParseTime:
            if (hasLength(text, 6) && std::sscanf(text, "%2d%2d%2d", &hour, &minute, &second) == 3)
                storeTime(rec, hour, minute, second);
            break;
        case kParseDateTime:
            if (hasLength(text, 14) && std::sscanf(text, "%4d%2d%2d%2d%2d%2d", &year, &month, &day,
                                                   &hour, &minute, &second) == 6) {
                storeDate(rec, year, month, day);
                storeTime(rec, hour, minute, second);
            }
            break;
        default:
            break;
    }
}

}  // namespace zeb::datetime

// Parses `str` into the record in mode 0, 1 or 2, as the record's GetFromString slot does.
void ZEB_DateTime_GetString(ZEB_DateTime_s *p_zebdt, const char *str, int mode) {
    if (p_zebdt == nullptr) return;
    zeb::datetime::parseDateTimeText(*p_zebdt, str, mode);
}
