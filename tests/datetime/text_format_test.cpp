// SPDX-License-Identifier: MIT
// Formatting a record as text: the fixed modes with their Korean and English texts, the
// short-hand slots, ZEB_DateTime_Generate_String without the weekday modes, and the caller's
// own format (mode 30), which takes integer conversions only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <ZebLib.h>

#include "datetime_test_support.h"

namespace {

using zeb_test::makeRecord;

// Text written into each buffer before a call; a refused call must leave exactly this text.
const std::string kUnchanged = "unchanged";

// makeRecord clears wday through Initialize, so the Friday weekday number 5 is set here by hand.
ZEB_DateTime_s friday() {
    ZEB_DateTime_s rec = makeRecord(2011, 12, 23, 13, 5, 9);
    rec.wday = 5;
    return rec;
}

// Runs `format` on a buffer that starts with `initial` and returns the buffer's text.
template <typename Format>
std::string formatted(Format format, const std::string &initial = kUnchanged) {
    char buffer[128];
    // The copy includes the terminator, and the bytes after it keep the 'Z' filler.
    std::memset(buffer, 'Z', sizeof buffer);
    std::memcpy(buffer, initial.c_str(), initial.size() + 1);
    format(buffer);
    return buffer;
}

// Both helpers take the record by value, so each call formats its own copy.
std::string putString(ZEB_DateTime_s rec, int mode, const std::string &initial = kUnchanged) {
    return formatted([&](char *b) { rec.PutString(&rec, b, mode); }, initial);
}
std::string generate(ZEB_DateTime_s rec, int mode, const std::string &initial = kUnchanged) {
    return formatted([&](char *b) { ZEB_DateTime_Generate_String(&rec, b, mode); }, initial);
}

TEST(DateTimeTextFormat, FixedModes) {
    // Mode 0 pads month and day to two digits, while mode 1 does not. Year 999 becomes 0999 in
    // mode 1 but " 999", padded with a space, in modes 40 and 50. Weekday 7 or -1 gives no name,
    // leaving only the trailing space.
    ZEB_DateTime_s jan5 = makeRecord(2011, 1, 5, 7, 0, 3);
    jan5.wday = 3;
    ZEB_DateTime_s year999 = makeRecord(999, 1, 5);
    year999.wday = 2;
    ZEB_DateTime_s noWeekday = friday();
    noWeekday.wday = 7;
    ZEB_DateTime_s negativeWeekday = friday();
    negativeWeekday.wday = -1;
    const struct {
        ZEB_DateTime_s rec;
        int mode;
        const char *expected;
    } cases[] = {
        {friday(), 0, "2011-12-23"},
        {jan5, 0, "2011-01-05"},
        {friday(), 1, "2011년 12월 23일"},
        {jan5, 1, "2011년 1월 5일"},
        {year999, 1, "0999년 1월 5일"},
        {friday(), 10, "13:05:09"},
        {jan5, 10, "07:00:03"},
        {friday(), 20, "2011-12-23 13:05:09"},
        {friday(), 21, "2011년 12월 23일 13:05:09"},
        {friday(), 40, "2011년 12월 23일 금요일"},
        {year999, 40, " 999년 1월 5일 화요일"},
        {noWeekday, 40, "2011년 12월 23일 "},
        {friday(), 50, "2011-12-23 Friday"},
        {year999, 50, " 999-01-05 Tuesday"},
        {negativeWeekday, 50, "2011-12-23 "},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(putString(c.rec, c.mode), c.expected) << "mode " << c.mode;
        // ZEB_DateTime_Generate_String shares only the modes below 40. The weekday modes are
        // checked as refused in another test.
        if (c.mode < 40) {
            EXPECT_EQ(generate(c.rec, c.mode), c.expected) << "mode " << c.mode;
        }
    }
}

TEST(DateTimeTextFormat, KoreanTextsAreCp949Bytes) {
    // "2011년 12월 23일 금요일": 년 B3E2, 월 BFF9, 일 C0CF, 금 B1DD, 요 BFE4.
    EXPECT_EQ(putString(friday(), 40),
              "2011\xB3\xE2 12\xBF\xF9 23\xC0\xCF \xB1\xDD\xBF\xE4\xC0\xCF");
}

TEST(DateTimeTextFormat, EveryWeekdayName) {
    // Index 0 is Sunday through 6 Saturday, the numbering the wday field uses.
    const char *korean[] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
    const char *english[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};
    for (int wday = 0; wday < 7; ++wday) {
        ZEB_DateTime_s rec = friday();
        rec.wday = static_cast<signed char>(wday);
        EXPECT_EQ(putString(rec, 40), std::string("2011년 12월 23일 ") + korean[wday]);
        EXPECT_EQ(putString(rec, 50), std::string("2011-12-23 ") + english[wday]);
    }
}

TEST(DateTimeTextFormat, UnknownModesLeaveTheBufferUnchanged) {
    // Modes one step past the valid ones (2, 11, 22, 31, 41, 51) check that nothing near a valid
    // mode is accepted.
    for (int mode : {-1, 2, 11, 22, 31, 41, 51, 100}) {
        EXPECT_EQ(putString(friday(), mode), kUnchanged) << mode;
        EXPECT_EQ(generate(friday(), mode), kUnchanged) << mode;
    }
    // The weekday modes belong to the slot only.
    EXPECT_EQ(generate(friday(), 40), kUnchanged);
    EXPECT_EQ(generate(friday(), 50), kUnchanged);
}

TEST(DateTimeTextFormat, ShortHandSlotsMapOntoPutStringModes) {
    ZEB_DateTime_s rec = friday();
    const auto date = [&](int mode) {
        return formatted([&](char *b) { rec.PutDateString(&rec, b, mode); });
    };
    const auto time = [&](int mode) {
        return formatted([&](char *b) { rec.PutTimeString(&rec, b, mode); });
    };
    // PutDateString maps 0 to mode 1, 1 to 40, 2 to 0 and 3 to 50. PutTimeString accepts only 0,
    // which maps to mode 10.
    EXPECT_EQ(date(0), putString(rec, 1));
    EXPECT_EQ(date(1), putString(rec, 40));
    EXPECT_EQ(date(2), putString(rec, 0));
    EXPECT_EQ(date(3), putString(rec, 50));
    EXPECT_EQ(date(4), kUnchanged);
    EXPECT_EQ(date(-1), kUnchanged);
    EXPECT_EQ(time(0), putString(rec, 10));
    EXPECT_EQ(time(1), kUnchanged);
}

// Callers are told that 26 bytes hold every fixed-mode text. Whatever a record holds (one read
// from a damaged file can hold anything), no fixed mode of any entry point writes a byte past
// them: a record whose fields used by the mode lie outside their ranges is refused and the
// buffer keeps its text; one within them is written whole. The 26 bytes are followed by guard
// bytes that must keep their filler.
TEST(DateTimeTextFormat, FixedModesNeverWritePast26Bytes) {
    constexpr std::size_t kLimit = 26;
    // Flags naming the fields a mode reads. kBoth is kDate|kTime, and a refusal is expected only
    // when a field the mode reads is out of range.
    enum Uses { kDate = 1, kTime = 2, kBoth = 3 };
    using Call = void (*)(ZEB_DateTime_s &, char *, int);
    const Call viaPutString = [](ZEB_DateTime_s &r, char *b, int m) { r.PutString(&r, b, m); };
    const Call viaGenerate = [](ZEB_DateTime_s &r, char *b, int m) {
        ZEB_DateTime_Generate_String(&r, b, m);
    };
    const Call viaPutDate = [](ZEB_DateTime_s &r, char *b, int m) { r.PutDateString(&r, b, m); };
    const Call viaPutTime = [](ZEB_DateTime_s &r, char *b, int m) { r.PutTimeString(&r, b, m); };
    const struct {
        const char *name;
        Call call;
        int mode;
        int uses;
    } entries[] = {
        {"PutString", viaPutString, 0, kDate},       {"PutString", viaPutString, 1, kDate},
        {"PutString", viaPutString, 10, kTime},      {"PutString", viaPutString, 20, kBoth},
        {"PutString", viaPutString, 21, kBoth},      {"PutString", viaPutString, 40, kDate},
        {"PutString", viaPutString, 50, kDate},      {"Generate_String", viaGenerate, 0, kDate},
        {"Generate_String", viaGenerate, 1, kDate},  {"Generate_String", viaGenerate, 10, kTime},
        {"Generate_String", viaGenerate, 20, kBoth}, {"Generate_String", viaGenerate, 21, kBoth},
        {"PutDateString", viaPutDate, 0, kDate},     {"PutDateString", viaPutDate, 1, kDate},
        {"PutDateString", viaPutDate, 2, kDate},     {"PutDateString", viaPutDate, 3, kDate},
        {"PutTimeString", viaPutTime, 0, kTime},
    };
    const auto record = [](int y, int mo, int d, int h, int mi, int s, int wday = 3) {
        ZEB_DateTime_s rec = makeRecord(y, mo, d, h, mi, s);
        rec.wday = static_cast<signed char>(wday);
        return rec;
    };
    // The in-range flags imply limits of year 0..9999, month 0..12, day 0..31, hour 0..23, minute
    // 0..59 and second 0..60. The weekday lies outside these tests: -128 or 127 only drops its
    // name.
    const struct {
        const char *what;
        ZEB_DateTime_s rec;
        bool dateInRange, timeInRange;
    } records[] = {
        {"widest in range", record(9999, 12, 31, 23, 59, 60), true, true},
        {"cleared record", record(0, 0, 0, 0, 0, 0), true, true},
        {"weekday far out of range", record(2011, 12, 23, 13, 5, 9, -128), true, true},
        {"weekday 127", record(2011, 12, 23, 13, 5, 9, 127), true, true},
        {"year 10000", record(10000, 12, 31, 23, 59, 59), false, true},
        {"year 65535", record(65535, 1, 1, 0, 0, 0), false, true},
        {"month -1", record(2011, -1, 23, 13, 5, 9), false, true},
        {"month 13", record(2011, 13, 23, 13, 5, 9), false, true},
        {"month -128", record(2011, -128, 23, 13, 5, 9), false, true},
        {"day -1", record(2011, 12, -1, 13, 5, 9), false, true},
        {"day 32", record(2011, 12, 32, 13, 5, 9), false, true},
        {"day 127", record(2011, 12, 127, 13, 5, 9), false, true},
        {"hour -1", record(2011, 12, 23, -1, 5, 9), true, false},
        {"hour 24", record(2011, 12, 23, 24, 5, 9), true, false},
        {"minute 60", record(2011, 12, 23, 13, 60, 9), true, false},
        {"minute -128", record(2011, 12, 23, 13, -128, 9), true, false},
        {"second 61", record(2011, 12, 23, 13, 5, 61), true, false},
        {"second -128", record(2011, 12, 23, 13, 5, -128), true, false},
        {"every field at its widest", record(65535, -128, -128, -128, -128, -128, -128), false,
         false},
    };
    for (const auto &r : records) {
        for (const auto &e : entries) {
            // For example, "hour 24" with mode 0 reads only the date and is written. With mode 20
            // it is refused.
            const bool refused =
                ((e.uses & kDate) && !r.dateInRange) || ((e.uses & kTime) && !r.timeInRange);
            // The 26 bytes callers may rely on are followed by 64 guard bytes of 'Z'.
            std::vector<char> buffer(kLimit + 64, 'Z');
            std::memcpy(buffer.data(), kUnchanged.c_str(), kUnchanged.size() + 1);
            const std::vector<char> before = buffer;
            ZEB_DateTime_s rec = r.rec;
            e.call(rec, buffer.data(), e.mode);
            const std::string where =
                std::string(r.what) + ", " + e.name + " mode " + std::to_string(e.mode);
            // Only the guard bytes are compared, so this check holds whether the call wrote text
            // or refused.
            EXPECT_TRUE(std::equal(buffer.begin() + kLimit, buffer.end(), before.begin() + kLimit))
                << "wrote past 26 bytes: " << where;
            if (refused) {
                EXPECT_EQ(buffer, before) << "not refused: " << where;
            } else {
                EXPECT_NE(std::string(buffer.data()), kUnchanged) << "refused: " << where;
                // strnlen is bounded by the vector's size, so a missing terminator cannot make the
                // check read past the buffer.
                EXPECT_LT(strnlen(buffer.data(), buffer.size()), kLimit) << where;
            }
        }
    }
    // The longest texts within the ranges, mode 21 taking all 26 bytes.
    const ZEB_DateTime_s widest = record(9999, 12, 31, 23, 59, 60);
    // In CP949 each Korean sign is two bytes, so the text is 4+2+1+2+2+1+2+2+1+8 = 25 bytes,
    // leaving the terminator as the 26th.
    EXPECT_EQ(putString(widest, 21), "9999년 12월 31일 23:59:60");
    EXPECT_EQ(putString(widest, 21).size(), kLimit - 1);
    EXPECT_EQ(putString(widest, 40), "9999년 12월 31일 수요일");
    EXPECT_EQ(putString(widest, 50), "9999-12-31 Wednesday");
    // A cleared record lies within range and formats as zeros, padded to the mode's widths.
    EXPECT_EQ(putString(record(0, 0, 0, 0, 0, 0), 20), "0000-00-00 00:00:00");
}

// Mode 30 through both entry points: the buffer's text is the format, the six fields its values.
TEST(DateTimeTextFormat, CallerFormatWithIntegerConversions) {
    // The fields fill the conversions in order year, month, day, hour, minute, second. 2011 in hex
    // is 7db, 12 is C and 23 is 027 in octal. Under printf rules a precision turns off the 0 flag,
    // so "%05.3d" pads 2011 with a space.
    const struct {
        const char *format;
        const char *expected;
    } cases[] = {
        {"%d/%d", "2011/12"},
        {"%04d%02d%02d_%02d%02d%02d", "20111223_130509"},
        {"%d년 %d월", "2011년 12월"},
        {"%%d %d%%", "%d 2011%"},
        {"[%-6d|%6d]", "[2011  |    12]"},
        {"%+i %.3d % d", "+2011 012  23"},
        {"%x %X %#o %u", "7db C 027 13"},
        {"%05.3d", " 2011"},
        {"no conversions", "no conversions"},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(putString(friday(), 30, c.format), c.expected) << c.format;
        EXPECT_EQ(generate(friday(), 30, c.format), c.expected) << c.format;
    }
    // Widths up to the 99 bytes of the result.
    EXPECT_EQ(putString(friday(), 30, "%90d%9d"),
              std::string(86, ' ') + "2011" + std::string(7, ' ') + "12");
    ZEB_DateTime_s negative = makeRecord(2011, -5, 1);
    // -5 read as 32 unsigned bits is 4294967296 - 5.
    EXPECT_EQ(putString(negative, 30, "%d %u"), "2011 4294967291") << "unsigned view of -5";
}

// Anything but integer conversions and %%, more than six conversions, or a result over 99 bytes
// refuses the whole format: the buffer keeps its text.
TEST(DateTimeTextFormat, HostileCallerFormatsLeaveTheBufferUnchanged) {
    // Each entry is refused for a reason: it is not an integer conversion, carries a length
    // modifier, asterisk, flag or position, is left incomplete, has seven conversions, or has a
    // result over 99 bytes, as %90d%10d (100) and %99d%d (101) do.
    const char *hostile[] = {
        "%s",
        "%n",
        "%d%n",
        "%p",
        "%*d",
        "%.*d",
        "%ld",
        "%lld",
        "%hhd",
        "%zd",
        "%c",
        "%f",
        "%e",
        "%a",
        "%1$d",
        "%'d",
        "%",
        "abc%",
        "%-",
        "%5",
        "%5.",
        "%d%d%d%d%d%d%d",
        "%100d",
        "%.100d",
        "%99999999999999999999d",
        "%.99999999999999999999d",
        "%90d%10d",
        "%99d%d",
        "%%%",
        "%S",
        "%m",
        "%D",
    };
    for (const char *format : hostile) {
        // The buffer holds the format, so a refusal leaves the format text itself.
        EXPECT_EQ(putString(friday(), 30, format), format) << format;
        EXPECT_EQ(generate(friday(), 30, format), format) << format;
    }
}

TEST(DateTimeTextFormat, CallerFormatBoundsTheFormatItself) {
    // 99 characters and the terminator fill the 100 bytes a format may take.
    const std::string longest(99, 'a');  // 99 bytes and the terminator: accepted
    EXPECT_EQ(putString(friday(), 30, longest), longest);
    // 95 characters plus "2011" is 99 bytes and fits. The next format is itself only 99 bytes, but
    // 97 plus 4 makes a 101-byte result.
    EXPECT_EQ(putString(friday(), 30, longest.substr(0, 95) + "%d"),
              longest.substr(0, 95) + "2011");
    // A result of 101 bytes does not fit: refused.
    EXPECT_EQ(putString(friday(), 30, longest.substr(0, 97) + "%d"), longest.substr(0, 97) + "%d");

    // 100 bytes without a terminator: refused without reading past them.
    std::vector<char> unterminated(100, 'a');
    ZEB_DateTime_s rec = friday();
    // The buffer has no terminator within its 100 bytes, so the call must refuse it and leave
    // every byte as it was.
    rec.PutString(&rec, unterminated.data(), 30);
    EXPECT_EQ(std::string(unterminated.data(), unterminated.size()), std::string(100, 'a'));
}

TEST(DateTimeTextFormat, SixConversionsTakeTheSixFieldsInOrder) {
    // Six conversions, the largest count accepted, take all six fields in order.
    EXPECT_EQ(putString(friday(), 30, "%d|%d|%d|%d|%d|%d"), "2011|12|23|13|5|9");
}

TEST(DateTimeTextFormat, NullBufferOrRecordWritesNothing) {
    ZEB_DateTime_s rec = friday();
    // A null buffer must be refused in both a fixed mode and mode 30 without writing anything.
    rec.PutString(&rec, nullptr, 0);
    rec.PutString(&rec, nullptr, 30);
    ZEB_DateTime_Generate_String(&rec, nullptr, 0);
    char buffer[16] = "keep";
    // With a null record the buffer keeps its text.
    ZEB_DateTime_Generate_String(nullptr, buffer, 0);
    EXPECT_STREQ(buffer, "keep");
}

}  // namespace
