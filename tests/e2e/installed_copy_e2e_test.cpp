// SPDX-License-Identifier: MIT
// The real ZEBVORNIX as an installed program meets it: a copy whose folder it cannot write, or
// that lies in an install layout, keeps the user's settings in the XDG configuration folder and
// reads an administrator's defaults from the system folders; a save that cannot be done is told
// to the user, and the program still ends normally. And its command line, which needs no
// display at all.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "desktop_session.h"
#include "environment.h"
#include "ini_text.h"
#include "process.h"
#include "program_under_test.h"
#include "xvfb.h"

namespace zeb_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kOpenFolder = fs::perms::owner_all | kReadOnlyFolder;

std::string readText(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file under `folder`, as paths relative to it.
std::vector<std::string> filesUnder(const fs::path &folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_directory()) names.push_back(fs::relative(it->path(), folder).string());
    return names;
}

class InstalledCopy : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session_.ok()) << "no X session; logs in " << session_.logDirectory();
        // The unprivileged user must reach everything below the test's folder.
        fs::permissions(root_.path(), kOpenFolder);
        fs::create_directory(programDir());
        fs::create_directory(root_ / "no-system-defaults");
        program_ = std::make_unique<ProgramUnderTest>(session_, programDir());
        // Nothing of the machine's own configuration may leak into the test.
        program_->setEnvironment("XDG_CONFIG_HOME", std::nullopt);
        program_->setEnvironment("XDG_CONFIG_DIRS", (root_ / "no-system-defaults").string());
    }

    fs::path programDir() const { return root_ / "program"; }
    fs::path home() const { return root_ / "home"; }  // ProgramUnderTest's HOME
    fs::path userFolder() const { return home() / ".config" / "zebvornix"; }

    // The program's folder becomes read-only, as /usr/bin is for a user. Root ignores modes, so
    // root runs the program as nobody.
    RunAs readOnlyProgram() {
        fs::permissions(programDir(), kReadOnlyFolder);
        return ::geteuid() == 0 ? RunAs::Nobody : RunAs::Self;
    }
    std::string start(RunAs user) {
        const auto window = program_->start(user);
        EXPECT_TRUE(window.has_value()) << "no main window; program said:\n" << program_->log();
        return window.value_or("");
    }
    void expectCleanExit() {
        const auto status = program_->closeAndConfirm();
        ASSERT_TRUE(status.has_value()) << "the program did not end";
        EXPECT_EQ(status->code, 0) << "signal " << status->signal << "\n" << program_->log();
    }
    void expectOnlyTheProgramBesideItself() {
        EXPECT_EQ(filesUnder(programDir()), std::vector<std::string>{"ZEBVORNIX"});
    }

    XSession session_;
    TempDir root_;
    std::unique_ptr<ProgramUnderTest> program_;
};

// The settings go to the user's configuration folder, which is made (private to the user) when
// it is missing, and the next start finds them there.
TEST_F(InstalledCopy, ReadOnlyCopyKeepsTheSettingsInTheUsersConfigFolder) {
    const struct {
        const char *name;
        std::optional<std::string> xdgConfigHome;
        fs::path folder;   // where ZEBVORNIX.ini must be
        fs::path created;  // the first folder the program had to make
    } cases[] = {
        {"XDG_CONFIG_HOME unset", std::nullopt, userFolder(), home() / ".config"},
        {"XDG_CONFIG_HOME missing", (root_ / "config" / "deeper").string(),
         root_ / "config" / "deeper" / "zebvornix", root_ / "config"},
    };
    const RunAs user = readOnlyProgram();
    if (user == RunAs::Nobody) {
        // A missing XDG_CONFIG_HOME is made below the test's folder: nobody must own it.
        ASSERT_EQ(::chown(root_.path().c_str(), 65534, 65534), 0);
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home());
        program_->setEnvironment("XDG_CONFIG_HOME", c.xdgConfigHome);

        std::string window = start(user);
        session_.moveTo(window, 420, 260);
        ASSERT_TRUE(waitFor([&] { return session_.geometry(window)->left != 5; }, 5s));
        const WindowGeometry placed = *session_.geometry(window);
        expectCleanExit();

        const std::string saved = readText(c.folder / "ZEBVORNIX.ini");
        EXPECT_EQ(iniValue(saved, "Environment", "posPANEL.left"), std::to_string(placed.left))
            << saved;
        fs::path made = c.created.parent_path();
        for (const fs::path &part : c.folder.lexically_relative(made)) {
            made /= part;
            struct stat status {};
            ASSERT_EQ(::stat(made.c_str(), &status), 0) << made;
            EXPECT_EQ(status.st_mode & 0777, 0700u) << made;
        }
        expectOnlyTheProgramBesideItself();

        window = start(user);
        const auto reopened = session_.geometry(window);
        ASSERT_TRUE(reopened.has_value());
        EXPECT_EQ(reopened->left, placed.left);
        EXPECT_EQ(reopened->top, placed.top);
        expectCleanExit();
    }
}

