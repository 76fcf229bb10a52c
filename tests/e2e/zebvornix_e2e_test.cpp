// SPDX-License-Identifier: MIT
// The real ZEBVORNIX under Xvfb with openbox, driven from outside as a user drives it: started,
// moved, typed into, clicked and closed, and judged by its windows, by what a screen reader reads
// in them, and by the settings file it leaves beside itself.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "default_settings.h"
#include "desktop_session.h"
#include "environment.h"
#include "ini_text.h"
#include "korean_input_method.h"
#include "process.h"
#include "program_test.h"
#include "program_under_test.h"
#include "screen_reader.h"
#include "test_locale.h"
#include "time_zone.h"

namespace zeb_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char *kMainWindow = "ZEBVORNIX v1.0.001";
constexpr const char *kMainTitle = "^ZEBVORNIX v1\\.0\\.001$";  // as window searches take it

// The clock's two texts: "hh:mm:ss", and the date, which alone holds "년 ".
bool isTimeText(const std::string &text) {
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    return text.size() == 8 && text[2] == ':' && text[5] == ':' && digit(0) && digit(1) &&
           digit(3) && digit(4) && digit(6) && digit(7);
}
bool isDateText(const std::string &text) {
    return text.find("년 ") != std::string::npos;
}

// Everything a screen reader finds in `shown`, one line each, for failure messages.
std::string describe(const std::vector<ShownElement> &shown) {
    std::string text;
    for (const ShownElement &e : shown) {
        text += e.window + " | " + e.role + " | " + e.name + " | " + e.text +
                (e.checked ? " | checked" : "") + "\n";
    }
    return text;
}

class ZebvornixE2E : public ProgramTest {
protected:
    // Whether the program shows a tooltip (the window manager's window type tells it).
    bool tooltipShown() const {
        for (const std::string &id : session_.windows(program_->pid(), "")) {
            const ProcessResult type = session_.run({"xprop", "-id", id, "_NET_WM_WINDOW_TYPE"});
            if (type.out.find("_NET_WM_WINDOW_TYPE_TOOLTIP") != std::string::npos) return true;
        }
        return false;
    }

    // From here on the program is started so that a screen reader can read what it shows.
    void readTheScreen() {
        reader_ = std::make_unique<ScreenReader>(session_);
        ASSERT_TRUE(reader_->ok()) << "no accessibility bus; logs in " << reader_->logDirectory();
        for (const auto &[name, value] : reader_->programEnvironment())
            program_->setEnvironment(name, value);
    }
    // What the running program shows in its main window, once its clock is on the screen.
    std::vector<ShownElement> mainWindowShows() const {
        std::vector<ShownElement> shown;
        waitFor(
            [&] {
                shown = reader_->read(program_->pid());
                return findShown(shown, kMainWindow, "label", isTimeText).has_value();
            },
            20s);
        return shown;
    }
    // The main window's first element of that role (whose name fits), or an empty one with the
    // test failed and what the window shows instead reported.
    static ShownElement element(
        const std::vector<ShownElement> &shown, const std::string &role,
        bool (*nameFits)(const std::string &) = [](const std::string &) { return true; }) {
        const auto found = findShown(shown, kMainWindow, role, nameFits);
        EXPECT_TRUE(found.has_value()) << "no such " << role << " in the main window; it shows:\n"
                                       << describe(shown);
        return found.value_or(ShownElement{});
    }

    std::unique_ptr<ScreenReader> reader_;
};

TEST_F(ZebvornixE2E, FirstRunWritesEveryKeyAtExit) {
    start();
    closeAndExpectCleanExit();
    const std::string saved = userFile();
    // Where the window is, the window manager decides; the rest is the program's defaults.
    for (const auto &k : zeb_test::kDefaultSettings) {
        const auto value = iniValue(saved, k.section, k.key);
        ASSERT_TRUE(value.has_value()) << k.key << " missing from\n" << saved;
        if (!k.windowPlace) {
            EXPECT_EQ(*value, k.value) << k.key;
        }
    }
}

