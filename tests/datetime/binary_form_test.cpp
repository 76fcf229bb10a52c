// SPDX-License-Identifier: MIT
// The two binary forms of date-time records: exact bytes both ways, and the counts of whole
// records when a stream ends or fills up part-way.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <ZebLib.h>

#include "datetime_test_support.h"

namespace {

using zeb_test::Fields;
using zeb_test::fieldsOf;
using zeb_test::makeRecord;
using Bytes = std::vector<unsigned char>;

// Closes the stream when a File goes out of scope, so a test that stops early on a failed ASSERT
// still releases it.
struct FileCloser {
    void operator()(std::FILE *f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// An unbuffered stream over `capacity` bytes of `storage`: every fwrite reaches the buffer at
// once, so a full stream shows in the very call that overflows it.
File writeStream(Bytes &storage, std::size_t capacity) {
    // fmemopen is always given at least one byte; for a capacity of zero the position is then
    // moved past that byte. The fill never appears in results, because written() trims the storage
    // to the stream position.
    storage.assign(capacity == 0 ? 1 : capacity, 0xEE);
    File f(fmemopen(storage.data(), capacity == 0 ? 1 : capacity, "w"));
    std::setvbuf(f.get(), nullptr, _IONBF, 0);
    if (capacity == 0) std::fseek(f.get(), 1, SEEK_SET);  // already full
    return f;
}

// An empty vector has no bytes to open, so a one-byte static buffer is opened and its byte read,
// leaving the stream at end of file; being static, the buffer lives as long as the returned
// stream.
File readStream(Bytes &bytes) {
    if (!bytes.empty()) return File(fmemopen(bytes.data(), bytes.size(), "r"));
    static unsigned char lastByte = 0;  // a stream at its end: one byte, already read
    File f(fmemopen(&lastByte, 1, "r"));
    std::fgetc(f.get());
    return f;
}

// Writes with `write` into a generous stream; returns the bytes written.
Bytes written(int (*write)(ZEB_DateTime_s *, int, FILE *), ZEB_DateTime_s *records, int num,
              int expectedResult) {
    Bytes storage;
    // 64 bytes hold three records of either form (21 or 33 bytes), so these writes never run out
    // of room.
    File f = writeStream(storage, 64);
    EXPECT_EQ(write(records, num, f.get()), expectedResult);
    // Writing began at offset 0, so the position after the write is the number of bytes written;
    // the resize drops the unwritten fill.
    const long length = std::ftell(f.get());
    storage.resize(static_cast<std::size_t>(length));
    return storage;
}

// Calls through the record's own fwrite member, which the tests below show writes the long form;
// slotRead reads that form through the fread member.
int slotWrite(ZEB_DateTime_s *r, int num, FILE *s) {
    return r->fwrite(r, num, s);
}
int slotRead(ZEB_DateTime_s *r, int num, FILE *s) {
    return r->fread(r, num, s);
}

// The casts narrow wday, yday and isdst to the record's field types, so values such as -7 or 365
// must fit signed char and short.
ZEB_DateTime_s sample(int year, int month, int day, int hour, int minute, int second, int wday,
                      int yday, int isdst) {
    ZEB_DateTime_s rec = makeRecord(year, month, day, hour, minute, second);
    rec.wday = static_cast<signed char>(wday);
    rec.yday = static_cast<short>(yday);
    rec.isdst = static_cast<signed char>(isdst);
    return rec;
}

TEST(DateTimeBinaryForm, ShortFormIsSevenLittleEndianBytesARecord) {
    ZEB_DateTime_s records[2] = {sample(2011, 12, 23, 13, 5, 9, 5, 356, 0),
                                 sample(65535, -1, 0, 23, 59, -128, 6, -2, -1)};
    // The second record's extreme and negative values are written as given and still count as a
    // record; wday, yday and isdst leave no bytes in the short form.
    EXPECT_EQ(written(fwrite_ZEB_DateTime, records, 2, 2),
              (Bytes{0xDB, 0x07, 12, 23, 13, 5, 9,  //
                     0xFF, 0xFF, 0xFF, 0, 23, 59, 0x80}));
}

TEST(DateTimeBinaryForm, LongFormAddsWeekdayDayOfYearAndDaylightFlag) {
    ZEB_DateTime_s records[2] = {sample(2011, 12, 23, 13, 5, 9, 5, 356, 0),
                                 sample(1, 2, 3, 4, 5, 6, -7, -2, -1)};
    // Each long record is 11 bytes: the short form's 7, then wday in one byte, yday in two and
    // isdst in one, as fieldEnds in the truncation test also lays out.
    EXPECT_EQ(written(slotWrite, records, 2, 2),
              (Bytes{0xDB, 0x07, 12, 23, 13, 5, 9, 5,    0x64, 0x01, 0,  //
                     0x01, 0x00, 2,  3,  4,  5, 6, 0xF9, 0xFE, 0xFF, 0xFF}));
}

TEST(DateTimeBinaryForm, BothFormsReadBackWhatWasWrittenAndNothingElse) {
    const ZEB_DateTime_s originals[3] = {sample(2011, 12, 23, 13, 5, 9, 5, 356, 0),
                                         sample(65535, 127, -128, 0, 59, 60, 6, 365, 1),
                                         sample(0, 0, 0, 0, 0, 0, 0, 0, -1)};
    struct Form {
        const char *what;
        int (*write)(ZEB_DateTime_s *, int, FILE *);
        int (*read)(ZEB_DateTime_s *, int, FILE *);
        bool long_;
    };
    for (const Form &form : {Form{"short", fwrite_ZEB_DateTime, fread_ZEB_DateTime, false},
                             Form{"long", slotWrite, slotRead, true}}) {
        SCOPED_TRACE(form.what);
        // Copied because the write functions take a non-const pointer; originals stays as the
        // reference for the comparisons.
        ZEB_DateTime_s source[3] = {originals[0], originals[1], originals[2]};
        Bytes bytes = written(form.write, source, 3, 3);
        // 3 × 7 = 21 bytes for the short form and 3 × 11 = 33 for the long one.
        EXPECT_EQ(bytes.size(), form.long_ ? 33u : 21u);

        ZEB_DateTime_s back[3];
        for (auto &r : back) {
            // Marker values in every field tell read fields from untouched ones: the short form
            // must leave wday 3, yday 33 and isdst 1, and neither form may touch ltime or
            // reserved.
            r = sample(9, 9, 9, 9, 9, 9, 3, 33, 1);
            r.ltime = 1234;
            r.reserved = 77;
        }
        File in = readStream(bytes);
        EXPECT_EQ(form.read(back, 3, in.get()), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fieldsOf(back[i]), fieldsOf(originals[i])) << i;
            EXPECT_EQ(back[i].wday, form.long_ ? originals[i].wday : 3);
            EXPECT_EQ(back[i].yday, form.long_ ? originals[i].yday : 33);
            EXPECT_EQ(back[i].isdst, form.long_ ? originals[i].isdst : 1);
            EXPECT_EQ(back[i].ltime, 1234);
            EXPECT_EQ(back[i].reserved, 77u);
            // Reading must not clear the record's function slot, which the long form is called
            // through.
            EXPECT_NE(back[i].fread, nullptr);
        }
    }
}

// A stream cut after every possible byte: the result counts whole records, the record being
// read keeps every field that was read whole, and the fields after the cut stay as they were.
TEST(DateTimeBinaryForm, ShortStreamsCountWholeRecordsAndKeepWholeFieldsRead) {
    const ZEB_DateTime_s original = sample(2011, 12, 23, 13, 5, 9, 5, 356, 1);
    const ZEB_DateTime_s untouched = sample(7, 7, 7, 7, 7, 7, 7, 7, 7);
    // Offset of each field's end within an entry.
    const std::size_t fieldEnds[] = {2, 3, 4, 5, 6, 7, 8, 10, 11};
    struct Form {
        const char *what;
        int (*write)(ZEB_DateTime_s *, int, FILE *);
        int (*read)(ZEB_DateTime_s *, int, FILE *);
        std::size_t size, fields;
    };
    // size is the number of bytes per record and fields the number of fields it holds: six for the
    // short form, nine for the long.
    for (const Form &form : {Form{"short", fwrite_ZEB_DateTime, fread_ZEB_DateTime, 7, 6},
                             Form{"long", slotWrite, slotRead, 11, 9}}) {
        ZEB_DateTime_s two[2] = {original, original};
        const Bytes full = written(form.write, two, 2, 2);
        // Every cut is shorter than the two records written while three are asked for, so each
        // read reaches the end of the stream.
        for (std::size_t cut = 0; cut < full.size(); ++cut) {
            SCOPED_TRACE(std::string(form.what) + " cut after " + std::to_string(cut));
            Bytes part(full.begin(), full.begin() + static_cast<long>(cut));
            ZEB_DateTime_s back[3] = {untouched, untouched, untouched};
            File in = readStream(part);
            // For example, the short form cut after 9 bytes must return 9 / 7 = 1 whole record.
            EXPECT_EQ(form.read(back, 3, in.get()), static_cast<int>(cut / form.size));

            const std::size_t inRecord = cut % form.size;
            // On a record boundary inRecord is 0 and partial is the next record, which must keep
            // all its 7s; cut stays below two records, so the index is at most 1.
            const ZEB_DateTime_s &partial = back[cut / form.size];
            // Counts the fields whose last byte comes before the cut: short form cut after 9 gives
            // inRecord 2, fieldEnds[0] = 2 fits and fieldEnds[1] = 3 does not, so only year is
            // whole.
            std::size_t wholeFields = 0;
            while (wholeFields < form.fields && fieldEnds[wholeFields] <= inRecord) ++wholeFields;
            const int got[9] = {partial.year, partial.month,  partial.day,
                                partial.hour, partial.minute, partial.second,
                                partial.wday, partial.yday,   partial.isdst};
            const int want[9] = {original.year, original.month,  original.day,
                                 original.hour, original.minute, original.second,
                                 original.wday, original.yday,   original.isdst};
            // Fields beyond form.fields (wday, yday and isdst in the short form) are never counted
            // as whole, so they must keep their 7s.
            for (std::size_t f = 0; f < 9; ++f)
                EXPECT_EQ(got[f], f < wholeFields ? want[f] : 7) << "field " << f;
        }
    }
}

// A stream that fills up after every possible byte: whole records are counted, and the fields
// written stop at the first one that did not fit.
TEST(DateTimeBinaryForm, FullStreamsCountWholeRecordsWritten) {
    ZEB_DateTime_s three[3] = {sample(2011, 12, 23, 13, 5, 9, 5, 356, 0),
                               sample(2012, 1, 1, 0, 0, 0, 0, 0, 0),
                               sample(2013, 2, 3, 4, 5, 6, 0, 33, 0)};
    struct Form {
        const char *what;
        int (*write)(ZEB_DateTime_s *, int, FILE *);
        std::size_t size;
    };
    for (const Form &form : {Form{"short", fwrite_ZEB_DateTime, 7}, Form{"long", slotWrite, 11}}) {
        // Capacities run from zero to one byte short of three records; in the long form, capacity
        // 20 fits 20 / 11 = 1 whole record.
        for (std::size_t capacity = 0; capacity < 3 * form.size; ++capacity) {
            SCOPED_TRACE(std::string(form.what) + " capacity " + std::to_string(capacity));
            Bytes storage;
            File f = writeStream(storage, capacity);
            EXPECT_EQ(form.write(three, 3, f.get()), static_cast<int>(capacity / form.size));
        }
    }
    // Every write to /dev/full fails, and the stream is unbuffered so the failure shows in the
    // call itself; both forms must then count no record as written.
    std::FILE *full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_EQ(fwrite_ZEB_DateTime(three, 3, full), 0);
    EXPECT_EQ(three[0].fwrite(three, 3, full), 0);
    std::fclose(full);
}

TEST(DateTimeBinaryForm, ACountOfZeroOrLessTransfersNothingAndIsReturned) {
    ZEB_DateTime_s rec = sample(2011, 12, 23, 13, 5, 9, 5, 356, 0);
    // A count of zero or below is returned unchanged, and nothing is written or read.
    for (int num : {0, -1, -5}) {
        EXPECT_TRUE(written(fwrite_ZEB_DateTime, &rec, num, num).empty());
        EXPECT_TRUE(written(slotWrite, &rec, num, num).empty());
        // Eleven bytes hold one record of either form, so a rec left unchanged shows that neither
        // read took anything.
        Bytes bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        File in = readStream(bytes);
        EXPECT_EQ(fread_ZEB_DateTime(&rec, num, in.get()), num);
        EXPECT_EQ(rec.fread(&rec, num, in.get()), num);
        EXPECT_EQ(fieldsOf(rec), (Fields{2011, 12, 23, 13, 5, 9}));
    }
}

TEST(DateTimeBinaryForm, NullStreamOrRecordTransfersNothing) {
    ZEB_DateTime_s rec = sample(2011, 12, 23, 13, 5, 9, 5, 356, 0);
    // A null stream or a null record gives 0; a null record is tried only with the free functions.
    EXPECT_EQ(fwrite_ZEB_DateTime(&rec, 1, nullptr), 0);
    EXPECT_EQ(fread_ZEB_DateTime(&rec, 1, nullptr), 0);
    EXPECT_EQ(rec.fwrite(&rec, 1, nullptr), 0);
    EXPECT_EQ(rec.fread(&rec, 1, nullptr), 0);
    Bytes storage;
    File f = writeStream(storage, 16);
    EXPECT_EQ(fwrite_ZEB_DateTime(nullptr, 1, f.get()), 0);
    EXPECT_EQ(fread_ZEB_DateTime(nullptr, 1, f.get()), 0);
}

}  // namespace
