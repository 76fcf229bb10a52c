// SPDX-License-Identifier: MIT
// The INI file format as reading sees it: a table of crafted files, each read into a store and
// written back, compared byte for byte with the file the store must write for it.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <ostream>
#include <string>

#include "IniStore.h"
#include "environment.h"
#include "test_files.h"

namespace {

// One crafted input and its expected output. The file is built with the s suffix so that embedded
// NUL bytes stay part of the string. Sorting selects a store created with Ini_New(1). The written
// text is compared byte for byte with what the store writes after reading the file.
struct ReadCase {
    const char *name;
    std::string file;
    bool sorting;
    std::string written;
};

using namespace std::string_literals;

// Each entry pins a reading rule through the written result rather than through lookups. That
// checks how a line is parsed and also where it ends up: dropped, moved to the previous section,
// or joined from pieces. Example from the last case: the line is cut to 255 bytes, which leaves
// 253 x's after "k=", and writing splits them into pieces of 80, 80, 80 and 13.
const ReadCase kReadCases[] = {
    {"every line end reads alike, last line without an end",
     "[A]\r\na=1\nb=2\rc=3\n\rd=4\r\n\r\ne=5"s, false,
     "[A]\r\na = 1\r\nb = 2\r\nc = 3\r\nd = 4\r\ne = 5\r\n\r\n"s},
    {"NUL ends a line", "[A]\0a=1\0b=2"s, false, "[A]\r\na = 1\r\nb = 2\r\n\r\n"s},
    {"comments: header, section, item and trailer",
     "; head 1\r\n; head 2\r\n\r\n; sec\r\n[A]\r\n  ; item\r\nx = 1\r\n; tail\r\n"s, false,
     "; head 1\r\n; head 2\r\n\r\n; sec\r\n[A]\r\n  ; item\r\nx = 1\r\n\r\n; tail\r\n"s},
    {"comment blocks separated by blank lines run together after the first section",
     "[A]\r\n; one\r\n\r\n; two\r\nx=1\r\n"s, false, "[A]\r\n; one\r\n; two\r\nx = 1\r\n\r\n"s},
    {"a comment before the first section without a blank line goes to the section",
     "; mine\r\n[A]\r\nx=1\r\n"s, false, "; mine\r\n[A]\r\nx = 1\r\n\r\n"s},
    {"items before the first section are dropped with their comment",
     "; lost\r\nx=1\r\n[A]\r\ny=2\r\n"s, false, "[A]\r\ny = 2\r\n\r\n"s},
    {"a header followed by anything but blanks is unrecognised; its items go to the previous "
     "section",
     "[A]\r\na=1\r\n[B] ; note\r\nb=2\r\n[C]  \r\nc=3\r\n"s, false,
     "[A]\r\na = 1\r\nb = 2\r\n\r\n[C]\r\nc = 3\r\n\r\n"s},
    {"unbalanced and blank headers are unrecognised; the name lies before the last ]",
     "[   ]\r\nx=0\r\n[A\r\n[ B ] ]\r\ny=1\r\n"s, false, "[B ]]\r\ny = 1\r\n\r\n"s},
    {"empty names and values are ignored; a value keeps everything after the first =",
     "[A]\r\n=1\r\nb=\r\nc = x=y = z\r\n  d  =  spaced out  \r\n"s, false,
     "[A]\r\nc = x=y = z\r\nd = spaced out\r\n\r\n"s},
    {"quotes: both ends make a quoted value, anything else is kept whole",
     "[A]\r\na=\"\"\r\nb=\"\r\nc=\"x\r\nd=x\"\r\ne=\" in \"\r\n"s, false,
     "[A]\r\na = \"\"\r\nb = \"\r\nc = \"x\r\nd = x\"\r\ne = \" in \"\r\n\r\n"s},
    {"a section without items is written as its header and an empty line",
     "[Empty]\r\n[A]\r\nx=1\r\n"s, false, "[Empty]\r\n\r\n[A]\r\nx = 1\r\n\r\n"s},
    {"same-named sections are kept apart", "[A]\r\nx=1\r\n[a]\r\nx=2\r\n"s, false,
     "[A]\r\nx = 1\r\n\r\n[a]\r\nx = 2\r\n\r\n"s},
    {"pieces are joined: a run starts at 1 and takes the pieces that follow",
     "[A]\r\nv Line0001 = \"ab\"\r\nv Line0002 = \"cd\"\r\nw Line7 = \"ef\"\r\n"
     "u Line1 = \"gh\"\r\nz = 1\r\nv Line0003 = \"ij\"\r\n"s,
     false, "[A]\r\nv = \"abcdef\"\r\nu = \"gh\"\r\nz = 1\r\nv Line0003 = \"ij\"\r\n\r\n"s},
    {"a name that holds \" Line\" itself keeps its pieces: the marker is the last one",
     "[A]\r\nCommand Line Line0001 = \"ab\"\r\nCommand Line Line0002 = \"cd\"\r\n"
     "a Line b Line0001 = 1\r\n"s,
     false, "[A]\r\nCommand Line = \"abcd\"\r\na Line b = 1\r\n\r\n"s},
    {"a piece number must be digits only and fit a long",
     "[A]\r\np Line1x = 1\r\nq Line99999999999999999999 = 2\r\nr Line = 3\r\n"s, false,
     "[A]\r\np Line1x = 1\r\nq Line99999999999999999999 = 2\r\nr Line = 3\r\n\r\n"s},
    {"a sorting store orders sections and items by name, case and blanks aside",
     "[b]\r\nZeta=1\r\n_u=2\r\nalpha=3\r\n[A]\r\nx=1\r\n"s, true,
     "[A]\r\nx = 1\r\n\r\n[b]\r\nalpha = 3\r\nZeta = 1\r\n_u = 2\r\n\r\n"s},
    {"double-byte characters order by their code after every single-byte one",
     "[A]\r\n\xB0\xA1=1\r\n\xFF=2\r\nz=3\r\n"s, true,
     "[A]\r\nz = 3\r\n\xFF = 2\r\n\xB0\xA1 = 1\r\n\r\n"s},
    {"a CP949 trail byte that looks like = ] or a quote is part of its character",
     "[A]\r\nk\x81==\x81= v\r\nj\x81=\x81=\r\n[\x81]]\r\nq=\"x\x81\"\r\n"s, false,
     "[A]\r\nk\x81= = \x81= v\r\n\r\n[\x81]]\r\nq = \"x\x81\"\r\n\r\n"s},
    {"trailing blanks go, but a blank a lead byte takes as its second byte stays",
     "[A]\r\na\x81 = x\xB0 \r\nb = \xB0\xA1 \t\r\nc = \xB0\xB0\xB0  \r\n"s, false,
     "[A]\r\na\x81  = x\xB0 \r\nb = \xB0\xA1\r\nc = \xB0\xB0\xB0 \r\n\r\n"s},
    {"a UTF-8 byte-order mark at the very start is no content", "\xEF\xBB\xBF[A]\r\nx=1\r\n"s,
     false, "[A]\r\nx = 1\r\n\r\n"s},
    {"a byte-order mark before a header comment", "\xEF\xBB\xBF; head\r\n\r\n[A]\r\nx=1\r\n"s,
     false, "; head\r\n\r\n[A]\r\nx = 1\r\n\r\n"s},
    {"the mark's bytes anywhere else are text", "[A]\r\nk=\"\xEF\xBB\xBF\"\r\n\xEF\xBB\xBFj=2\r\n"s,
     false, "[A]\r\nk = \"\xEF\xBB\xBF\"\r\n\xEF\xBB\xBFj = 2\r\n\r\n"s},
    {"only the first 255 bytes of a line count",
     "[A]\r\nk=" + std::string(300, 'x') + "\r\nn=1\r\n", false,
     "[A]\r\nk Line0001 = " + std::string(80, 'x') + "\r\nk Line0002 = " + std::string(80, 'x') +
         "\r\nk Line0003 = " + std::string(80, 'x') + "\r\nk Line0004 = " + std::string(13, 'x') +
         "\r\nn = 1\r\n\r\n"},
};

// A failing case is reported by its description, not by the bytes of the structure.
void PrintTo(const ReadCase &c, std::ostream *os) {
    *os << '"' << c.name << '"';
}

// The case's test name: its description in CamelCase, letters and digits only, so that a
// failing case can be named and re-run (--gtest_filter, ctest -R).
std::string caseName(const testing::TestParamInfo<ReadCase> &info) {
    // Two descriptions that differ only in punctuation, or in the case of a word's first letter,
    // give the same name here.
    std::string name;
    bool wordStart = true;
    // Any run of bytes that are not letters or digits counts as one word break and is dropped. For
    // example, "NUL ends a line" becomes "NULEndsALine".
    for (const char *p = info.param.name; *p != '\0'; ++p) {
        // isalnum and toupper take values an unsigned char can hold, and a byte above 0x7F held in
        // a plain char may be negative.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (std::isalnum(c) == 0) {
            wordStart = true;
            continue;
        }
        // wordStart begins true, so the first letter is upper-cased as well. Letters after the
        // first keep their case.
        name += static_cast<char>(wordStart ? std::toupper(c) : c);
        wordStart = false;
    }
    return name;
}

