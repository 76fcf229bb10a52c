// SPDX-License-Identifier: MIT
// The settings registry without windows: registration, the group filter and the 50000 rule,
// Save and Load through files, the two fatal message boxes, and the file written for the
// program's eight settings.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "IniStore.h"
#include "ZebLib.h"
#include "environment.h"
#include "test_files.h"
#include "unprivileged.h"

// The table-allocation test asks for ~470 GB; under AddressSanitizer that must fail like malloc.
extern "C" const char *__asan_default_options() {
    return "allocator_may_return_null=1";
}

namespace {

// The program's eight settings, registered as it registers them.
struct ProgramSettings {
    struct {
        int top, left;
    } posPANEL{};
    int chkOpt1 = -1;
    double numOptTime = -1;
    int chkConfirmExit = -1;
    char strSTRING[100] = "garbage";
    int bsPower = -1;
    double numSettingTime = -1;
    ZEB_INI_s ini{};

    ProgramSettings() {
        ZEB_INI_Initialize2(&ini, 100);
        char section[100];
        std::strcpy(section, "Environment");
        ini.AddItemInt(&ini, section, 1000, &posPANEL.top, "posPANEL.top", 29, 0, 0);
        ini.AddItemInt(&ini, section, 1000, &posPANEL.left, "posPANEL.left", 5, 0, 0);
        std::strcpy(section, "Option");
        ini.AddItemInt(&ini, section, 1030, &chkOpt1, "chkOpt1", 0, 11, 6);
        ini.AddItemDouble(&ini, section, 1030, &numOptTime, "numOptTime", 0.0, 11, 8);
        ini.AddItemInt(&ini, section, 1030, &chkConfirmExit, "chkConfirmExit", 1, 11, 5);
        std::strcpy(section, "General");
        ini.AddItemString(&ini, section, 1080, strSTRING, "strSTRING", "", 12, 7);
        ini.AddItemInt(&ini, section, 1080, &bsPower, "bsPower", 0, 12, 8);
        ini.AddItemDouble(&ini, section, 1080, &numSettingTime, "numSettingTime", 0.0, 12, 10);
    }
    ~ProgramSettings() { ZEB_INI_Finish(&ini); }
};

constexpr std::string_view kDefaultsFile =
    "[Environment]\r\n"
    "posPANEL.left = 5\r\n"
    "posPANEL.top = 29\r\n"
    "\r\n"
    "[General]\r\n"
    "bsPower = 0\r\n"
    "numSettingTime = 0\r\n"
    "strSTRING = \"\"\r\n"
    "\r\n"
    "[Option]\r\n"
    "chkConfirmExit = 1\r\n"
    "chkOpt1 = 0\r\n"
    "numOptTime = 0\r\n"
    "\r\n";

TEST(IniRegistry, SavesTheProgramsSettingsExactlyAsTheirFileShowsThem) {
    zeb_test::TempDir dir;
    ProgramSettings settings;
    EXPECT_EQ(settings.strSTRING[0], '\0');
    EXPECT_EQ(settings.posPANEL.top, 29);
    ASSERT_EQ(settings.ini.Save(&settings.ini, (dir / "ZEBVORNIX.ini").c_str(), 0), 1);
    EXPECT_EQ(zeb_test::readFile(dir / "ZEBVORNIX.ini"), kDefaultsFile);
}

// A program tells its user why its settings were not saved: Save leaves the cause in errno.
TEST(IniRegistry, AFailedSaveLeavesItsCauseInErrno) {
    zeb_test::TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    std::filesystem::create_directory(dir / "a-folder");
    std::filesystem::create_directory(dir / "read-only");
    std::filesystem::permissions(dir / "read-only", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_exec |
                                                        std::filesystem::perms::others_read |
                                                        std::filesystem::perms::others_exec);
    const struct {
        const char *name;
        std::filesystem::path target;
        int cause;
    } cases[] = {
        {"a folder in the file's place", dir / "a-folder", EISDIR},
        {"a folder that is not there", dir / "missing" / "ZEBVORNIX.ini", ENOENT},
        {"a folder the user cannot write", dir / "read-only" / "ZEBVORNIX.ini", EACCES},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int cause = zeb_test::runUnprivileged([&] {
            ProgramSettings settings;
            errno = 0;
            if (settings.ini.Save(&settings.ini, c.target.c_str(), 0) != 0) return 0;
            return errno;
        });
        EXPECT_EQ(cause, c.cause) << std::strerror(cause);
    }
}

TEST(IniRegistry, InitializeFillsSlotsAndProjectDirectory) {
    ZEB_INI_s ini;
    std::memset(&ini, 0x5A, sizeof ini);  // a record never prepared before
    EXPECT_EQ(ZEB_INI_Initialize2(&ini, 3), 1);
    EXPECT_EQ(ini.numMax, 3);
    EXPECT_EQ(ini.numItem, 0);
    EXPECT_EQ(std::filesystem::path(ini.ProjectDir), zeb_test::selfDirectory());
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(ini.p_item[i].type, 0);  // zero-filled, one extra
    EXPECT_NE(ini.Load, nullptr);
    EXPECT_EQ(ZEB_INI_Finish(&ini), 1);
    EXPECT_EQ(ini.p_item, nullptr);
    EXPECT_EQ(ini.numMax, 0);
    EXPECT_EQ(ZEB_INI_Finish(&ini), 1);  // again: nothing to do
}

TEST(IniRegistry, InitAgainReleasesTheTableAndResetKeepsIt) {
    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, 2);
    int a = 0;
    ini.AddItemInt(&ini, "S", 0, &a, "a", 1, 0, 0);
    ini.Reset(&ini);
    EXPECT_EQ(ini.numItem, 0);
    EXPECT_EQ(ini.numMax, 2);
    ini.AddItemInt(&ini, "S", 0, &a, "a", 1, 0, 0);
    EXPECT_EQ(ini.Init(&ini, 5), 1);
    EXPECT_EQ(ini.numItem, 0);
    EXPECT_EQ(ini.numMax, 5);
    EXPECT_EQ(ini.Init(&ini, 0), 1);  // no capacity: no table to lose
    EXPECT_EQ(ini.p_item, nullptr);
    ZEB_INI_Finish(&ini);
}

