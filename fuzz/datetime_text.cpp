// SPDX-License-Identifier: MIT
// Fuzz target: date-time text. One input drives the parser (every mode, both entry points), the
// fixed formatting modes over the fields it produced, and the caller's format of mode 30 in a
// buffer of exactly 100 bytes, so a sanitizer build catches any byte read or written past it.
//
// Input: byte 0 picks the parsing mode and the record's starting fields; the rest is the text,
// used both as the text to parse and as the caller's format. A format the formatter accepts is
// also given to the C library's snprintf with the same six values: both must write the same text
// (accepted formats hold only integer conversions, so that call is safe).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <ZebLib.h>

#include "ZEB_DateTime_Format.h"
#include "ZEB_DateTime_Parse.h"
#include "fuzz_support.h"

namespace {

constexpr std::size_t kFormatBuffer = 100;

[[noreturn]] void fail(const char *what) {
    zeb_fuzz::fail("datetime_text", what);
}

ZEB_DateTime_s startRecord(std::uint8_t seed) {
    ZEB_DateTime_s rec{};
    rec.year = static_cast<unsigned short>(seed & 1 ? 65535 : 2011);
    rec.month = static_cast<signed char>(seed & 2 ? -128 : 12);
    rec.day = static_cast<signed char>(seed & 4 ? 127 : 23);
    rec.hour = 13;
    rec.minute = 5;
    rec.second = static_cast<signed char>(seed & 8 ? -1 : 9);
    rec.wday = static_cast<signed char>((seed >> 4) % 9 - 1);  // -1 .. 7
    return rec;
}

// Every data field alike (a byte comparison would also compare the record's padding).
bool sameFields(const ZEB_DateTime_s &a, const ZEB_DateTime_s &b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second && a.wday == b.wday && a.yday == b.yday &&
           a.isdst == b.isdst && a.ltime == b.ltime && a.reserved == b.reserved;
}

void fuzzParse(ZEB_DateTime_s &rec, const std::string &text, int mode) {
    // An exact-size copy: the parser must stop at the terminator.
    std::vector<char> exact(text.c_str(), text.c_str() + text.size() + 1);
    ZEB_DateTime_s viaSlotPath = rec;
    zeb::datetime::parseDateTimeText(viaSlotPath, exact.data(), mode);
    ZEB_DateTime_GetString(&rec, exact.data(), mode);
    if (!sameFields(viaSlotPath, rec)) fail("the two parsers differ");
}

void fuzzFixedModes(const ZEB_DateTime_s &rec) {
    for (int mode : {0, 1, 10, 20, 21, 40, 50, 7}) {
        std::vector<char> exact(zeb::datetime::kLongestFixedText, 'Z');
        exact[0] = '\0';
        zeb::datetime::formatDateTimeText(rec, exact.data(), mode,
                                          zeb::datetime::WeekdayModes::Offer);
        if (std::memchr(exact.data(), '\0', exact.size()) == nullptr) fail("unterminated text");
    }
}

void fuzzCallerFormat(ZEB_DateTime_s &rec, const std::uint8_t *text, std::size_t size) {
    std::vector<char> buffer(kFormatBuffer);
    const std::size_t length = size < kFormatBuffer ? size : kFormatBuffer;
    std::memcpy(buffer.data(), text, length);
    if (length < kFormatBuffer) buffer[length] = '\0';
    const std::vector<char> before = buffer;
    ZEB_DateTime_Generate_String(&rec, buffer.data(), 30);

    const char *end = static_cast<const char *>(std::memchr(before.data(), '\0', before.size()));
    if (end == nullptr) {
        if (buffer != before) fail("an unterminated format was used");
        return;
    }
    if (buffer == before) return;  // refused (or the result equals the format)
    const std::size_t resultLength = std::strlen(buffer.data());
    if (resultLength >= kFormatBuffer) fail("result too long");
    char expected[4 * kFormatBuffer];
    const int n =
        std::snprintf(expected, sizeof expected, before.data(), int{rec.year}, int{rec.month},
                      int{rec.day}, int{rec.hour}, int{rec.minute}, int{rec.second});
    if (n < 0 || static_cast<std::size_t>(n) != resultLength ||
        std::memcmp(expected, buffer.data(), resultLength) != 0)
        fail("accepted format renders differently from snprintf");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t seed = data[0];
    const std::uint8_t *rest = data + 1;
    const std::size_t restSize = size - 1;
    const std::string text(reinterpret_cast<const char *>(rest),
                           strnlen(reinterpret_cast<const char *>(rest), restSize));

    ZEB_DateTime_s rec = startRecord(seed);
    fuzzParse(rec, text, static_cast<int>(seed % 4));  // mode 3: refused
    fuzzFixedModes(rec);
    fuzzCallerFormat(rec, rest, restSize);
    return 0;
}
