// SPDX-License-Identifier: MIT
// The INI store's operations: putting and getting typed values, names compared without regard
// to case and blanks, escaping, the written form of values (pieces, quotes, CP949) and reading
// into a store that already holds sections.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "IniLines.h"
#include "IniStore.h"
#include "environment.h"
#include "test_files.h"
#include "test_locale.h"

namespace {

using namespace std::string_literals;

// Lets Store own a handle from Ini_New, so that every way out of a test, including a failed
// ASSERT, goes through Ini_Dispose.
struct StoreDeleter {
    void operator()(IniStoreRec *store) const { Ini_Dispose(store); }
};
using Store = std::unique_ptr<IniStoreRec, StoreDeleter>;

// Sorting is the default. Tests that depend on the order items were put or read in pass false.
Store newStore(bool sorting = true) {
    return Store(Ini_New(sorting ? 1 : 0));
}

// The decoded string of an item, or "<missing>".
std::string getString(IniStore store, const char *section, const char *item) {
    // The pointer is seeded with a dummy that is not null, so the check below proves that a failed
    // Ini_GetStringCopy sets it to null rather than leaving it alone. The dummy is never
    // dereferenced or freed.
    char *copy = reinterpret_cast<char *>(1);
    const int result = Ini_GetStringCopy(store, section, item, &copy);
    // Any result but 1 gives the text "<missing>", so a case that expects a value fails visibly
    // and shows why.
    if (result != 1) {
        EXPECT_EQ(copy, nullptr);
        return "<missing>";
    }
    // On success the copy belongs to the caller, which releases it with free once it has been
    // turned into a std::string.
    std::string text(copy);
    std::free(copy);
    return text;
}

// The file a store with one item writes.
std::string writtenForm(const std::function<void(IniStore)> &put) {
    // Each call gets a fresh directory and a fresh sorting store, so the text returned holds only
    // what put created.
    zeb_test::TempDir dir;
    Store store = newStore();
    put(store.get());
    // This is EXPECT because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(Ini_WriteToFile(store.get(), (dir / "f.ini").c_str()), 0);
    return zeb_test::readFile(dir / "f.ini");
}

// Run for both store kinds, so the matching rule is checked whichever order the store keeps.
// Blanks are trimmed and case is ignored, but a prefix, an extra word or a different section must
// miss.
TEST(IniStore, NamesMatchWithoutRegardToCaseAndSurroundingBlanks) {
    for (bool sorting : {true, false}) {
        Store store = newStore(sorting);
        ASSERT_EQ(Ini_PutInt(store.get(), "General", "bsPower", 1), 0);
        int value = 0;
        EXPECT_EQ(Ini_GetInt(store.get(), "  GENERAL\t", " BSPOWER  ", &value), 1);
        EXPECT_EQ(value, 1);
        EXPECT_EQ(Ini_GetInt(store.get(), "General", "bsPowe", &value), 0);
        EXPECT_EQ(Ini_GetInt(store.get(), "General", "bsPower x", &value), 0);
        EXPECT_EQ(Ini_GetInt(store.get(), "Generalx", "bsPower", &value), 0);
    }
}

// In an unsorted store, a put replaces the first item of that name in place and drops the later
// duplicate B=3. New names and new sections are appended at the end.
TEST(IniStore, PutReplacesEveryItemOfTheNameAndKeepsItsPlaceWhenUnsorted) {
    zeb_test::TempDir dir;
    zeb_test::writeFile(dir / "in.ini", "[S]\r\nb=1\r\na=2\r\nB=3\r\nc=4\r\n");
    Store store = newStore(false);
    ASSERT_EQ(Ini_ReadFromFile(store.get(), (dir / "in.ini").c_str()), 0);
    // " b " matches both b and B once trimmed and compared without case.
    ASSERT_EQ(Ini_PutInt(store.get(), "S", " b ", 9), 0);
    ASSERT_EQ(Ini_PutInt(store.get(), "S", "d", 5), 0);
    ASSERT_EQ(Ini_PutInt(store.get(), "T", "e", 6), 0);
    ASSERT_EQ(Ini_WriteToFile(store.get(), (dir / "out.ini").c_str()), 0);
    EXPECT_EQ(zeb_test::readFile(dir / "out.ini"),
              "[S]\r\nb = 9\r\na = 2\r\nc = 4\r\nd = 5\r\n\r\n[T]\r\ne = 6\r\n\r\n");

    // In the sorting store the section keeps the spelling S from the file. The key takes the put's
    // spelling B and sits in name order, between a and c.
    Store sorted = newStore(true);
    ASSERT_EQ(Ini_ReadFromFile(sorted.get(), (dir / "in.ini").c_str()), 0);
    ASSERT_EQ(Ini_PutInt(sorted.get(), "s", "B", 9), 0);
    ASSERT_EQ(Ini_WriteToFile(sorted.get(), (dir / "out.ini").c_str()), 0);
    EXPECT_EQ(zeb_test::readFile(dir / "out.ini"), "[S]\r\na = 2\r\nB = 9\r\nc = 4\r\n\r\n");
}

// A second read appends its sections even when a name matches one already held, case aside. Lookup
// stops at the first matching section, so y from b.ini cannot be reached through S.
TEST(IniStore, ReadingAddsSectionsWithoutMergingAndLookupTakesTheFirst) {
    zeb_test::TempDir dir;
    zeb_test::writeFile(dir / "a.ini", "[S]\r\nx=1\r\n");
    zeb_test::writeFile(dir / "b.ini", "[s]\r\nx=2\r\ny=3\r\n");
    Store store = newStore();
    ASSERT_EQ(Ini_ReadFromFile(store.get(), (dir / "a.ini").c_str()), 0);
    ASSERT_EQ(Ini_ReadFromFile(store.get(), (dir / "b.ini").c_str()), 0);
    int x = 0;
    int y = 0;
    EXPECT_EQ(Ini_GetInt(store.get(), "S", "x", &x), 1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(Ini_GetInt(store.get(), "S", "y", &y), 0);  // in the second [s], never reached
    ASSERT_EQ(Ini_WriteToFile(store.get(), (dir / "out.ini").c_str()), 0);
    EXPECT_EQ(zeb_test::readFile(dir / "out.ini"),
              "[S]\r\nx = 1\r\n\r\n[s]\r\nx = 2\r\ny = 3\r\n\r\n");
}

// A path that cannot be opened as a file returns INI_ERR_CANNOT_OPEN. What was put before stays
// intact, as the written file shows.
TEST(IniStore, MissingFileLeavesTheStoreAsItWas) {
    zeb_test::TempDir dir;
    Store store = newStore();
    ASSERT_EQ(Ini_PutInt(store.get(), "S", "k", 1), 0);
    EXPECT_EQ(Ini_ReadFromFile(store.get(), (dir / "none.ini").c_str()), INI_ERR_CANNOT_OPEN);
    // A directory is no settings file (more such paths in ini_hostile_file_test).
    EXPECT_EQ(Ini_ReadFromFile(store.get(), dir.str().c_str()), INI_ERR_CANNOT_OPEN);
    ASSERT_EQ(Ini_WriteToFile(store.get(), (dir / "out.ini").c_str()), 0);
    EXPECT_EQ(zeb_test::readFile(dir / "out.ini"), "[S]\r\nk = 1\r\n\r\n");
}

// Empty files, blank lines or comments alone all read successfully and give no section header.
// Only the absence of '[' is checked, so comment lines that are kept do not affect the result.
TEST(IniStore, EmptyOrCommentOnlyFileGivesNoSections) {
    zeb_test::TempDir dir;
    for (const char *text : {"", "\r\n\r\n", "; only\r\n\r\n; comments\r\n"}) {
        zeb_test::writeFile(dir / "in.ini", text);
        Store store = newStore();
        EXPECT_EQ(Ini_ReadFromFile(store.get(), (dir / "in.ini").c_str()), 0);
        ASSERT_EQ(Ini_WriteToFile(store.get(), (dir / "out.ini").c_str()), 0);
        const std::string out = zeb_test::readFile(dir / "out.ini");
        EXPECT_EQ(out.find('['), std::string::npos) << out;
    }
}

// text is placed unquoted after "k = ", so blanks around it are trimmed by reading. result is the
// return code Ini_GetInt must give.
struct IntCase {
    std::string text;
    int result;
    int value;  // what the variable holds afterwards (it starts at -7)
};

// Only an optional sign followed by decimal digits that fit an int is accepted. For example,
// 2147483648 is one past the largest int and is refused rather than wrapped. A quoted empty value
// counts as missing (0).
TEST(IniStore, GetIntAcceptsOnlyASignedDecimalBetweenBlanks) {
    const IntCase cases[] = {
        {"42", 1, 42},
        {"  42  ", 1, 42},
        {"+7", 1, 7},
        {"-0", 1, 0},
        {"2147483647", 1, 2147483647},
        {"-2147483648", 1, std::numeric_limits<int>::min()},
        {"2147483648", INI_ERR_INVALID_INTEGER, -7},
        {"-2147483649", INI_ERR_INVALID_INTEGER, -7},
        {"99999999999999999999", INI_ERR_INVALID_INTEGER, -7},
        {"- 5", INI_ERR_INVALID_INTEGER, -7},
        {"0x10", INI_ERR_INVALID_INTEGER, -7},
        {"1e3", INI_ERR_INVALID_INTEGER, -7},
        {"1 2", INI_ERR_INVALID_INTEGER, -7},
        {"12abc", INI_ERR_INVALID_INTEGER, -7},
        {"+-1", INI_ERR_INVALID_INTEGER, -7},
        {"abc", INI_ERR_INVALID_INTEGER, -7},
        {"\"\"", 0, -7},
    };
    zeb_test::TempDir dir;
    for (const IntCase &c : cases) {
        zeb_test::writeFile(dir / "in.ini", "[S]\r\nk = " + c.text + "\r\n");
        Store store = newStore();
        ASSERT_EQ(Ini_ReadFromFile(store.get(), (dir / "in.ini").c_str()), 0);
        // No case parses to -7, so an untouched variable can be told from a written one.
        int value = -7;
        EXPECT_EQ(Ini_GetInt(store.get(), "S", "k", &value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// A quoted value of blanks only is treated as an absent number rather than an invalid one. Both
// getters return 0 and leave their variables unchanged.
TEST(IniStore, NumbersBlankInsideQuotesCountAsMissing) {
    Store store = newStore();
    ASSERT_EQ(Ini_PutString(store.get(), "S", "blank", "   "), 0);
    int i = 3;
    double d = 3.0;
    EXPECT_EQ(Ini_GetInt(store.get(), "S", "blank", &i), 0);
    EXPECT_EQ(Ini_GetDouble(store.get(), "S", "blank", &d), 0);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(d, 3.0);
}

// value is what the variable holds even on failure. Unlike Ini_GetInt, Ini_GetDouble stores the
// partly converted number: 1.5x leaves 1.5 and abc leaves 0.
struct DoubleCase {
    std::string text;
    int result;
    double value;
};

// Conversion must use up the whole text. "12 " stores 12 but is refused for its trailing blank.
// 1e999 overflows to inf and is refused. Inf, in any case and with either sign, is accepted.
TEST(IniStore, GetDoubleConvertsLikeStrtodAndKnowsInf) {
    const double inf = std::numeric_limits<double>::infinity();
    const DoubleCase cases[] = {
        {"1.5", 1, 1.5},
        {"-2.25e3", 1, -2250.0},
        {"Inf", 1, inf},
        {"+iNF", 1, inf},
        {"-INF", 1, -inf},
        {"1.5x", INI_ERR_INVALID_DOUBLE, 1.5},
        {"abc", INI_ERR_INVALID_DOUBLE, 0.0},
        {"1e999", INI_ERR_INVALID_DOUBLE, inf},
        {"12 ", INI_ERR_INVALID_DOUBLE, 12.0},
    };
    zeb_test::TempDir dir;
    for (const DoubleCase &c : cases) {
        Store store = newStore();
        // Quoted, so that the blanks of a case stay part of the value.
        zeb_test::writeFile(dir / "in.ini", "[S]\r\nk = \"" + c.text + "\"\r\n");
        ASSERT_EQ(Ini_ReadFromFile(store.get(), (dir / "in.ini").c_str()), 0);
        double value = -7.0;
        EXPECT_EQ(Ini_GetDouble(store.get(), "S", "k", &value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(IniStore, NumbersAreWrittenAndReadInTheirFixedFormsWhateverTheLocale) {
    // A comma-decimal locale must not leak into the file, nor into reading it.
    const zeb_test::ScopedLocale comma("de_DE.UTF-8");
    // Fails rather than skips when the locale is not installed, since passing without it would
    // prove nothing about the comma.
    ASSERT_TRUE(comma.ok()) << zeb_test::missingLocale("de_DE.UTF-8");
    struct Case {
        double value;
        const char *text;
    };
    // Doubles are written with up to 16 significant digits, and infinities as Inf and -Inf. For
    // example, 1/3 gives sixteen threes after the point.
    const Case cases[] = {{0.0, "0"},
                          {0.1, "0.1"},
                          {-2.5, "-2.5"},
                          {1e300, "1e+300"},
                          {1.0 / 3, "0.3333333333333333"},
                          {123456789012345678.0, "1.234567890123457e+17"},
                          {std::numeric_limits<double>::infinity(), "Inf"},
                          {-std::numeric_limits<double>::infinity(), "-Inf"}};
    for (const Case &c : cases) {
        EXPECT_EQ(writtenForm([&](IniStore s) { Ini_PutDouble(s, "S", "d", c.value); }),
                  "[S]\r\nd = "s + c.text + "\r\n\r\n");
        Store store = newStore();
        Ini_PutDouble(store.get(), "S", "d", c.value);
        double back = 0;
        EXPECT_EQ(Ini_GetDouble(store.get(), "S", "d", &back), 1);
        // 1/3 and 123456789012345678.0 are not compared exactly, since 16 significant digits
        // cannot give them back bit for bit. isfinite leaves the infinities out of this check.
        if (std::isfinite(c.value) && c.value != 1.0 / 3 && c.value != 123456789012345678.0) {
            EXPECT_EQ(back, c.value);
        }
    }
    // The literal 2147483648 does not fit an int before it is negated, so the smallest int is
    // written as -2147483647 - 1.
    EXPECT_EQ(writtenForm([](IniStore s) { Ini_PutInt(s, "S", "i", -2147483647 - 1); }),
              "[S]\r\ni = -2147483648\r\n\r\n");

    // Read from a file: the point is the decimal mark, the comma is not one.
    zeb_test::TempDir dir;
    // Under the comma locale, "2,5" must still be refused.
    zeb_test::writeFile(dir / "in.ini", "[S]\r\npoint = 2.5\r\ncomma = 2,5\r\n");
    Store store = newStore();
    ASSERT_EQ(Ini_ReadFromFile(store.get(), (dir / "in.ini").c_str()), 0);
    double value = 0;
    EXPECT_EQ(Ini_GetDouble(store.get(), "S", "point", &value), 1);
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(Ini_GetDouble(store.get(), "S", "comma", &value), INI_ERR_INVALID_DOUBLE);
}

TEST(IniStore, StringsAreEscapedQuotedAndDecodedBack) {
    struct Case {
        std::string value;
        std::string written;  // between the quotes
    };
    // written is the text between the quotes. Tab, LF, CR, quote and backslash get backslash
    // escapes. Other control bytes, 0x7F included, become lower-case \xNN. Bytes of 0x80 and above
    // stay raw unless they are a lone lead byte.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"", ""},
        {"  trailing blanks  ", "  trailing blanks  "},
        {"tab\tlf\ncr\rquote\"back\\slash", "tab\\tlf\\ncr\\rquote\\\"back\\\\slash"},
        {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
        {"한글 설정", "한글 설정"},
        // A lone lead byte at the end, or before a control character, is escaped: raw it would
        // hide the closing quote or break the line.
        {"가\xB0", "가\\xb0"},
        {"\xB0\n", "\\xb0\\n"},
        // A lead byte before a quote or a backslash keeps it as its trail byte.
        {"\xB0\"x", "\xB0\"x"},
        {"\xB0\\n", "\xB0\\n"},
    };
    zeb_test::TempDir dir;
    // Each case is written, then read back by a fresh store, which checks that decoding undoes
    // escaping.
    for (const Case &c : cases) {
        const std::string file =
            writtenForm([&](IniStore s) { Ini_PutString(s, "S", "k", c.value.c_str()); });
        EXPECT_EQ(file, "[S]\r\nk = \"" + c.written + "\"\r\n\r\n");
        zeb_test::writeFile(dir / "in.ini", file);
        Store store = newStore();
        ASSERT_EQ(Ini_ReadFromFile(store.get(), (dir / "in.ini").c_str()), 0);
        EXPECT_EQ(getString(store.get(), "S", "k"), c.value);
    }
    Store store = newStore();
    // A null string is stored as empty rather than refused.
    ASSERT_EQ(Ini_PutString(store.get(), "S", "null", nullptr), 0);
    EXPECT_EQ(getString(store.get(), "S", "null"), "");
}

// Bad escapes never fail a read. A trailing backslash vanishes. \x without two hex digits keeps
// the x and what follows. An unknown escape keeps its letter. A backslash before a Korean
// character is dropped.
TEST(IniStore, MalformedEscapesDecodeLenientlyWithinTheValue) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\\", "a"},   {"\\x4", "x4"}, {"\\xZZ", "xZZ"},
        {"\\x4A", "J"}, {"\\q", "q"},   {"\\\xB0\xA1", "\xB0\xA1"},
        {"\\", ""},
    };
    zeb_test::TempDir dir;
    for (const auto &[stored, decoded] : cases) {
        zeb_test::writeFile(dir / "in.ini", "[S]\r\nk = \"" + stored + "\"\r\n");
        Store store = newStore();
        ASSERT_EQ(Ini_ReadFromFile(store.get(), (dir / "in.ini").c_str()), 0);
        EXPECT_EQ(getString(store.get(), "S", "k"), decoded) << stored;
    }
}

// When the escaped text is longer than 80 bytes, it is written as pieces named "key LineNNNN",
// numbered with four digits from 0001. Each piece holds at most 80 bytes, so 80 x's stay on one
// line and 81 make two.
TEST(IniStore, LongValuesAreWrittenInPiecesAndJoinedOnReading) {
    const std::string x80(80, 'x');
    EXPECT_EQ(writtenForm([&](IniStore s) { Ini_PutString(s, "S", "k", x80.c_str()); }),
              "[S]\r\nk = \"" + x80 + "\"\r\n\r\n");
    const std::string x81(81, 'x');
    EXPECT_EQ(writtenForm([&](IniStore s) { Ini_PutString(s, "S", "k", x81.c_str()); }),
              "[S]\r\nk Line0001 = \"" + x80 + "\"\r\nk Line0002 = \"x\"\r\n\r\n");
    // The 80th byte would start a Korean character: the piece ends after 79.
    const std::string korean = std::string(79, 'a') + "가나";
    EXPECT_EQ(
        writtenForm([&](IniStore s) { Ini_PutString(s, "S", "k", korean.c_str()); }),
        "[S]\r\nk Line0001 = \"" + std::string(79, 'a') + "\"\r\nk Line0002 = \"가나\"\r\n\r\n");

    // Round trips through a file: escapes split across pieces, Korean, many pieces.
    std::string mixed;
    // Each repeat holds a quote, a backslash and a tab, which grow to two bytes when escaped.
    // Piece ends therefore land at shifting offsets.
    for (int i = 0; i < 60; ++i) mixed += "한\"\\\t글 ";
    zeb_test::TempDir dir;
    for (const std::string &value : {x81, korean, mixed, std::string(5000, 'q')}) {
        // Names that hold " Line" themselves, with and without digits after it.
        for (const char *name : {"k", "Command Line", "k Line x", "Line7"}) {
            // The written file is read by a fresh store, so the value can only come back by
            // joining its pieces.
            zeb_test::writeFile(dir / "f.ini", writtenForm([&](IniStore s) {
                                    Ini_PutString(s, "S", name, value.c_str());
                                }));
            Store store = newStore();
            ASSERT_EQ(Ini_ReadFromFile(store.get(), (dir / "f.ini").c_str()), 0);
            EXPECT_EQ(getString(store.get(), "S", name), value) << name;
        }
    }
}

// Every operation refuses a null store or a null result pointer with INI_ERR_NULL_POINTER.
// Ini_GetStringCopy still sets the copy pointer to null. Ini_Dispose(nullptr) must simply return.
TEST(IniStore, NullHandlesAndResultPointersAreRefused) {
    int i = 0;
    double d = 0;
    char *copy = reinterpret_cast<char *>(1);
    EXPECT_EQ(Ini_PutInt(nullptr, "S", "k", 1), INI_ERR_NULL_POINTER);
    EXPECT_EQ(Ini_PutDouble(nullptr, "S", "k", 1), INI_ERR_NULL_POINTER);
    EXPECT_EQ(Ini_PutString(nullptr, "S", "k", "v"), INI_ERR_NULL_POINTER);
    EXPECT_EQ(Ini_GetInt(nullptr, "S", "k", &i), INI_ERR_NULL_POINTER);
    EXPECT_EQ(Ini_GetDouble(nullptr, "S", "k", &d), INI_ERR_NULL_POINTER);
    EXPECT_EQ(Ini_GetStringCopy(nullptr, "S", "k", &copy), INI_ERR_NULL_POINTER);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(Ini_ReadFromFile(nullptr, "x"), INI_ERR_NULL_POINTER);
    EXPECT_EQ(Ini_WriteToFile(nullptr, "x"), INI_ERR_NULL_POINTER);
    Store store = newStore();
    EXPECT_EQ(Ini_GetInt(store.get(), "S", "k", nullptr), INI_ERR_NULL_POINTER);
    EXPECT_EQ(Ini_GetDouble(store.get(), "S", "k", nullptr), INI_ERR_NULL_POINTER);
    EXPECT_EQ(Ini_GetStringCopy(store.get(), "S", "k", nullptr), INI_ERR_NULL_POINTER);
    Ini_Dispose(nullptr);
}

// A file has no line that gives back an empty section or item name (such a header or item line
// reads as nothing), so a put under a null or blank name is refused rather than written and lost.
TEST(IniStore, PutUnderABlankNameIsRefusedAndWritesNothing) {
    // A null, empty or whitespace-only name, as section or as key, is refused with
    // INI_ERR_NULL_POINTER. The valid put afterwards shows that a refusal leaves no header or item
    // behind.
    const char *blanks[] = {nullptr, "", " ", " \t\r\n\v\f "};
    for (const char *blank : blanks) {
        const std::string written = writtenForm([&](IniStore s) {
            EXPECT_EQ(Ini_PutInt(s, blank, "k", 1), INI_ERR_NULL_POINTER);
            EXPECT_EQ(Ini_PutDouble(s, "S", blank, 1.5), INI_ERR_NULL_POINTER);
            EXPECT_EQ(Ini_PutString(s, blank, blank, "v"), INI_ERR_NULL_POINTER);
            EXPECT_EQ(Ini_PutInt(s, "S", "k", 2), 0);
        });
        EXPECT_EQ(written, "[S]\r\nk = 2\r\n\r\n");
    }
    // A blank second byte of a Korean character is part of a name, not white space.
    EXPECT_EQ(writtenForm([](IniStore s) { EXPECT_EQ(Ini_PutInt(s, "\xB0 ", "\xB0 ", 3), 0); }),
              "[\xB0 ]\r\n\xB0  = 3\r\n\r\n");
}

// Nor is a name put that the file would give back as another, or as other lines: its value
// would be lost, or lines injected. Names at the edge of each rule are taken, and come back.
TEST(IniStore, PutUnderANameAFileCannotHoldIsRefused) {
    // The longest names the store takes. One byte more is refused, as the cases below show.
    const std::string longestSection(zeb::ini::kMaxSectionNameSize, 's');
    const std::string longestKey(zeb::ini::kMaxItemNameSize, 'k');
    const struct {
        std::string section, key;
        bool taken;
    } cases[] = {
        {"S\r\n[X]", "k", false},
        {"S", "k = 1\r\nz", false},
        {"S\rT", "k", false},
        {"S", "a\nb", false},
        {"S", "a=b", false},
        {"S", ";k", false},
        {"S", "[k]", false},
        {"S", "[k", false},
        {"S", "k Line1", false},
        {"S", "k Line0002", false},
        {"S\xB0", "k", false},
        {"S", "k\xB0", false},
        {longestSection + "s", "k", false},
        {"S", longestKey + "k", false},
        // Taken: each reads back as itself.
        {"a]b", "k", true},
        {"[S]", "k", true},
        {";S", "k", true},
        {"S", "k]", true},
        {"S", "k;", true},
        {"S", "a\xB0=b", true},  // "=" is the trail byte of a Korean character here
        {"S", "Command Line", true},
        {"S", "k Line x", true},
        {longestSection, "k", true},
        {"S", longestKey, true},
    };
    zeb_test::TempDir dir;
    const std::string value(200, 'v');  // long enough for pieces: the longest lines there are
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.section + "/" + c.key));
        const std::string written = writtenForm([&](IniStore s) {
            // For each name, all three puts are either taken or refused. A refused put must leave
            // no header behind, so only [Z] is written.
            const int expected = c.taken ? 0 : INI_ERR_NULL_POINTER;
            EXPECT_EQ(Ini_PutInt(s, c.section.c_str(), c.key.c_str(), 1), expected);
            EXPECT_EQ(Ini_PutDouble(s, c.section.c_str(), c.key.c_str(), 1.5), expected);
            EXPECT_EQ(Ini_PutString(s, c.section.c_str(), c.key.c_str(), value.c_str()), expected);
            EXPECT_EQ(Ini_PutInt(s, "Z", "z", 2), 0);
        });
        if (!c.taken) {
            EXPECT_EQ(written, "[Z]\r\nz = 2\r\n\r\n");
            continue;
        }
        // Names that are taken are checked through a real file rather than a store lookup, so
        // their written form must read back as the same name.
        zeb_test::writeFile(dir / "f.ini", written);
        Store store = newStore();
        ASSERT_EQ(Ini_ReadFromFile(store.get(), (dir / "f.ini").c_str()), 0);
        EXPECT_EQ(getString(store.get(), c.section.c_str(), c.key.c_str()), value) << written;
        int z = 0;
        EXPECT_EQ(Ini_GetInt(store.get(), "Z", "z", &z), 1);
        EXPECT_EQ(z, 2);
    }
}

// Puts 20000 keys in shuffled order into seven sections, then looks each one up with differently
// cased names. This checks that a sorting store stays consistent and findable after many inserts.
TEST(IniStore, ManyPutsInRandomOrderStaySortedAndFindable) {
    Store store = newStore();
    // A fixed seed makes the shuffle, and so any failure, repeatable.
    std::srand(7);
    std::vector<int> keys(20000);
    for (int i = 0; i < 20000; ++i) keys[i] = i;
    // Fisher-Yates shuffle: each position i swaps with a random position from 0 to i.
    for (int i = 19999; i > 0; --i) std::swap(keys[i], keys[std::rand() % (i + 1)]);
    for (int k : keys)
        ASSERT_EQ(Ini_PutInt(store.get(), ("S" + std::to_string(k % 7)).c_str(),
                             ("key" + std::to_string(k)).c_str(), k),
                  0);
    for (int k = 0; k < 20000; ++k) {
        int value = -1;
        // The lower-case s and upper-case KEY test case-blind lookup against the names as they
        // were put.
        ASSERT_EQ(Ini_GetInt(store.get(), ("s" + std::to_string(k % 7)).c_str(),
                             ("KEY" + std::to_string(k)).c_str(), &value),
                  1);
        ASSERT_EQ(value, k);
    }
}

}  // namespace
