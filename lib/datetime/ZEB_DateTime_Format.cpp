// SPDX-License-Identifier: MIT
// ZEB_DateTime_Format.cpp - formatting a date-time record as text: the record's PutString slot
// and the exported ZEB_DateTime_Generate_String share this one formatter (the exported one
// without the weekday modes).
//
// The text is composed in a local buffer and copied out whole, so an unknown mode, a record whose
// fields are out of range or a refused caller's format leaves the caller's buffer exactly as it
// was, and a fixed mode never writes more than kLongestFixedText bytes. Korean texts are CP949
// bytes.
#include "ZEB_DateTime_Format.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "ZEB_DateTime_CallerFormat.h"
#include "ZEB_DateTime_Modes.h"

namespace zeb::datetime {

namespace {

constexpr std::array<const char *, 7> kKoreanWeekdays = {"일요일", "월요일", "화요일", "수요일",
                                                         "목요일", "금요일", "토요일"};
constexpr std::array<const char *, 7> kEnglishWeekdays = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

using FixedText = std::array<char, kLongestFixedText>;

// Mode 30: the caller's format from the buffer, which must end within kCallerFormatSize bytes.
void formatWithCallerFormat(const ZEB_DateTime_s &rec, char *buffer) {
    const std::size_t length = strnlen(buffer, kCallerFormatSize);
    if (length == kCallerFormatSize) return;  // no terminator where a format could end
    const std::array<int, kCallerFormatValues> values = {rec.year, rec.month,  rec.day,
                                                         rec.hour, rec.minute, rec.second};
    const std::optional<std::string> text = renderCallerFormat({buffer, length}, values);
    if (text) std::memcpy(buffer, text->c_str(), text->size() + 1);
}

// The ranges of ZEB_DateTime_Format.h, within which every fixed text fits kLongestFixedText.
bool dateInRange(const ZEB_DateTime_s &rec) {
    return rec.year <= 9999 && rec.month >= 0 && rec.month <= 12 && rec.day >= 0 && rec.day <= 31;
}

bool timeInRange(const ZEB_DateTime_s &rec) {
    return rec.hour >= 0 && rec.hour <= 23 && rec.minute >= 0 && rec.minute <= 59 &&
           rec.second >= 0 && rec.second <= 60;
}

}  // namespace

void formatDateTimeText(const ZEB_DateTime_s &rec, char *buffer, int mode,
                        WeekdayModes weekdayModes) {
    if (buffer == nullptr) return;
    const int year = rec.year, month = rec.month, day = rec.day;
    const int hour = rec.hour, minute = rec.minute, second = rec.second;
    const bool dateFits = dateInRange(rec);
    const bool timeFits = timeInRange(rec);
    const bool hasWeekday = rec.wday >= 0 && rec.wday <= 6;
    const bool weekdaysOffered = weekdayModes == WeekdayModes::Offer;
    FixedText text{};
    int length = -1;
    switch (mode) {
        case kNumericDate:
            if (!dateFits) return;
            length = std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", year, month, day);
            break;
        case kKoreanDate:
            if (!dateFits) return;
            length = std::snprintf(text.data(), text.size(), "%04d년 %d월 %d일", year, month, day);
            break;
        case kTimeOfDay:
            if (!timeFits) return;
            length =
                std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", hour, minute, second);
            break;
        case kNumericDateTime:
            if (!dateFits || !timeFits) return;
            length = std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", year,
                                   month, day, hour, minute, second);
            break;
        case kKoreanDateTime:
            if (!dateFits || !timeFits) return;
            length = std::snprintf(text.data(), text.size(), "%04d년 %d월 %d일 %02d:%02d:%02d",
                                   year, month, day, hour, minute, second);
            break;
        case kCallerFormat:
            formatWithCallerFormat(rec, buffer);
            return;
        case kKoreanDateWeekday:
            if (!weekdaysOffered || !dateFits) return;
            length = std::snprintf(text.data(), text.size(), "%4d년 %d월 %d일 %s", year, month, day,
                                   hasWeekday ? kKoreanWeekdays[rec.wday] : "");
            break;
        case kNumericDateEnglishWeekday:
            if (!weekdaysOffered || !dateFits) return;
            length = std::snprintf(text.data(), text.size(), "%4d-%02d-%02d %s", year, month, day,
                                   hasWeekday ? kEnglishWeekdays[rec.wday] : "");
            break;
        default:
            return;
    }
    // Within the ranges every text fits; a cut one would be a wrong date, so it is never copied.
    if (length < 0 || static_cast<std::size_t>(length) >= text.size()) return;
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(length) + 1);
}

}  // namespace zeb::datetime

// Formats the record in mode 0, 1, 10, 20, 21 or 30, as the record's PutString slot does; the
// weekday modes 40 and 50, like every other mode, leave `str` unchanged.
void ZEB_DateTime_Generate_String(ZEB_DateTime_s *p_zebdt, char *str, int mode) {
    if (p_zebdt == nullptr) return;
    zeb::datetime::formatDateTimeText(*p_zebdt, str, mode, zeb::datetime::WeekdayModes::Refuse);
}
