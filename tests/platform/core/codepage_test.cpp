// SPDX-License-Identifier: MIT
// CP949 <-> Unicode at the toolkit boundary: Korean both ways, damaged input kept as far as it
// goes, characters CP949 lacks replaced rather than dropped silently, and the exact conversion
// that user input takes, which refuses them instead.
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
        {"ab\xC7", QStringLiteral("ab\uFFFD")},  // lead byte cut off at the end
        {"\xFF"
         "a",
         QStringLiteral("\uFFFD"
                        "a")},  // never a CP949 byte
        {std::string("a\0b", 3), QString::fromUtf8("a\0b", 3)},
    };
    for (const auto &c : cases) EXPECT_EQ(rte::fromCp949(c.input), c.expected);
}

TEST(Codepage, CharactersOutsideCp949BecomeQuestionMarks) {
    EXPECT_EQ(rte::toCp949(QStringLiteral("a\U0001F600b")), "a?b");
}

TEST(Codepage, HoldsExactlyWhatCp949Encodes) {
    const struct {
        char32_t c;
        bool held;
    } cases[] = {
        {U'a', true},
        {U'\t', true},
        {U'\u6F22', true},   // 漢, a Hanja of KS X 1001
        {U'\uB620', true},   // 똠, a syllable only the extended range holds
        {U'\u00C6', true},   // Æ, one of the few Latin letters CP949 has
        {U'\u20AC', true},   // €
        {U'\u4E02', false},  // 丂, a Hanja outside KS X 1001
        {U'\u00E9', false},  // é
        {U'\uFFFD', false},  // the replacement character: never a real input
        {U'\U0001F600', false},
        {U'\U000E0041', false},  // a tag character, which iconv would drop without a word
        {0xD83D, false},         // half of a surrogate pair
        {0, false},              // would end the C text it is stored in
    };
    for (const auto &c : cases)
        EXPECT_EQ(rte::cp949Holds(c.c), c.held) << std::hex << static_cast<unsigned>(c.c);
}

TEST(Codepage, EveryHeldCharacterRoundTripsAndEverySyllableIsHeld) {
    int held = 0;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (!rte::cp949Holds(c)) continue;
        ++held;
        const char16_t unit = static_cast<char16_t>(c);
        const auto bytes = rte::toCp949Exact(QStringView(&unit, 1));
        ASSERT_TRUE(bytes.has_value()) << std::hex << static_cast<unsigned>(c);
        ASSERT_EQ(rte::fromCp949(*bytes), QString(QChar(unit)))
            << std::hex << static_cast<unsigned>(c);
    }
    for (char32_t c = 0xAC00; c <= 0xD7A3; ++c)
        ASSERT_TRUE(rte::cp949Holds(c)) << std::hex << static_cast<unsigned>(c);
    EXPECT_GT(held, 11172 + 4888);  // every syllable and every Hanja of KS X 1001, and more
}

TEST(Codepage, ExactConversionFailsRatherThanSubstitute) {
    const std::string korean = "똠방각하";  // compiled to CP949
    EXPECT_EQ(rte::toCp949Exact(rte::fromCp949(korean)), korean);
    EXPECT_EQ(rte::toCp949Exact(QString()), "");
    const QString refused[] = {
        QString::fromUtf8(u8"ab\U0001F600"),
        QString::fromUtf8(u8"\u4E02"),
        QString::fromUtf8(u8"caf\u00E9"),
        QString(QChar(0xD83D)) + QStringLiteral("x"),  // a lone surrogate, which toUtf8 makes '?'
        QString(QChar(0xDE00)),
        QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
    };
    for (const QString &text : refused)
        EXPECT_EQ(rte::toCp949Exact(text), std::nullopt) << text.toStdString();
}