// Desktops match windows to the program's entry by X11's window class: started as the lower-case
// command, the program keeps the class that the entry's StartupWMClass names.
TEST_F(ZebvornixE2E, WindowClassIsTheDesktopEntrysUnderTheLowerCaseCommand) {
    const fs::path folder = root_ / "lower-case";
    fs::create_directory(folder);
    fs::copy_file(ZEBVORNIX_BINARY, folder / "zebvornix");
    ProgramUnderTest program(session_, folder, folder / "zebvornix");
    const auto window = program.start();
    ASSERT_TRUE(window.has_value()) << program.log();
    const ProcessResult wmClass = session_.run({"xprop", "-id", *window, "WM_CLASS"});
    EXPECT_EQ(wmClass.out, "WM_CLASS(STRING) = \"zebvornix\", \"ZEBVORNIX\"\n");
    EXPECT_TRUE(program.closeAndConfirm().has_value());
}

// Defaults file: the window opens where it says and its confirmation setting (off) holds, so
// the close box ends the program without a question.
TEST_F(ZebvornixE2E, DefaultsFileIsHonoured) {
    writeFile("ZEBVORNIX_default.ini",
              "[Environment]\r\nposPANEL.top = 240\r\nposPANEL.left = 310\r\n\r\n"
              "[Option]\r\nchkConfirmExit = 0\r\n\r\n"
              "[General]\r\nstrSTRING = \"from defaults\"\r\n\r\n");
    const std::string window = start();
    const auto where = session_.geometry(window);
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(where->left, 310);
    EXPECT_EQ(where->top, 240);  // the window's client area, its menu bar included

    session_.closeBox(window);
    const auto status = program_->waitExit(10s);
    ASSERT_TRUE(status.has_value()) << "the close box did not end the program";
    EXPECT_EQ(status->code, 0);
    EXPECT_FALSE(program_->question(0ms).has_value());
    EXPECT_EQ(iniValue(userFile(), "General", "strSTRING"), "from defaults");
    EXPECT_EQ(iniValue(userFile(), "Option", "chkConfirmExit"), "0");
}

// The Folder menu hands the program's directory to xdg-open as one argument, whatever the
// directory's name holds (here a stand-in xdg-open on PATH records what it was given).
TEST_F(ZebvornixE2E, FolderMenuOpensTheProgramDirectoryAsOneArgument) {
    const fs::path bin = root_ / "bin";
    fs::create_directory(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args\"\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const fs::path oddDir = root_ / "my folder; $(echo x) 'q'";
    fs::create_directory(oddDir);
    ProgramUnderTest program(session_, oddDir);
    program.setEnvironment("PATH", bin.string() + ":" + std::getenv("PATH"));

    const auto window = program.start();
    ASSERT_TRUE(window.has_value()) << program.log();
    session_.click(*window, 95, menuBarHeight(*window) / 2);  // "폴더"
    session_.key(*window, "Down");
    session_.key(*window, "Return");  // "실행파일 폴더 열기"
    const fs::path record = bin / "xdg-open.args";
    ASSERT_TRUE(waitFor([&] { return fs::exists(record) && fs::file_size(record) > 0; }, 10s))
        << "xdg-open was not started";
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, oddDir.string());
    EXPECT_TRUE(program.closeAndConfirm().has_value());
}

// Start-up as the user sees it: the About box alone first, where its panel file puts it, then
// the main window with the start-up message over it, then the main window alone.
TEST_F(ZebvornixE2E, LogoComesFirstWhereItsFileSaysThenTheMainWindowWithItsMessage) {
    ASSERT_TRUE(program_->launch());
    const pid_t pid = program_->pid();
    std::string logo;
    ASSERT_TRUE(waitFor(
        [&] {
            const auto found = session_.windows(pid, "^About$");
            if (!found.empty()) logo = found.front();
            return !found.empty();
        },
        30s))
        << program_->log();
    EXPECT_TRUE(session_.windows(pid, "^ZEBVORNIX v").empty()) << "main window before the logo";
    const auto where = session_.geometry(logo);
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(where->top, 47);
    EXPECT_EQ(where->left, 49);
    EXPECT_EQ(where->width, 400);
    EXPECT_EQ(where->height, 247);

    // The start-up message shows for a second over the main window.
    EXPECT_TRUE(waitFor(
        [&] {
            return !session_.windows(pid, "^ZEBVORNIX v").empty() &&
                   !session_.windows(pid, "^During\\.\\.\\.$").empty();
        },
        10s))
        << "no start-up message over the main window";
    EXPECT_TRUE(session_.windows(pid, "^About$").empty()) << "the logo stayed up";
    EXPECT_TRUE(program_->waitForMainWindow().has_value());
    closeAndExpectCleanExit();
}