// An installed copy (its package data folder where the install layout puts it) writes nowhere
// beside itself even when it could, and reads the first defaults file of the system folders:
// $XDG_CONFIG_DIRS in order, then the package's data folder.
TEST_F(InstalledCopy, SystemDefaultsFileIsHonoured) {
    const std::string defaults =
        "[Environment]\r\nposPANEL.top = 240\r\nposPANEL.left = 310\r\n\r\n"
        "[Option]\r\nchkConfirmExit = 0\r\n\r\n";
    const std::string otherDefaults =
        "[Environment]\r\nposPANEL.top = 100\r\nposPANEL.left = 100\r\n\r\n";
    const fs::path dataDir = root_ / "share" / "zebvornix";
    const struct {
        const char *name;
        fs::path winner, loser;  // the folders that hold a defaults file
    } cases[] = {
        {"second XDG_CONFIG_DIRS entry before the data folder", root_ / "sys-b" / "zebvornix",
         dataDir},
        {"data folder alone", dataDir, fs::path()},
    };
    program_->setEnvironment("XDG_CONFIG_DIRS",
                             (root_ / "sys-a").string() + ":" + (root_ / "sys-b").string());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home());
        fs::remove_all(root_ / "sys-b");
        fs::remove_all(root_ / "share");
        fs::create_directories(root_ / "sys-a" / "zebvornix");  // holds no defaults file
        fs::create_directories(dataDir);
        fs::create_directories(c.winner);
        std::ofstream(c.winner / "ZEBVORNIX_default.ini", std::ios::binary) << defaults;
        if (!c.loser.empty())
            std::ofstream(c.loser / "ZEBVORNIX_default.ini", std::ios::binary) << otherDefaults;

        const std::string window = start(RunAs::Self);
        const auto where = session_.geometry(window);
        ASSERT_TRUE(where.has_value());
        EXPECT_EQ(where->left, 310);
        EXPECT_EQ(where->top, 240);
        // The defaults switched the exit question off: the close box ends the program at once.
        session_.closeBox(window);
        const auto status = program_->waitExit(10s);
        ASSERT_TRUE(status.has_value()) << "the close box did not end the program";
        EXPECT_EQ(status->code, 0) << program_->log();

        EXPECT_EQ(iniValue(readText(userFolder() / "ZEBVORNIX.ini"), "Option", "chkConfirmExit"),
                  "0");
        expectOnlyTheProgramBesideItself();
    }
}

// The Folder menu of an installed copy opens the folder of the user's settings, made at start-up
// so that there is something to open (a stand-in xdg-open on PATH records what it was given).
TEST_F(InstalledCopy, FolderMenuOpensTheUsersSettingsFolder) {
    fs::create_directories(root_ / "share" / "zebvornix");
    const fs::path bin = root_ / "bin";
    fs::create_directory(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    program_->setEnvironment("PATH", bin.string() + ":" + std::getenv("PATH"));

    const std::string window = start(RunAs::Self);
    constexpr int kPanelHeight = 459;  // the main panel's client height, without its menu bar
    const int menuBar = session_.geometry(window).value_or(WindowGeometry{}).height - kPanelHeight;
    session_.click(window, 95, menuBar / 2);  // the Folder menu
    session_.key(window, "Down");
    session_.key(window, "Return");
    const fs::path record = bin / "xdg-open.args";
    ASSERT_TRUE(waitFor([&] { return fs::exists(record) && fs::file_size(record) > 0; }, 10s))
        << "xdg-open was not started";
    EXPECT_EQ(readText(record), userFolder().string() + "\n");
    EXPECT_TRUE(fs::is_directory(userFolder()));
    expectCleanExit();
}

// When the settings cannot be written anywhere, the user is told once, at exit, and the program
// still ends with status 0; nothing half-written is left behind.
TEST_F(InstalledCopy, SettingsThatCannotBeSavedAreReportedAndTheProgramEndsNormally) {
    const fs::path locked = root_ / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, kReadOnlyFolder);
    const struct {
        const char *name;
        std::optional<std::string> xdgConfigHome, home;
    } cases[] = {
        {"XDG_CONFIG_HOME in a folder the user cannot write", locked.string(), home().string()},
        {"HOME unset", std::nullopt, std::nullopt},
    };
    const RunAs user = readOnlyProgram();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        program_->setEnvironment("XDG_CONFIG_HOME", c.xdgConfigHome);
        program_->setEnvironment("HOME", c.home);
        const std::string window = start(user);
        ASSERT_FALSE(window.empty());

        session_.closeBox(window);
        const auto question = program_->question(10s);
        ASSERT_TRUE(question.has_value()) << "no exit question";
        session_.key(*question, "Return");
        const auto box = program_->errorBox(10s);
        ASSERT_TRUE(box.has_value()) << "the lost settings were not reported\n" << program_->log();
        session_.key(*box, "Return");
        const auto status = program_->waitExit(20s);
        ASSERT_TRUE(status.has_value()) << "the program did not end after the message";
        EXPECT_EQ(status->code, 0) << program_->log();
        EXPECT_FALSE(program_->errorBox(0ms).has_value()) << "told more than once";

        EXPECT_TRUE(filesUnder(locked).empty());
        EXPECT_FALSE(fs::exists(home() / ".config"));
        expectOnlyTheProgramBesideItself();
    }
}