TEST(IniRegistry, LoadOverridesItemByItemAndKeepsWhatAFileLacks) {
    zeb_test::TempDir dir;
    zeb_test::writeFile(dir / "default.ini",
                        "[Option]\r\nchkOpt1 = 1\r\nnumOptTime = 2.5\r\n"
                        "[General]\r\nstrSTRING = \"기본\"\r\nbsPower = 1\r\n");
    zeb_test::writeFile(dir / "user.ini",
                        "[ option ]\r\n  CHKOPT1 = 0 \r\n[GENERAL]\r\nstrstring = \"사용자\"\r\n");
    ProgramSettings s;
    EXPECT_EQ(s.ini.Load(&s.ini, (dir / "default.ini").c_str(), 0), 1);
    EXPECT_EQ(s.ini.Load(&s.ini, (dir / "user.ini").c_str(), 0), 1);
    EXPECT_EQ(s.chkOpt1, 0);              // user file
    EXPECT_EQ(s.numOptTime, 2.5);         // defaults file
    EXPECT_EQ(s.bsPower, 1);              // defaults file
    EXPECT_STREQ(s.strSTRING, "사용자");  // user file
    EXPECT_EQ(s.chkConfirmExit, 1);       // registration default
    EXPECT_EQ(s.posPANEL.top, 29);

    EXPECT_EQ(s.ini.Load(&s.ini, (dir / "missing.ini").c_str(), 0), 0);
    EXPECT_EQ(s.chkOpt1, 0);
}

TEST(IniRegistry, LoadTakesTheFirstOfEachNameAndSetsSharedVariablesInTableOrder) {
    zeb_test::TempDir dir;
    zeb_test::writeFile(
        dir / "f.ini",
        "[Dup]\r\na = 1\r\nA = 2\r\ns = \"ab\\x00cd\"\r\n[ dup ]\r\na = 3\r\nb = 4\r\n"
        "[Other]\r\nx = 5\r\n");
    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, 10);
    int a = -1, b = -1, otherThenDup = -1, dupThenOther = -1;
    char text[100] = "";
    ini.AddItemInt(&ini, "dup", 0, &a, " A ", -1, 0, 0);
    ini.AddItemInt(&ini, "Dup", 0, &b, "b", -1, 0, 0);  // only in the second [dup]
    ini.AddItemInt(&ini, "Other", 0, &otherThenDup, "x", -1, 0, 0);
    ini.AddItemInt(&ini, "Dup", 0, &otherThenDup, "a", -1, 0, 0);
    ini.AddItemInt(&ini, "Dup", 0, &dupThenOther, "a", -1, 0, 0);
    ini.AddItemInt(&ini, "Other", 0, &dupThenOther, "x", -1, 0, 0);
    ini.AddItemString(&ini, "Dup", 0, text, "s", "default", 0, 0);
    EXPECT_EQ(ini.Load(&ini, (dir / "f.ini").c_str(), 0), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(otherThenDup, 1);
    EXPECT_EQ(dupThenOther, 5);
    EXPECT_STREQ(text, "ab");  // the decoded text ends at its NUL
    ZEB_INI_Finish(&ini);
}