// An empty fixture whose only job is to let TEST_P take a ReadCase through GetParam.
class ReadFormat : public testing::TestWithParam<ReadCase> {};

// The case goes through real files both ways, so the store's reading and writing rules are checked
// together.
TEST_P(ReadFormat, ReadsAndWritesBack) {
    const ReadCase &c = GetParam();
    zeb_test::TempDir dir;
    zeb_test::writeFile(dir / "in.ini", c.file);
    // Only cases about ordering set sorting, because a sorting store reorders sections and items
    // on writing.
    IniStore store = Ini_New(c.sorting ? 1 : 0);
    ASSERT_NE(store, nullptr);
    // EXPECT rather than ASSERT, so that Ini_Dispose below still runs when reading or writing
    // fails. Only the null check returns early, and then there is nothing to dispose.
    EXPECT_EQ(Ini_ReadFromFile(store, (dir / "in.ini").c_str()), 0);
    EXPECT_EQ(Ini_WriteToFile(store, (dir / "out.ini").c_str()), 0);
    Ini_Dispose(store);
    // The name is streamed again so the failure message shows the case next to the byte
    // difference.
    EXPECT_EQ(zeb_test::readFile(dir / "out.ini"), c.written) << c.name;
}

// caseName turns each description into the case's name, for example
// Files/ReadFormat.ReadsAndWritesBack/NULEndsALine.
INSTANTIATE_TEST_SUITE_P(Files, ReadFormat, testing::ValuesIn(kReadCases), caseName);

}  // namespace
