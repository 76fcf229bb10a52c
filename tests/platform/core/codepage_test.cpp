// CP949 <-> Unicode at the toolkit boundary: Korean both ways, damaged input kept as far as it
// goes, characters CP949 lacks replaced rather than dropped silently.
#include <gtest/gtest.h>

#include "toolkit/codepage.h"

TEST(Codepage, KoreanRoundTrips) {
    const std::string cp949 = "정말로 종료할까요?";  // compiled to CP949
    const QString unicode = rte::fromCp949(cp949);
    EXPECT_EQ(unicode, QString::fromUtf8(u8"정말로 종료할까요?"));
    EXPECT_EQ(rte::toCp949(unicode), cp949);
}

TEST(Codepage, NullAndEmptyAreEmpty) {
    EXPECT_TRUE(rte::fromCp949(static_cast<const char *>(nullptr)).isEmpty());
    EXPECT_TRUE(rte::fromCp949(std::string_view()).isEmpty());
    EXPECT_EQ(rte::toCp949(QString()), "");
}

TEST(Codepage, DamagedInputBecomesReplacementCharacters) {
    struct Case {
        std::string input;
        QString expected;
    };
    const Case cases[] = {
        {"ab\xC7", QStringLiteral("ab\uFFFD")},           // lead byte cut off at the end
        {"\xFF" "a", QStringLiteral("\uFFFD" "a")},       // never a CP949 byte
        {std::string("a\0b", 3), QString::fromUtf8("a\0b", 3)},
    };
    for (const auto &c : cases) EXPECT_EQ(rte::fromCp949(c.input), c.expected);
}

TEST(Codepage, CharactersOutsideCp949BecomeQuestionMarks) {
    EXPECT_EQ(rte::toCp949(QStringLiteral("a\U0001F600b")), "a?b");
}
