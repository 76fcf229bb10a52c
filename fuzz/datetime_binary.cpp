// SPDX-License-Identifier: MIT
// Fuzz target "datetime_binary": any bytes as a stream of date-time records, read in the short
// form (fread_ZEB_DateTime, 7 bytes a record) and the long form (the record's fread slot, 11
// bytes) into a heap array of exactly the records asked for, so a sanitizer build catches any
// write past it. Checked for each form:
//   - the result counts the whole records the stream held, at most the number asked for;
//   - each whole record holds its bytes as little-endian fields, and a record cut short by the
//     end holds the fields read whole before it, its other fields as they were;
//   - nothing else changes: ltime, reserved, the slots, the long form's extras in the short
//     form, and the records after the one the stream ended in;
//   - the stream is read no further than the records asked for;
//   - the same form written back (fwrite_ZEB_DateTime, the fwrite slot) gives the same bytes.
//
// Input: one byte for the number of records asked for (-2 .. 17), then the stream's bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <ZebLib.h>

#include "datetime_record.h"
#include "fuzz_support.h"

namespace {

[[noreturn]] void fail(const char *what) {
    zeb_fuzz::fail("datetime_binary", what);
}

enum class Form { Short, Long };

// One field of a form: where its bytes lie and how wide it is.
struct Field {
    std::size_t offset, width;
};
constexpr Field kFields[] = {{0, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},  // year .. second
                             {7, 1}, {8, 2}, {10, 1}};                        // wday, yday, isdst

std::size_t fieldCount(Form form) {
    return form == Form::Short ? 6 : 9;
}
std::size_t recordSize(Form form) {
    return form == Form::Short ? 7 : 11;
}

// Field `i` of the record as the unsigned bits it is stored with.
unsigned fieldBits(const ZEB_DateTime_s &rec, std::size_t i) {
    switch (i) {
        case 0:
            return rec.year;
        case 1:
            return static_cast<unsigned char>(rec.month);
        case 2:
            return static_cast<unsigned char>(rec.day);
        case 3:
            return static_cast<unsigned char>(rec.hour);
        case 4:
            return static_cast<unsigned char>(rec.minute);
        case 5:
            return static_cast<unsigned char>(rec.second);
        case 6:
            return static_cast<unsigned char>(rec.wday);
        case 7:
            return static_cast<unsigned short>(rec.yday);
        default:
            return static_cast<unsigned char>(rec.isdst);
    }
}

unsigned littleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    unsigned value = 0;
    for (std::size_t k = width; k-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
    return value;
}

// Prepared records whose fields all hold values no read of these bytes is likely to give.
std::vector<ZEB_DateTime_s> markedRecords(std::size_t count) {
    std::vector<ZEB_DateTime_s> records(count);
    for (std::size_t i = 0; i < count; ++i) {
        ZEB_DateTime_s &rec = records[i];
        ZEB_DateTime_Initialize(&rec);
        rec.year = static_cast<unsigned short>(0xA5A5 + i);
        rec.month = rec.day = rec.hour = rec.minute = rec.second = rec.wday = rec.isdst = -77;
        rec.yday = -7777;
        rec.ltime = -123456789;
        rec.reserved = 0xDEADBEEF;
    }
    return records;
}

int readRecords(Form form, ZEB_DateTime_s *first, int num, FILE *stream) {
    return form == Form::Short ? fread_ZEB_DateTime(first, num, stream)
                               : first->fread(first, num, stream);
}

int writeRecords(Form form, ZEB_DateTime_s *first, int num, FILE *stream) {
    return form == Form::Short ? fwrite_ZEB_DateTime(first, num, stream)
                               : first->fwrite(first, num, stream);
}

void checkForm(Form form, std::string_view bytes, int num) {
    const std::size_t size = recordSize(form);
    const std::size_t asked = num > 0 ? static_cast<std::size_t>(num) : 0;
    // With nothing asked for, one record stands by to show that it is left alone.
    std::vector<ZEB_DateTime_s> records = markedRecords(asked > 0 ? asked : 1);
    const std::vector<ZEB_DateTime_s> before = records;

    std::vector<char> content(bytes.begin(), bytes.end());
    FILE *in = fmemopen(content.data(), content.size(), "rb");
    if (in == nullptr) return;
    const int result = readRecords(form, records.data(), num, in);
    const long position = std::ftell(in);
    std::fclose(in);

    const std::size_t whole = std::min(asked, bytes.size() / size);
    if (result != (num > 0 ? static_cast<int>(whole) : num)) fail("wrong record count");
    const std::size_t expectedPosition = whole < asked ? bytes.size() : whole * size;
    if (position != static_cast<long>(expectedPosition)) fail("stream read past the records");

    for (std::size_t r = 0; r < records.size(); ++r) {
        const ZEB_DateTime_s &rec = records[r];
        ZEB_DateTime_s expected = before[r];
        if (r <= whole && r < asked) {
            // Fields that lie whole within the stream take its bytes; the rest stay.
            for (std::size_t f = 0; f < fieldCount(form); ++f) {
                const std::size_t at = r * size + kFields[f].offset;
                if (at + kFields[f].width > bytes.size()) break;
                if (fieldBits(rec, f) != littleEndian(bytes, at, kFields[f].width))
                    fail("field differs from its bytes");
            }
            expected = rec;  // the fields just checked; everything else must be as it was
            const ZEB_DateTime_s &old = before[r];
            expected.ltime = old.ltime;
            expected.reserved = old.reserved;
            if (form == Form::Short) {
                expected.wday = old.wday;
                expected.yday = old.yday;
                expected.isdst = old.isdst;
            }
            // A field the stream ended in is never stored in part.
            for (std::size_t f = 0; f < fieldCount(form); ++f) {
                const std::size_t at = r * size + kFields[f].offset;
                if (at + kFields[f].width > bytes.size() && fieldBits(rec, f) != fieldBits(old, f))
                    fail("a field cut by the end of the stream was stored");
            }
        }
        if (!zeb_fuzz::sameRecord(rec, expected))
            fail("a part of a record the read must not touch changed");
    }

    // Written back in the same form, the whole records give the bytes they were read from.
    char *written = nullptr;
    std::size_t writtenSize = 0;
    FILE *out = open_memstream(&written, &writtenSize);
    if (out == nullptr) return;
    const int count = writeRecords(form, records.data(), static_cast<int>(whole), out);
    std::fclose(out);
    if (count != static_cast<int>(whole)) fail("write-back count");
    if (writtenSize != whole * size || std::memcmp(written, bytes.data(), writtenSize) != 0)
        fail("written back differently");
    std::free(written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    zeb_fuzz::InputReader in(data, size);
    const int num = in.byte() % 20 - 2;
    const std::string_view bytes = in.rest();
    checkForm(Form::Short, bytes, num);
    checkForm(Form::Long, bytes, num);
    return 0;
}
