// The real ZEBVORNIX under Xvfb with openbox, driven from outside as a user drives it: started,
// moved, typed into, clicked and closed, and judged by its windows and the settings file it
// leaves beside itself.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../app/ini_text.h"
#include "environment.h"
#include "process.h"
#include "program_test.h"
#include "program_under_test.h"
#include "desktop_session.h"

namespace zeb_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using ZebvornixE2E = ProgramTest;

TEST_F(ZebvornixE2E, FirstRunWritesEveryKeyAtExit) {
    start();
    closeAndExpectCleanExit();
    const std::string saved = userFile();
    const struct {
        const char *section, *key, *value;
    } keys[] = {
        {"Environment", "posPANEL.top", nullptr},
        {"Environment", "posPANEL.left", nullptr},
        {"Option", "chkOpt1", "0"},
        {"Option", "numOptTime", "0"},
        {"Option", "chkConfirmExit", "1"},
        {"General", "strSTRING", ""},
        {"General", "bsPower", "0"},
        {"General", "numSettingTime", "0"},
    };
    for (const auto &k : keys) {
        const auto value = iniValue(saved, k.section, k.key);
        ASSERT_TRUE(value.has_value()) << k.key << " missing from\n" << saved;
        if (k.value) {
            EXPECT_EQ(*value, k.value) << k.key;
        }
    }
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
    EXPECT_TRUE(
        waitFor([&] { return session_.windows(program_->pid(), "^Option$").empty(); }, 5s));
    EXPECT_EQ(iniValue(userFile(), "Option", "chkConfirmExit"), "0") << userFile();

    session_.closeBox(window);
    const auto status = program_->waitExit(10s);
    ASSERT_TRUE(status.has_value()) << "the close box did not end the program";
    EXPECT_EQ(status->code, 0);
}

TEST_F(ZebvornixE2E, DamagedSettingsFilesNeverStopTheProgram) {
    const struct {
        const char *name;
        void (*damage)(const fs::path &userFile);
    } cases[] = {
        {"garbage",
         [](const fs::path &f) {
             std::string junk = "[General\r\nstrSTRING = \"unterminated\r\n= =\r\n[]\r\n";
             junk += std::string("bsPower = \x01\x02\xff\xfe\x81", 10);
             junk += "\r\nnumSettingTime = 1e999999\r\nposPANEL.top = 99999999999999999999\r\n";
             junk += "[Option]\r\nchkConfirmExit = \"yes\"\r\n" + std::string(5000, 'z');
             std::ofstream(f, std::ios::binary) << junk;
         }},
        {"directory in its place", [](const fs::path &f) { fs::create_directory(f); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(program_->file("ZEBVORNIX.ini"));
        c.damage(program_->file("ZEBVORNIX.ini"));
        ASSERT_FALSE(start().empty());
        closeAndExpectCleanExit();
    }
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

// Without a display no panel can be loaded: the program ends at once with status -1 and
// writes no settings.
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
    EXPECT_FALSE(fs::exists(dir / "ZEBVORNIX.ini"));
}

}  // namespace
}  // namespace zeb_test
