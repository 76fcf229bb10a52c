// SPDX-License-Identifier: MIT
// ZEB_DateTime_Modes.h - the mode numbers of a date-time record's text forms. The exported
// functions and the record's slots take them as plain ints, as published; inside the library they
// go by these names.
#ifndef ZEB_DATETIME_MODES_H
#define ZEB_DATETIME_MODES_H

namespace zeb::datetime {

// Formatting modes (the PutString slot, ZEB_DateTime_Generate_String; ZEB_DateTime_Format.h).
enum FormatMode : int {
    kNumericDate = 0,                // 2011-12-23
    kKoreanDate = 1,                 // 2011년 12월 23일
    kTimeOfDay = 10,                 // 13:05:09
    kNumericDateTime = 20,           // 2011-12-23 13:05:09
    kKoreanDateTime = 21,            // 2011년 12월 23일 13:05:09
    kCallerFormat = 30,              // the caller's own format, read from the buffer
    kKoreanDateWeekday = 40,         // 2011년 12월 23일 금요일 (the slot only)
    kNumericDateEnglishWeekday = 50  // 2011-12-23 Friday (the slot only)
};

// Parsing modes (the GetFromString slot, ZEB_DateTime_GetString; ZEB_DateTime_Parse.h).
enum ParseMode : int {
    kParseDate = 0,     // "YYYYMMDD"
    kParseTime = 1,     // "hhmmss"
    kParseDateTime = 2  // "YYYYMMDDhhmmss"
};

}  // namespace zeb::datetime

#endif
