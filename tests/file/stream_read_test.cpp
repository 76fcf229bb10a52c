// SPDX-License-Identifier: MIT
// ZEB_Get_FileLength and ZEB_Get_File_val_cap: results, and the stream's position unchanged.
#include <ZebLib.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Stream = std::unique_ptr<FILE, int (*)(FILE *)>;

// Returns a temporary stream holding the given bytes, rewound to position 0 and closed by fclose
// when the pointer goes away; EXPECT_NE records a failed tmpfile without stopping the test.
Stream streamWith(const std::string &bytes) {
    Stream fp(std::tmpfile(), std::fclose);
    EXPECT_NE(fp, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), fp.get());
    std::rewind(fp.get());
    return fp;
}

// The length must come out as 10 from any start position, including the end, and ftell afterwards
// must give back that same position.
TEST(GetFileLength, MeasuresTheStreamAndKeepsItsPosition) {
    for (const long at : {0L, 3L, 10L}) {
        SCOPED_TRACE(at);
        Stream fp = streamWith("0123456789");
        std::fseek(fp.get(), at, SEEK_SET);
        EXPECT_EQ(ZEB_Get_FileLength(fp.get()), 10);
        EXPECT_EQ(std::ftell(fp.get()), at);
    }
    EXPECT_EQ(ZEB_Get_FileLength(streamWith("").get()), 0);
}

// The read end of a pipe whose write end is closed has no length to measure; -1 is expected for it
// and for a null stream.
TEST(GetFileLength, ReportsAStreamWithoutALength) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Stream pipeEnd(fdopen(fds[0], "rb"), std::fclose);
    close(fds[1]);
    EXPECT_EQ(ZEB_Get_FileLength(pipeEnd.get()), -1);
    EXPECT_EQ(ZEB_Get_FileLength(nullptr), -1);
}

// Values are little-endian and read from position plus offset: at position 2 with offset 2, bytes
// 0x01 and 0x02 at indexes 4 and 5 give 0x0201; at position 0 with offset 7, only 0x04 and 0xAA
// are left, giving 0xAA04.
TEST(GetFileValCap, ReadsLittleEndianValuesRelativeToThePosition) {
    const std::string bytes = "\x34\x12\xFF\x80\x01\x02\x03\x04\xAA";  // 9 bytes
    struct Case {
        long position;
        int byte;
        long offset;
        long expected;
    };
    const Case cases[] = {
        {0, 2, 0, 0x1234},      {0, 1, 2, 255},  // unsigned: 0xFF is 255, not -1
        {0, 4, 0, 0x80FF1234L}, {0, 4, 4, 0x04030201},
        {2, 2, 2, 0x0201},  // the offset counts from the current position
        {5, 1, -5, 0x34},       {2, 4, 0, 0x0201'80FFL},
        {0, 4, 7, 0xAA04},  // only two bytes left: they are read, zero-extended
        {0, 1, 9, 0},       // at the end
        {0, 4, 100, 0},     // beyond it
        {0, 1, -1, 0},      // before the start
        {0, 0, 0, 0},       // sizes outside 1-4
        {0, 5, 0, 0},           {0, -1, 0, 0},
    };
    // A fresh stream is made for each case, so no earlier read can move the position.
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "position " << c.position << ", byte " << c.byte
                                          << ", offset " << c.offset);
        Stream fp = streamWith(bytes);
        std::fseek(fp.get(), c.position, SEEK_SET);
        EXPECT_EQ(ZEB_Get_File_val_cap(fp.get(), c.byte, c.offset), c.expected);
        EXPECT_EQ(std::ftell(fp.get()), c.position);
        // The stream reads on from where it was, as if nothing had happened.
        EXPECT_FALSE(std::feof(fp.get()));
        // The next fgetc must return the byte at the original position, which shows that the call
        // left neither the position nor the end-of-file flag changed.
        EXPECT_EQ(std::fgetc(fp.get()), static_cast<unsigned char>(bytes[c.position]));
    }
}

// Four 0xFF bytes are read as unsigned and give 4294967295, not -1; a null stream gives 0.
TEST(GetFileValCap, GivesTheFullUnsignedRangeOfFourBytes) {
    Stream fp = streamWith("\xFF\xFF\xFF\xFF");
    EXPECT_EQ(ZEB_Get_File_val_cap(fp.get(), 4, 0), 4294967295L);
    EXPECT_EQ(ZEB_Get_File_val_cap(nullptr, 4, 0), 0);
}

// Position 2 plus LONG_MAX or LONG_MIN cannot be held in a long; both calls must return 0 and
// leave the stream at position 2.
TEST(GetFileValCap, SurvivesAnOffsetThatWouldOverflow) {
    Stream fp = streamWith("abc");
    std::fseek(fp.get(), 2, SEEK_SET);
    EXPECT_EQ(ZEB_Get_File_val_cap(fp.get(), 1, LONG_MAX), 0);
    EXPECT_EQ(ZEB_Get_File_val_cap(fp.get(), 1, LONG_MIN), 0);
    EXPECT_EQ(std::ftell(fp.get()), 2);
}

}  // namespace
