// SPDX-License-Identifier: MIT
// ZEB_DateTime_Parse.h - a date-time record's fields from digits in a text.
#ifndef ZEB_DATETIME_PARSE_H
#define ZEB_DATETIME_PARSE_H

#include <ZebLib.h>

namespace zeb::datetime {

// Mode 0: "YYYYMMDD" -> year, month, day. Mode 1: "hhmmss" -> hour, minute, second. Mode 2:
// "YYYYMMDDhhmmss" -> all six. The text must be at least 8, 6 or 14 bytes long; text after the
// digits is ignored. A text that is too short, does not convert every field, or an unknown mode
// changes nothing. Only the named fields are ever stored.
void parseDateTimeText(ZEB_DateTime_s &rec, const char *text, int mode);

}  // namespace zeb::datetime

#endif
