// SPDX-License-Identifier: MIT
// RTE_CopyText and RTE_TextFromUtf8, as a program uses them to fill its fixed CP949 buffers: a
// text that does not fit is cut before a whole character, never inside one, and the buffer is
// always terminated; what CP949 cannot hold from a UTF-8 text shows as '?'.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rte.h"

namespace {

// "한글" in CP949: two double-byte characters.
constexpr const char *kHangul = "\xC7\xD1\xB1\xDB";

TEST(Texts, CopyCutsAtACharacterBoundary) {
    const struct {
        const char *text;
        int size;
        const char *copied;
    } cases[] = {
        {"abc", 8, "abc"},        {"abc", 3, "ab"},      {kHangul, 5, kHangul},
        {kHangul, 4, "\xC7\xD1"},  // the second character would lose its trail byte
        {kHangul, 2, ""},         {"a\xC7\xD1", 3, "a"}, {"", 1, ""},
    };
    for (const auto &c : cases) {
        char buffer[8];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(RTE_CopyText(buffer, c.size, c.text), static_cast<int>(std::strlen(c.copied)));
        EXPECT_STREQ(buffer, c.copied) << "size " << c.size;
        // Nothing past the buffer the caller named.
        for (int i = c.size; i < static_cast<int>(sizeof buffer); ++i) EXPECT_EQ(buffer[i], 'x');
    }
}

TEST(Texts, ConvertsUtf8AndMarksWhatCp949CannotHold) {
    const struct {
        const char *utf8;
        int size;
        const char *cp949;
    } cases[] = {
        {"\xED\x95\x9C\xEA\xB8\x80", 7, kHangul},             // 한글
        {"\xED\x95\x9C\xEA\xB8\x80", 4, "\xC7\xD1"},          // cut whole
        {"folder/\xF0\x9F\x98\x80.ini", 32, "folder/?.ini"},  // an emoji
        {"a\xFF\x62", 8, "a?b"},                              // not UTF-8
        {"", 1, ""},
    };
    for (const auto &c : cases) {
        char buffer[32];
        EXPECT_EQ(RTE_TextFromUtf8(c.utf8, buffer, c.size), static_cast<int>(std::strlen(c.cp949)));
        EXPECT_EQ(std::string(buffer), std::string(c.cp949)) << c.utf8;
    }
}

TEST(Texts, RefuseMissingTextsAndBuffers) {
    char buffer[4] = "abc";
    EXPECT_EQ(RTE_CopyText(nullptr, 4, "x"), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(RTE_CopyText(buffer, 4, nullptr), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(RTE_CopyText(buffer, 0, "x"), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(RTE_TextFromUtf8(nullptr, buffer, 4), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(RTE_TextFromUtf8("x", buffer, -1), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_STREQ(buffer, "abc");
}

}  // namespace
