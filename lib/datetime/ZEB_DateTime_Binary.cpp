// SPDX-License-Identifier: MIT
// ZEB_DateTime_Binary.cpp - date-time records written to and read from a stream, in the short
// form (7 bytes: year, month, day, hour, minute, second) of fwrite_ZEB_DateTime and
// fread_ZEB_DateTime and the long form (11 bytes: the same, then wday, yday, isdst) of the
// record's fwrite and fread slots.
//
// A stream is a plain sequence of fixed-size entries: no header, no count, no padding. Each
// field takes its own width (2 bytes for year and yday, 1 for the others), multi-byte values
// little-endian whatever the host, so a file moves between machines unchanged. ltime, reserved
// and the slots are never written, and reading never touches them.
//
// Every field's transfer is checked and the result counts whole records, so a caller can tell
// exactly how many entries a short stream or a full disk let through. A record cut short by the
// end of the stream keeps the fields read before the end; a field itself is stored only whole.
#include "ZEB_DateTime_Binary.h"

#include <cstdint>

namespace zeb::datetime {

namespace {

bool writeByte(std::FILE *stream, signed char value) {
    const auto byte = static_cast<unsigned char>(value);
    return std::fwrite(&byte, 1, 1, stream) == 1;
}

bool writeWord(std::FILE *stream, std::uint16_t value) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(value & 0xFFu),
                                    static_cast<unsigned char>(value >> 8)};
    return std::fwrite(bytes, 1, 2, stream) == 2;
}

bool readByte(std::FILE *stream, signed char &field) {
    unsigned char byte = 0;
    if (std::fread(&byte, 1, 1, stream) != 1) return false;
    field = static_cast<signed char>(byte);
    return true;
}

template <typename Field>
bool readWord(std::FILE *stream, Field &field) {
    static_assert(sizeof(Field) == 2);
    unsigned char bytes[2] = {};
    if (std::fread(bytes, 1, 2, stream) != 2) return false;
    field = static_cast<Field>(bytes[0] | (bytes[1] << 8));
    return true;
}

bool writeRecord(std::FILE *stream, const ZEB_DateTime_s &rec, BinaryForm form) {
    const bool shortPart = writeWord(stream, rec.year) && writeByte(stream, rec.month) &&
                           writeByte(stream, rec.day) && writeByte(stream, rec.hour) &&
                           writeByte(stream, rec.minute) && writeByte(stream, rec.second);
    if (!shortPart || form == BinaryForm::Short) return shortPart;
    return writeByte(stream, rec.wday) && writeWord(stream, static_cast<std::uint16_t>(rec.yday)) &&
           writeByte(stream, rec.isdst);
}

bool readRecord(std::FILE *stream, ZEB_DateTime_s &rec, BinaryForm form) {
    const bool shortPart = readWord(stream, rec.year) && readByte(stream, rec.month) &&
                           readByte(stream, rec.day) && readByte(stream, rec.hour) &&
                           readByte(stream, rec.minute) && readByte(stream, rec.second);
    if (!shortPart || form == BinaryForm::Short) return shortPart;
    return readByte(stream, rec.wday) && readWord(stream, rec.yday) && readByte(stream, rec.isdst);
}

}  // namespace

int writeRecords(const ZEB_DateTime_s *first, int num, std::FILE *stream, BinaryForm form) {
    if (num <= 0) return num;
    if (first == nullptr || stream == nullptr) return 0;
    int done = 0;
    while (done < num && writeRecord(stream, first[done], form)) ++done;
    return done;
}

int readRecords(ZEB_DateTime_s *first, int num, std::FILE *stream, BinaryForm form) {
    if (num <= 0) return num;
    if (first == nullptr || stream == nullptr) return 0;
    int done = 0;
    while (done < num && readRecord(stream, first[done], form)) ++done;
    return done;
}

}  // namespace zeb::datetime

// Short form, 7 bytes a record. Result: whole records written.
int fwrite_ZEB_DateTime(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream) {
    return zeb::datetime::writeRecords(p_zebdt, num, Stream, zeb::datetime::BinaryForm::Short);
}

// Short form, 7 bytes a record. Result: whole records read.
int fread_ZEB_DateTime(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream) {
    return zeb::datetime::readRecords(p_zebdt, num, Stream, zeb::datetime::BinaryForm::Short);
}