TEST(IniRegistry, LoadLeavesMalformedIntsButTakesTheDigitsOfADouble) {
    zeb_test::TempDir dir;
    zeb_test::writeFile(dir / "f.ini",
                        "[General]\r\nbsPower = 12abc\r\nnumSettingTime = 7.5abc\r\n"
                        "strSTRING = \"\"\r\n");
    ProgramSettings s;
    std::strcpy(s.strSTRING, "not empty");
    EXPECT_EQ(s.ini.Load(&s.ini, (dir / "f.ini").c_str(), 0), 1);
    EXPECT_EQ(s.bsPower, 0);
    EXPECT_EQ(s.numSettingTime, 7.5);
    EXPECT_STREQ(s.strSTRING, "");  // an empty quoted string empties the buffer
}

TEST(IniRegistry, GroupFilterAndTheLoadOnlyGroups) {
    zeb_test::TempDir dir;
    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, 10);
    int a = 1, b = 2, c = 3, d = 4, e = 5;
    ini.AddItemInt(&ini, "S", 7, &a, "a", 1, 0, 0);
    ini.AddItemInt(&ini, "S", 8, &b, "b", 2, 0, 0);
    ini.AddItemInt(&ini, "S", 49999, &c, "c", 3, 0, 0);
    ini.AddItemInt(&ini, "S", 50000, &d, "d", 4, 0, 0);
    ini.AddItemInt(&ini, "", 7, &e, "e", 5, 0, 0);       // no section: never saved
    ini.AddItemInt(&ini, "S", 7, &e, nullptr, 5, 0, 0);  // no key: never saved
    const auto file = (dir / "f.ini").string();
    ASSERT_EQ(ini.Save(&ini, file.c_str(), 0), 1);
    EXPECT_EQ(zeb_test::readFile(file), "[S]\r\na = 1\r\nb = 2\r\nc = 3\r\n\r\n");
    // A group save replaces the whole file by that group's items.
    ASSERT_EQ(ini.Save(&ini, file.c_str(), 8), 1);
    EXPECT_EQ(zeb_test::readFile(file), "[S]\r\nb = 2\r\n\r\n");

    zeb_test::writeFile(file, "[S]\r\na = 10\r\nb = 20\r\nc = 30\r\nd = 40\r\n");
    ASSERT_EQ(ini.Load(&ini, file.c_str(), 50000), 1);
    EXPECT_EQ(d, 40);
    EXPECT_EQ(a, 1);
    ASSERT_EQ(ini.Load(&ini, file.c_str(), 7), 1);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 2);
    ASSERT_EQ(ini.Load(&ini, file.c_str(), 0), 1);
    EXPECT_EQ(b, 20);
    EXPECT_EQ(c, 30);
    ZEB_INI_Finish(&ini);
}