TEST_F(ZebvornixE2E, WindowMovedByTheWindowManagerReopensInTheSamePlace) {
    std::string window = start();
    session_.moveTo(window, 420, 260);
    ASSERT_TRUE(waitFor([&] { return session_.geometry(window)->left != 5; }, 5s));
    const WindowGeometry placed = *session_.geometry(window);
    closeAndExpectCleanExit();
    const std::string firstSave = userFile();

    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        window = start();
        const auto reopened = session_.geometry(window);
        ASSERT_TRUE(reopened.has_value());
        EXPECT_EQ(reopened->left, placed.left);
        EXPECT_EQ(reopened->top, placed.top);
        closeAndExpectCleanExit();
        EXPECT_EQ(iniValue(userFile(), "Environment", "posPANEL.top"),
                  iniValue(firstSave, "Environment", "posPANEL.top"));
        EXPECT_EQ(iniValue(userFile(), "Environment", "posPANEL.left"),
                  iniValue(firstSave, "Environment", "posPANEL.left"));
    }
}

TEST_F(ZebvornixE2E, CommittedTextSwitchAndNumericSurviveARestart) {
    std::string window = start();
    clickPanel(window, 260, 303);  // the text field
    session_.type(window, "hello zeb");
    session_.key(window, "Return");
    clickPanel(window, 611, 303);  // the power switch
    clickPanel(window, 100, 389);  // the numeric setting
    session_.key(window, "ctrl+a");
    session_.type(window, "12.5");
    session_.key(window, "Return");
    closeAndExpectCleanExit();
    const std::string first = userFile();
    EXPECT_EQ(iniValue(first, "General", "strSTRING"), "hello zeb") << first;
    EXPECT_EQ(iniValue(first, "General", "bsPower"), "1") << first;
    EXPECT_EQ(iniValue(first, "General", "numSettingTime"), "12.5") << first;

    // The second run reads them back into the program and saves them again untouched.
    start();
    closeAndExpectCleanExit();
    const std::string second = userFile();
    for (const char *key : {"strSTRING", "bsPower", "numSettingTime"}) {
        EXPECT_EQ(iniValue(second, "General", key), iniValue(first, "General", key)) << key;
    }
}

// The clock as the user reads it, in a fixed time zone: the date line in full with its Korean
// weekday, and a time that is the zone's and moves on every second.
TEST_F(ZebvornixE2E, ClockShowsTheZonesFullDateAndTicksEverySecond) {
    constexpr const char *kZone = "Asia/Seoul";
    readTheScreen();
    program_->setEnvironment("TZ", kZone);
    start();
    const ScopedTimeZone zone(kZone);
    // The date line for a moment, and the seconds of its day.
    const auto dateLine = [](std::time_t t) {
        static const char *const kWeekdays[] = {"일요일", "월요일", "화요일", "수요일",
                                                "목요일", "금요일", "토요일"};
        std::tm local{};
        localtime_r(&t, &local);
        char text[64];
        std::snprintf(text, sizeof text, "%4d년 %d월 %d일 %s", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, kWeekdays[local.tm_wday]);
        return std::string(text);
    };
    const auto secondOfDay = [](std::time_t t) {
        std::tm local{};
        localtime_r(&t, &local);
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    };
    const auto shownSecond = [](const std::string &time) {
        return std::stoi(time.substr(0, 2)) * 3600 + std::stoi(time.substr(3, 2)) * 60 +
               std::stoi(time.substr(6, 2));
    };

    const std::time_t before = std::time(nullptr);
    const std::vector<ShownElement> first = mainWindowShows();
    const std::time_t after = std::time(nullptr);
    const std::string date = element(first, "label", isDateText).name;
    EXPECT_TRUE(date == dateLine(before) || date == dateLine(after))
        << "the date line reads \"" << date << "\", not \"" << dateLine(after) << "\"";
    const std::string time = element(first, "label", isTimeText).name;
    ASSERT_FALSE(time.empty());
    // The zone's time, not the machine's: within a few seconds of this test's clock.
    const int late = (secondOfDay(after) - shownSecond(time) + 86400) % 86400;
    EXPECT_LE(late, 5) << "shown " << time << ", the zone's time is " << secondOfDay(after);

    std::this_thread::sleep_for(1s);
    const std::string later = element(mainWindowShows(), "label", isTimeText).name;
    EXPECT_NE(later, time) << "the clock stood still for a second";
    closeAndExpectCleanExit();
}

