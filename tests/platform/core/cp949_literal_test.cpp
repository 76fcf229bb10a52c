// SPDX-License-Identifier: MIT
// The build writes Korean literals in UTF-8 and must store them as CP949 bytes, and the shared
// bounded copy must never split one of those two-byte characters.
#include <gtest/gtest.h>

#include <string_view>

#include "common/cp949.h"

TEST(Cp949Literals, KoreanLiteralIsCp949Bytes) {
    constexpr std::string_view text = "한글 정보";
    EXPECT_EQ(text, std::string_view("\xC7\xD1\xB1\xDB \xC1\xA4\xBA\xB8"));
}

TEST(Cp949Copy, CutsOnlyAtCharacterBoundaries) {
    struct Case {
        std::string_view src;
        std::size_t size;
        std::string_view expected;
    };
    const Case cases[] = {
        {"abc", 10, "abc"},
        {"abc", 3, "ab"},
        {"\xC7\xD1\xB1\xDB", 4, "\xC7\xD1"},  // room for 3 bytes: the second character would split
        {"\xC7\xD1\xB1\xDB", 5, "\xC7\xD1\xB1\xDB"},
        {"a\xC7\xD1", 3, "a"},
        {"\xC7", 5, "\xC7"},  // a lone lead byte at the end stays one character
        {"", 1, ""},
    };
    for (const auto &c : cases) {
        char buffer[16];
        std::memset(buffer, 'X', sizeof buffer);
        const std::size_t n = zeb::cp949::copyBounded(buffer, c.size, c.src);
        EXPECT_EQ(std::string_view(buffer, n), c.expected) << c.src << " into " << c.size;
        EXPECT_EQ(buffer[n], '\0');
        EXPECT_EQ(buffer[c.size], 'X') << "wrote past the buffer";
    }
}

TEST(Cp949Copy, ZeroSizeWritesNothing) {
    char buffer[2] = {'X', 'X'};
    EXPECT_EQ(zeb::cp949::copyBounded(buffer, 0, "abc"), 0u);
    EXPECT_EQ(buffer[0], 'X');
}