// A section or key that is blank once trimmed is no name, in registration, Save and Load alike:
// the item is registered with an empty name, Save leaves it out (a header or item line with a
// blank name would read back as nothing) and Load leaves its variable alone, while every item
// that Save wrote loads back.
TEST(IniRegistry, BlankNamesAreNoNamesSoEverySavedValueLoadsBack) {
    const std::string cutToBlanks = std::string(99, ' ') + "x";  // blank once cut to 99 bytes
    const char *blanks[] = {" ", "\t \r\n\v\f", cutToBlanks.c_str()};
    zeb_test::TempDir dir;
    const auto file = (dir / "f.ini").string();
    for (const char *blank : blanks) {
        for (const bool blankSection : {true, false}) {
            ZEB_INI_s ini{};
            ZEB_INI_Initialize2(&ini, 4);
            int unnamed = 0, named = 0;
            char text[100];
            double real = 0;
            const char *section = blankSection ? blank : "S";
            const char *key = blankSection ? "k" : blank;
            ini.AddItemInt(&ini, section, 0, &unnamed, key, 1, 0, 0);
            ini.AddItemString(&ini, section, 0, text, key, "lost?", 0, 0);
            ini.AddItemDouble(&ini, section, 0, &real, key, 2.5, 0, 0);
            ini.AddItemInt(&ini, "S", 0, &named, "named", 3, 0, 0);
            EXPECT_STREQ(blankSection ? ini.p_item[0].section : ini.p_item[0].key, "");
            ASSERT_EQ(ini.Save(&ini, file.c_str(), 0), 1);
            EXPECT_EQ(zeb_test::readFile(file), "[S]\r\nnamed = 3\r\n\r\n");
            unnamed = 10;
            named = 30;
            std::strcpy(text, "kept");
            real = 20;
            ASSERT_EQ(ini.Load(&ini, file.c_str(), 0), 1);
            EXPECT_EQ(named, 3);
            EXPECT_EQ(unnamed, 10);
            EXPECT_STREQ(text, "kept");
            EXPECT_EQ(real, 20);
            ZEB_INI_Finish(&ini);
        }
    }
    // A name made blank by the caller after registration is passed over the same way, and
    // names with blanks around a real name keep them and save and load as before.
    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, 2);
    int refilled = 4, padded = 5;
    ini.AddItemInt(&ini, "S", 0, &refilled, "refilled", 4, 0, 0);
    ini.AddItemInt(&ini, " S ", 0, &padded, "\tpadded ", 5, 0, 0);
    std::strcpy(ini.p_item[0].key, "  ");
    EXPECT_STREQ(ini.p_item[1].key, "\tpadded ");
    ASSERT_EQ(ini.Save(&ini, file.c_str(), 0), 1);
    EXPECT_EQ(zeb_test::readFile(file), "[S]\r\npadded = 5\r\n\r\n");
    zeb_test::writeFile(file, "[S]\r\nrefilled = 40\r\npadded = 50\r\n");
    ASSERT_EQ(ini.Load(&ini, file.c_str(), 0), 1);
    EXPECT_EQ(refilled, 4);
    EXPECT_EQ(padded, 50);
    ZEB_INI_Finish(&ini);
}

// A section or key that a file cannot hold as itself is passed over like a blank one: written
// raw, a name with a line end injected lines of its own ("S\r\n[X]" and "k = 1\r\nz" gave
// "[S", "[X]]", "k = 1" and "z = 5"), and the others read back as other names. Save leaves such
// an item out and Load leaves its variable alone, even where a file holds that very name.
TEST(IniRegistry, NamesAFileCannotHoldAreSkippedSoNoLineIsInjected) {
    // The last section ends in a lone lead byte, which takes the "]" for its trail byte.
    const struct {
        const char *section, *key;
    } names[] = {
        {"S\r\n[X]", "k"},   {"S", "k = 1\r\nz"}, {"S\nT", "k"}, {"S", "a\rb"},
        {"S", "a=b"},        {"S", ";k"},         {"S", "[k]"},  {"S", "k Line2"},
        {"S", "k Line0001"}, {"S\xB0", "k"},
    };
    zeb_test::TempDir dir;
    const auto file = (dir / "f.ini").string();
    for (const auto &n : names) {
        SCOPED_TRACE(testing::PrintToString(std::string(n.section) + "/" + n.key));
        ZEB_INI_s ini{};
        ZEB_INI_Initialize2(&ini, 2);
        int unholdable = 0, named = 0;
        ini.AddItemInt(&ini, n.section, 0, &unholdable, n.key, 5, 0, 0);
        ini.AddItemInt(&ini, "S", 0, &named, "named", 3, 0, 0);
        ASSERT_EQ(ini.Save(&ini, file.c_str(), 0), 1);
        EXPECT_EQ(zeb_test::readFile(file), "[S]\r\nnamed = 3\r\n\r\n");
        // A lone piece number 2 is found under its own name, were it looked up.
        zeb_test::writeFile(file, "[S]\r\nk Line2 = 7\r\nnamed = 30\r\n");
        ASSERT_EQ(ini.Load(&ini, file.c_str(), 0), 1);
        EXPECT_EQ(unholdable, 5);
        EXPECT_EQ(named, 30);
        ZEB_INI_Finish(&ini);
    }
}