// The program under a Korean and under a comma-decimal locale: the numeric setting shows and
// takes a point, and the file holds exactly the bytes it holds under the C locale (numbers with
// a point, Korean text in CP949).
struct LocaleCase {
    const char *testName;
    const char *locale;
};

class ZebvornixUnderLocale : public ZebvornixE2E, public testing::WithParamInterface<LocaleCase> {};

TEST_P(ZebvornixUnderLocale, NumericSettingAndSavedBytesAreTheSame) {
    const char *locale = GetParam().locale;
    ASSERT_TRUE(localeInstalled(locale)) << missingLocale(locale);
    readTheScreen();
    program_->setEnvironment("LANG", locale);
    program_->setEnvironment("LC_ALL", locale);
    const std::string korean = "\xc7\xd1\xb1\xdb \xbc\xb3\xc1\xa4";  // "한글 설정" in CP949
    writeFile("ZEBVORNIX.ini",
              "[General]\r\nnumSettingTime = 2.5\r\nstrSTRING = \"" + korean + "\"\r\n\r\n");

    const std::string window = start();
    std::vector<ShownElement> shown = mainWindowShows();
    EXPECT_EQ(element(shown, "spin button").text, "2.50") << "as read from the file";
    EXPECT_EQ(element(shown, "text").text, "한글 설정");
    clickPanel(window, 100, 389);  // the numeric setting
    session_.key(window, "ctrl+a");
    session_.type(window, "12.5");
    session_.key(window, "Return");
    std::string numeric;
    EXPECT_TRUE(waitFor(
        [&] {
            const auto spin = findShown(mainWindowShows(), kMainWindow, "spin button");
            numeric = spin ? spin->text : "";
            return numeric == "12.50";
        },
        5s))
        << "the numeric setting shows " << numeric << " after 12.5 was typed";
    closeAndExpectCleanExit();
    const std::string saved = userFile();
    EXPECT_NE(saved.find("[General]\r\nbsPower = 0\r\nnumSettingTime = 12.5\r\nstrSTRING = \"" +
                         korean + "\"\r\n\r\n"),
              std::string::npos)
        << saved;
}

INSTANTIATE_TEST_SUITE_P(Locales, ZebvornixUnderLocale,
                         testing::Values(LocaleCase{"Korean", "ko_KR.UTF-8"},
                                         LocaleCase{"CommaDecimal", "de_DE.UTF-8"}),
                         [](const testing::TestParamInfo<LocaleCase> &info) {
                             return std::string(info.param.testName);
                         });

// CP949 bytes of the texts the field keeps (this file is compiled as UTF-8).
constexpr char kHan[] = "\xC7\xD1";       // 한
constexpr char kHanjaHan[] = "\xF9\xDB";  // 韓
constexpr char kKeptMix[] =
    "ab\xF9\xD3\x8C\x63"
    "c";  // ab漢똠c