// --help, --version and wrong options need no display and write no settings.
TEST(ZebvornixCommandLine, AnswersWithoutADisplay) {
    TempDir dir;
    fs::copy_file(ZEBVORNIX_BINARY, dir / "ZEBVORNIX");
    const std::string program = (dir / "ZEBVORNIX").string();
    char version[32];
    std::snprintf(version, sizeof version, "ZEBVORNIX v%d.%d.%03d\n", ZEBVORNIX_VERSION_MAJOR,
                  ZEBVORNIX_VERSION_MINOR, ZEBVORNIX_VERSION_PATCH);
    const struct {
        std::vector<std::string> args;
        int status;
        const char *out;        // what standard output holds, or nullptr for "empty"
        bool whole;             // out is all of it, not a part
        const char *errorPart;  // part of standard error, or nullptr for "empty"
    } cases[] = {
        {{"--help"}, 0, "사용법: ZEBVORNIX", false, nullptr},
        {{"-h"}, 0, "--version", false, nullptr},
        {{"--version"}, 0, version, true, nullptr},
        {{"-platform", "offscreen", "--version"}, 0, version, true, nullptr},
        {{"--bogus"}, 2, nullptr, false, "'--bogus'"},
        {{"--bogus", "--help"}, 2, nullptr, false, "사용법: ZEBVORNIX"},
        {{"-platform"}, 2, nullptr, false, "'-platform'"},
    };
    ProcessOptions options;
    options.env = {{"DISPLAY", std::nullopt},
                   {"WAYLAND_DISPLAY", std::nullopt},
                   {"QT_QPA_PLATFORM", std::nullopt}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const ProcessResult r = runProcess(argv, options);
        EXPECT_EQ(r.exitStatus, c.status) << r.err;
        if (c.out == nullptr) {
            EXPECT_EQ(r.out, "");
        } else if (c.whole) {
            EXPECT_EQ(r.out, c.out);
        } else {
            EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        }
        if (c.errorPart == nullptr) {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
        }
    }
    EXPECT_EQ(filesUnder(dir.path()), std::vector<std::string>{"ZEBVORNIX"});

    // Output that cannot be written is no success.
    const ProcessResult full =
        runProcess({"/bin/sh", "-c", "exec \"$0\" --version > /dev/full", program}, options);
    EXPECT_EQ(full.exitStatus, 1) << full.err;
    EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;
}

// A display or Qt platform that is named but cannot be used, in the environment or on the
// command line (which wins over a display that works): the program ends with its status -1,
// writes nothing, and says which display or platform it could not use.
TEST(ZebvornixHeadless, NamesTheDisplayOrPlatformItCouldNotUse) {
    Xvfb reachable;
    ASSERT_TRUE(reachable.started());
    const std::string &there = reachable.display();
    const std::optional<std::string> none;
    const struct {
        const char *name;
        std::optional<std::string> display, platform;
        std::vector<std::string> args;
        const char *said;
    } cases[] = {
        // :987: no server of the tests uses this number.
        {"DISPLAY", ":987", none, {}, "디스플레이 :987에 연결하지 못해"},
        {"-display", there, none, {"-display", ":987"}, "디스플레이 :987에 연결하지 못해"},
        {"--display, X11 named", there, "xcb", {"--display", ":987"}, "디스플레이 :987에"},
        {"-platform", there, none, {"-platform", "bogus"}, "Qt 플랫폼 'bogus'"},
        {"QT_QPA_PLATFORM", there, "bogus;nothing", {}, "Qt 플랫폼 'bogus;nothing'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::copy_file(ZEBVORNIX_BINARY, dir / "ZEBVORNIX");
        ProcessOptions options;
        options.env = {{"DISPLAY", c.display},
                       {"WAYLAND_DISPLAY", std::nullopt},
                       {"QT_QPA_PLATFORM", c.platform}};
        options.timeout = std::chrono::seconds(30);
        std::vector<std::string> argv{(dir / "ZEBVORNIX").string()};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const ProcessResult r = runProcess(argv, options);
        EXPECT_EQ(r.signal, 0) << r.err;
        EXPECT_EQ(r.exitStatus, 255) << "signal " << r.signal << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(filesUnder(dir.path()), std::vector<std::string>{"ZEBVORNIX"});
    }
}

}  // namespace
}  // namespace zeb_test