TEST(IniRegistry, ValuesSurviveSaveAndLoad) {
    const char *strings[] = {
        "quote\" back\\ tab\t cr\r lf\n", "한글 문자열 ·가", "",
        // escaped longer than 80 bytes: written in pieces (one literal, split over two lines)
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
        "\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\""
        "\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"",
        "  blanks around  "};
    const int ints[] = {-2147483647 - 1, 2147483647, 0};
    const double doubles[] = {0.1, -1e-300, 1.0 / 3.0, 6.02214076e23};
    zeb_test::TempDir dir;
    const auto file = (dir / "f.ini").string();
    for (const char *text : strings) {
        for (std::size_t k = 0; k < 3; ++k) {
            char saved[100];
            int savedInt = 0;
            double savedDouble = 0;
            ZEB_INI_s ini{};
            ZEB_INI_Initialize2(&ini, 3);
            ini.AddItemString(&ini, "S", 0, saved, "s", text, 0, 0);
            ini.AddItemInt(&ini, "S", 0, &savedInt, "i", ints[k], 0, 0);
            ini.AddItemDouble(&ini, "S", 0, &savedDouble, "d", doubles[k], 0, 0);
            ASSERT_EQ(ini.Save(&ini, file.c_str(), 0), 1);
            std::strcpy(saved, "x");
            savedInt = 7;
            savedDouble = 7;
            ASSERT_EQ(ini.Load(&ini, file.c_str(), 0), 1);
            EXPECT_STREQ(saved, text);
            EXPECT_EQ(savedInt, ints[k]);
            EXPECT_EQ(savedDouble, doubles[k]);
            ZEB_INI_Finish(&ini);
        }
    }
}

TEST(IniRegistry, TextsAreCutTo99BytesWithoutSplittingACharacter) {
    zeb_test::TempDir dir;
    const std::string longKorean = "ab" + std::string(60, 'x') + [] {
        std::string s;
        for (int i = 0; i < 30; ++i) s += "가";
        return s;
    }();  // 2 + 60 + 60 bytes; 99 would split the 19th character
    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, 2);
    char buffer[100];
    ini.AddItemString(&ini, longKorean.c_str(), 0, buffer, longKorean.c_str(), longKorean.c_str(),
                      0, 0);
    EXPECT_EQ(std::strlen(buffer), 98u);
    EXPECT_EQ(std::strlen(ini.p_item[0].section), 98u);
    EXPECT_EQ(std::strlen(ini.p_item[0].key), 98u);
    ini.AddItemString(&ini, "S", 0, buffer, "k", nullptr, 0, 0);  // null default: empty
    EXPECT_STREQ(buffer, "");
    zeb_test::writeFile(dir / "f.ini", "[S]\r\nk = \"" + std::string(150, 'y') + "\"\r\n");
    ASSERT_EQ(ini.Load(&ini, (dir / "f.ini").c_str(), 0), 1);
    EXPECT_EQ(std::string(buffer), std::string(99, 'y'));
    ZEB_INI_Finish(&ini);
}

TEST(IniRegistry, ApplyCtrlWithoutWindowsCountsTheItems) {
    ProgramSettings s;
    EXPECT_EQ(s.ini.ApplyCtrl(&s.ini, 0), 8);
    EXPECT_EQ(s.ini.ApplyCtrl(&s.ini, 1030), 8);
}

// The fatal boxes: without a display the engine writes them to standard error (UTF-8).
TEST(IniRegistryDeathTest, AFullTableEndsTheProgramWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ZEB_INI_s ini{};
            ZEB_INI_Initialize2(&ini, 100);
            int v[101];
            for (int i = 0; i < 100; ++i) ini.AddItemInt(&ini, "S", 0, &v[i], "k", 0, 0, 0);
            std::fputs("accepted 100\n", stderr);
            ini.AddItemInt(&ini, "S", 0, &v[100], "k", 0, 0, 0);
            std::fputs("accepted 101\n", stderr);
        },
        testing::ExitedWithCode(0), "accepted 100\n.*INI Error: Exceed maximum ini space!");
}

TEST(IniRegistryDeathTest, AnUnallocatableTableEndsTheProgramWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string expected =
        std::string(reinterpret_cast<const char *>(u8"에러: 메모리가 할당되지 않습니다.\n"
                                                   u8"프로그램을 종료합니다."));
    EXPECT_EXIT(
        {
            ZEB_INI_s ini{};
            ZEB_INI_Initialize(&ini);
            ini.Init(&ini, 2147483647);  // about 470 GB: refused by the allocator
            std::fputs("allocated\n", stderr);
        },
        testing::ExitedWithCode(0), expected);
}

}  // namespace