// The text field takes only what CP949 holds, from the keyboard (xdotool types any character)
// and from another program's clipboard: the emoji, the Hanja outside KS X 1001 and the accented
// letter are refused with a tooltip, the rest is kept, shown, and saved byte for byte.
TEST_F(ZebvornixE2E, TextFieldSavesWhatCp949HoldsOfTypedAndPastedText) {
    readTheScreen();
    const std::string window = start();
    clickPanel(window, 260, 303);  // the text field
    session_.type(window, "ab😀丂漢똠éc");
    EXPECT_TRUE(waitFor([&] { return tooltipShown(); }, 5s))
        << "no word about the refused characters";

    const fs::path clip = root_ / "clipboard.txt";
    std::ofstream(clip, std::ios::binary) << " ab😀丂漢똠éc";
    BackgroundProcess owner;
    ASSERT_TRUE(owner.start({"xclip", "-quiet", "-selection", "clipboard", "-i", clip.string()},
                            session_.environment(), root_ / "xclip.log"));
    ASSERT_TRUE(waitFor(
        [&] {
            return session_.run({"xclip", "-selection", "clipboard", "-o"}).out == " ab😀丂漢똠éc";
        },
        5s));
    session_.key(window, "ctrl+v");
    session_.key(window, "Return");
    std::string shown;
    EXPECT_TRUE(waitFor(
        [&] { return (shown = element(mainWindowShows(), "text").text) == "ab漢똠c ab漢똠c"; },
        10s))
        << "the field shows \"" << shown << "\"";
    closeAndExpectCleanExit();
    EXPECT_EQ(iniValue(userFile(), "General", "strSTRING"), std::string(kKeptMix) + " " + kKeptMix)
        << userFile();
}

// The real Korean input method: a Hangul syllable and a Hanja of KS X 1001 committed into the
// field are kept; the first Hanja candidate of 곳 (廤, outside KS X 1001) is refused when chosen.
// (The input method has a session bus of its own, so the screen reader does not read along.)
TEST_F(ZebvornixE2E, TextFieldSavesHangulAndHanjaFromTheInputMethodAndRefusesWhatCp949Lacks) {
    KoreanInputMethod ime(session_.environment());
    ASSERT_TRUE(ime.ok()) << "fcitx5 did not come up; logs in " << ime.logDirectory();
    for (const auto &[name, value] : ime.programEnvironment())
        program_->setEnvironment(name, value);
    const std::string window = start();
    clickPanel(window, 260, 303);  // the text field
    ASSERT_TRUE(ime.switchOn()) << "Hangul did not come on";
    session_.type(window, "gks");  // 한
    session_.key(window, "space");
    session_.type(window, "gks");
    session_.key(window, "F9");  // its Hanja: 韓 first
    session_.key(window, "1");
    EXPECT_FALSE(tooltipShown());
    session_.type(window, "rht");  // 곳
    session_.key(window, "F9");
    session_.key(window, "1");  // 廤
    EXPECT_TRUE(waitFor([&] { return tooltipShown(); }, 5s)) << "no word about the refused Hanja";
    session_.key(window, "Return");
    closeAndExpectCleanExit();
    EXPECT_EQ(iniValue(userFile(), "General", "strSTRING"), std::string(kHan) + " " + kHanjaHan)
        << userFile();
}

TEST_F(ZebvornixE2E, CloseBoxAsksAndNoKeepsTheProgramRunning) {
    const std::string window = start();
    session_.closeBox(window);
    const auto box = program_->question(10s);
    ASSERT_TRUE(box.has_value()) << "no exit question";
    session_.key(*box, "Escape");  // "no"
    EXPECT_TRUE(waitFor([&] { return !program_->question(0ms).has_value(); }, 5s));
    EXPECT_FALSE(program_->waitExit(1500ms).has_value()) << "the program ended on \"no\"";
    EXPECT_FALSE(session_.windows(program_->pid(), "^ZEBVORNIX v").empty());
    closeAndExpectCleanExit();
}

TEST_F(ZebvornixE2E, ConfirmationTurnedOffInTheOptionDialogLetsTheCloseBoxQuitAtOnce) {
    const std::string window = start();
    const int menuBar = menuBarHeight(window);
    session_.click(window, 20, menuBar / 2);  // "파일"
    session_.key(window, "Right");            // over to "옵션"
    session_.key(window, "Return");           // "설정하기..."
    std::string dialog;
    ASSERT_TRUE(waitFor(
        [&] {
            const auto found = session_.windows(program_->pid(), "^Option$");
            if (!found.empty()) dialog = found.front();
            return !found.empty();
        },
        10s))
        << "the option dialog did not open";
    session_.click(dialog, 50, 67);    // "프로그램 종료시에 물어보기"
    session_.click(dialog, 332, 205);  // "적 용"
    session_.click(dialog, 222, 205);  // "확 인"
    EXPECT_TRUE(waitFor([&] { return session_.windows(program_->pid(), "^Option$").empty(); }, 5s));
    EXPECT_EQ(iniValue(userFile(), "Option", "chkConfirmExit"), "0") << userFile();

    session_.closeBox(window);
    const auto status = program_->waitExit(10s);
    ASSERT_TRUE(status.has_value()) << "the close box did not end the program";
    EXPECT_EQ(status->code, 0);
}

// A damaged user file costs only what is damaged: the program starts, shows the values the file
// still holds and, for the rest, those of the defaults file; at exit it writes a clean file of
// those values. A user file that gives no setting at all, or is no file (a directory, a FIFO),
// is kept under another name before that save, and a box says so. A link to a device is never
// written through: it stays as it is, and the save that it stops is told to the user, once; the
// program still ends normally.
TEST_F(ZebvornixE2E, DamagedSettingsFilesCostOnlyTheDamagedValues) {
    writeFile("ZEBVORNIX_default.ini",
              "[Environment]\r\nposPANEL.top = 240\r\nposPANEL.left = 310\r\n\r\n"
              "[General]\r\nbsPower = 1\r\nnumSettingTime = 3.5\r\n"
              "strSTRING = \"from defaults\"\r\n\r\n");
    readTheScreen();
    const struct {
        const char *name;
        void (*damage)(const fs::path &userFile);
        const char *textShown;  // in the text field
        const char *textSaved;  // strSTRING's line in the file written at exit, or nullptr
        bool kept;              // kept as ZEBVORNIX.ini.damaged-..., with a box that says so
    } cases[] = {
        {"garbage",
         [](const fs::path &f) {
             std::string junk = "\xff\xfe\x01junk\r\nstrSTRING = \"before any section\"\r\n";
             junk += "[General\r\n= =\r\n[General]\r\nstrSTRING = \"unterminated\r\n";
             junk += std::string("bsPower = \x01\x02\xff\xfe\x81", 15);
             junk += "\r\n[Environment]\r\nposPANEL.top = 99999999999999999999\r\n";
             junk += "[Option]\r\nchkConfirmExit = \"yes\"\r\n" + std::string(5000, 'z');
             std::ofstream(f, std::ios::binary) << junk;
         },
         // One quote is no quoted value: the text is kept whole, the quote with it.
         "\"unterminated", "strSTRING = \"\\\"unterminated\"", false},
        {"garbage without a single setting",
         [](const fs::path &f) {
             std::string junk = "\xff\xfe\x01junk\r\n[General\r\nstrSTRING = \"no section\"\r\n";
             junk += "[Environment]\r\nposPANEL.top = 99999999999999999999\r\n";
             junk += "[Option]\r\nchkConfirmExit = \"yes\"\r\n" + std::string(5000, 'z');
             std::ofstream(f, std::ios::binary) << junk;
         },
         "from defaults", "strSTRING = \"from defaults\"", true},
        {"directory in its place", [](const fs::path &f) { fs::create_directory(f); },
         "from defaults", "strSTRING = \"from defaults\"", true},
        // Reading either would wait for ever: no window would ever show.
        {"FIFO in its place", [](const fs::path &f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
         "from defaults", "strSTRING = \"from defaults\"", true},
        {"link to /dev/zero in its place",
         [](const fs::path &f) { fs::create_symlink("/dev/zero", f); }, "from defaults", nullptr,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(program_->file("ZEBVORNIX.ini"));
        for (const fs::path &kept : program_->keptDamagedFiles()) fs::remove_all(kept);
        c.damage(program_->file("ZEBVORNIX.ini"));
        const std::string window = start();
        ASSERT_FALSE(window.empty());
        const auto where = session_.geometry(window);
        ASSERT_TRUE(where.has_value());
        EXPECT_EQ(where->top, 240);  // the damaged top is not a number: the defaults file's
        EXPECT_EQ(where->left, 310);
        const std::vector<ShownElement> shown = mainWindowShows();
        EXPECT_EQ(element(shown, "text").text, c.textShown);
        EXPECT_TRUE(element(shown, "check box").checked) << "the switch should be on";
        EXPECT_EQ(element(shown, "spin button").text, "3.50");
        // chkConfirmExit holds no number: it stays 1 and the close box asks.
        session_.closeBox(window);
        const auto box = program_->question(10s);
        EXPECT_TRUE(box.has_value()) << "no exit question";
        if (box) session_.key(*box, "Return");
        if (c.kept) {
            const auto told = program_->window("^설정 파일$", 10s);
            EXPECT_TRUE(told.has_value()) << "no box about the kept file\n" << program_->log();
            if (told) session_.key(*told, "Return");
        }
        if (c.textSaved == nullptr) {
            const auto error = program_->errorBox(10s);
            EXPECT_TRUE(error.has_value()) << "the failed save was not reported";
            if (error) session_.key(*error, "Return");
        }
        const auto status = program_->waitExit(20s);
        ASSERT_TRUE(status.has_value()) << "the program did not end";
        EXPECT_EQ(status->code, 0) << program_->log();

        EXPECT_EQ(program_->keptDamagedFiles().size(), c.kept ? 1u : 0u);
        if (c.textSaved == nullptr) {
            EXPECT_TRUE(fs::is_symlink(program_->file("ZEBVORNIX.ini")));
            EXPECT_EQ(fs::read_symlink(program_->file("ZEBVORNIX.ini")), "/dev/zero");
        } else {
            const std::string saved = userFile();
            EXPECT_NE(saved.find("[General]\r\nbsPower = 1\r\nnumSettingTime = 3.5\r\n" +
                                 std::string(c.textSaved) + "\r\n\r\n"),
                      std::string::npos)
                << saved;
            EXPECT_EQ(iniValue(saved, "Option", "chkConfirmExit"), "1") << saved;
            EXPECT_EQ(iniValue(saved, "Environment", "posPANEL.top"), "240") << saved;
            EXPECT_EQ(saved.find("junk"), std::string::npos) << saved;
        }
        for (const auto &entry : fs::directory_iterator(programDir())) {
            EXPECT_EQ(entry.path().filename().string().find(".TMP"), std::string::npos)
                << "temporary file left behind: " << entry.path();
        }
    }
}

// One read error at start (a passing fault of the disk) costs the run its settings, but never
// the file: what the program holds is not what the file holds, so before the first save would
// replace it the file is kept under another name, and a box says so.
TEST_F(ZebvornixE2E, AUserFileThatCouldNotBeReadAtStartIsKeptBeforeItIsReplaced) {
    const std::string mine = "[General]\r\nbsPower = 1\r\nstrSTRING = \"mine\"\r\n";
    writeFile("ZEBVORNIX.ini", mine);
    program_->setEnvironment("LD_PRELOAD", ZEB_READ_ERROR_SHIM);
    program_->setEnvironment("ZEB_TEST_READ_ERROR_FILE", "ZEBVORNIX.ini");
    // An instrumented program wants its sanitizer's runtime first; the shim comes before it.
    const char *asan = std::getenv("ASAN_OPTIONS");
    program_->setEnvironment("ASAN_OPTIONS",
                             std::string(asan ? asan : "") + ":verify_asan_link_order=0");
    const std::string window = start();
    ASSERT_FALSE(window.empty());
    session_.closeBox(window);
    const auto question = program_->question(10s);
    ASSERT_TRUE(question.has_value()) << "no exit question";
    session_.key(*question, "Return");
    const auto told = program_->window("^설정 파일$", 10s);
    EXPECT_TRUE(told.has_value()) << "no box about the kept file\n" << program_->log();
    if (told) session_.key(*told, "Return");
    const auto status = program_->waitExit(20s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(status->code, 0) << program_->log();

    const std::vector<fs::path> kept = program_->keptDamagedFiles();
    ASSERT_EQ(kept.size(), 1u) << "the user's file was replaced without a copy:\n" << userFile();
    std::ifstream in(kept[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), mine);
    EXPECT_TRUE(iniValue(userFile(), "Option", "chkConfirmExit").has_value()) << userFile();
}

// Two programs over one settings file would overwrite each other's settings: a second start for
// the same file shows the running program's window (here minimised) and ends with status 0. A
// copy in another folder keeps its own settings, and runs beside it.
TEST_F(ZebvornixE2E, ASecondStartForTheSameSettingsShowsTheRunningOneAndEnds) {
    const std::string window = start();
    ASSERT_FALSE(window.empty());
    const auto shown = [&] { return !session_.windows(program_->pid(), kMainTitle).empty(); };
    session_.run({"xdotool", "windowminimize", "--sync", window});
    ASSERT_TRUE(waitFor([&] { return !shown(); }, 10s)) << "the window could not be minimised";

    ProcessOptions options;
    options.env = session_.environment();
    options.timeout = 30s;
    const ProcessResult second = runProcess({program_->file("ZEBVORNIX").string()}, options);
    EXPECT_EQ(second.exitStatus, 0) << "signal " << second.signal << "\n" << second.err;
    EXPECT_TRUE(waitFor(shown, 10s)) << "the running program's window was not shown";
    EXPECT_TRUE(program_->running());

    const fs::path otherFolder = root_ / "other";
    fs::create_directory(otherFolder);
    ProgramUnderTest other(session_, otherFolder);
    EXPECT_TRUE(other.start().has_value()) << "a copy in another folder did not start";
    EXPECT_TRUE(program_->running());
    const auto otherStatus = other.closeAndConfirm();
    ASSERT_TRUE(otherStatus.has_value());
    EXPECT_EQ(otherStatus->code, 0);
    closeAndExpectCleanExit();
}

TEST_F(ZebvornixE2E, ReadOnlyProgramDirectoryNeverStopsTheProgram) {
    fs::permissions(root_.path(), fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
    fs::permissions(programDir(), fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    const RunAs user = ::geteuid() == 0 ? RunAs::Nobody : RunAs::Self;
    ASSERT_FALSE(start(user).empty());
    closeAndExpectCleanExit();
    EXPECT_FALSE(fs::exists(program_->file("ZEBVORNIX.ini")));
    int entries = 0;
    for ([[maybe_unused]] const auto &e : fs::directory_iterator(programDir())) ++entries;
    EXPECT_EQ(entries, 1) << "only the program itself; no temporary file left behind";
}

// Without a display no panel can be loaded: the program ends at once with status -1, says why
// on standard error and writes no settings.
TEST(ZebvornixHeadless, EndsWithStatusMinusOneAndWritesNothing) {
    TempDir dir;
    fs::copy_file(ZEBVORNIX_BINARY, dir / "ZEBVORNIX");
    ProcessOptions options;
    options.env = {{"DISPLAY", std::nullopt},
                   {"WAYLAND_DISPLAY", std::nullopt},
                   {"QT_QPA_PLATFORM", std::nullopt}};
    options.timeout = std::chrono::seconds(30);
    const ProcessResult r = runProcess({(dir / "ZEBVORNIX").string()}, options);
    EXPECT_EQ(r.exitStatus, 255) << "signal " << r.signal << "\n" << r.err;
    EXPECT_NE(r.err.find("DISPLAY도 WAYLAND_DISPLAY도 정해져 있지 않습니다"), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir / "ZEBVORNIX.ini"));
}

}  // namespace
}  // namespace zeb_test
