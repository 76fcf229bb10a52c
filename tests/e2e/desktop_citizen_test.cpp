// SPDX-License-Identifier: MIT
// The real ZEBVORNIX as one program among others on a Linux desktop: ended by the session's
// signals, its dialogs tied to its window, worked from the keyboard, read by a screen reader
// over AT-SPI, opening where it can be reached when a monitor has gone, and running natively on
// a Wayland compositor.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "desktop_session.h"
#include "environment.h"
#include "ini_text.h"
#include "program_test.h"
#include "screen_reader.h"
#include "wayland_session.h"

namespace zeb_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kDefaultTop = 30, kDefaultLeft = 172;  // where the panel file puts the main panel

class DesktopCitizen : public ProgramTest {
protected:
    using ProgramTest::ProgramTest;

    void writeUserFile(const std::string &text) const { writeFile("ZEBVORNIX.ini", text); }
    // For a program whose exit question is off: the close box ends it.
    void closeWithoutQuestion(const std::string &main) {
        session_.closeBox(main);
        ASSERT_TRUE(program_->waitExit(20s).has_value()) << "the close box did not end it";
    }
    // The main window is at its default place, and the file still holds `savedLeft`.
    void expectAtTheDefaultPlace(const std::string &main, int savedLeft) {
        const auto place = session_.geometry(main);
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->top, kDefaultTop);
        EXPECT_EQ(place->left, kDefaultLeft);
        EXPECT_EQ(iniValue(userFile(), "Environment", "posPANEL.left"), std::to_string(savedLeft));
    }
    // A visible window of the program whose title is exactly `title` (the name match of
    // xdotool is loose, so the title is checked again).
    std::optional<std::string> window(const std::string &title, std::chrono::milliseconds wait) {
        std::optional<std::string> found;
        waitFor(
            [&] {
                for (const std::string &id : session_.windows(program_->pid(), "^" + title + "$")) {
                    const ProcessResult r = session_.run({"xdotool", "getwindowname", id});
                    if (r.out == title + "\n") found = id;
                }
                return found.has_value();
            },
            wait);
        return found;
    }
    // File > ... menus: "파일" first, then Right to the menu wanted, Return on its item.
    void openMenu(const std::string &main, int menusToTheRight) {
        session_.click(main, 20, menuBarHeight(main) / 2);
        for (int i = 0; i < menusToTheRight; ++i) session_.key(main, "Right");
        session_.key(main, "Return");
    }
    std::optional<std::string> openOptionDialog(const std::string &main) {
        openMenu(main, 1);
        return window("Option", 10s);
    }
    std::optional<std::string> openAbout(const std::string &main) {
        openMenu(main, 3);
        return window("About", 10s);
    }
    bool gone(const std::string &title) { return !window(title, 0ms).has_value(); }
    // What the window manager lets the user do with the window (_NET_WM_ALLOWED_ACTIONS).
    std::string allowedActions(const std::string &id) const {
        return session_.run({"xprop", "-id", id, "_NET_WM_ALLOWED_ACTIONS"}).out;
    }
};

// What a session's end, systemd or a terminal sends: no question, the usual shutdown (the
// settings saved, the text committed before included), status 0.
TEST_F(DesktopCitizen, TerminationSignalsEndTheProgramTheOrderlyWay) {
    const struct {
        int signal;
        const char *name;
    } signals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto &s : signals) {
        SCOPED_TRACE(s.name);
        fs::remove(program_->file("ZEBVORNIX.ini"));
        const std::string main = start();
        session_.click(main, 260, 303 + menuBarHeight(main));  // the text field
        session_.type(main, s.name);
        session_.key(main, "Return");
        // A signal does not queue behind the window system's events: a dialog opened after the
        // keys shows that the program has taken them.
        const auto option = openOptionDialog(main);
        ASSERT_TRUE(option.has_value()) << "no option dialog";
        session_.key(*option, "Escape");
        ASSERT_TRUE(waitFor([&] { return gone("Option"); }, 10s));
        ASSERT_EQ(::kill(program_->pid(), s.signal), 0);
        const auto status = program_->waitExit(20s);
        ASSERT_TRUE(status.has_value()) << "the program did not end";
        EXPECT_EQ(status->code, 0) << "signal " << status->signal << "\n" << program_->log();
        EXPECT_EQ(iniValue(userFile(), "General", "strSTRING"), s.name) << userFile();
        EXPECT_TRUE(iniValue(userFile(), "Environment", "posPANEL.top").has_value());
    }
}

// A session that ends while the exit question waits for an answer does not wait for it.
TEST_F(DesktopCitizen, SigtermWhileTheExitQuestionIsUpEndsWithoutAnAnswer) {
    const std::string main = start();
    session_.closeBox(main);
    ASSERT_TRUE(program_->question(10s).has_value()) << "no exit question";
    ASSERT_EQ(::kill(program_->pid(), SIGTERM), 0);
    const auto status = program_->waitExit(20s);
    ASSERT_TRUE(status.has_value()) << "the program waited for the answer";
    EXPECT_EQ(status->code, 0) << "signal " << status->signal;
    EXPECT_TRUE(iniValue(userFile(), "Option", "chkConfirmExit").has_value()) << userFile();
}

// After a termination signal nothing waits for a user: what the shutdown would show in a box (a
// damaged user file kept aside, a save that fails) goes to standard error, the settings are
// saved where they can be, and the program ends with status 0 within seconds. A second signal
// once the shutdown runs does not cut the save short.
TEST_F(DesktopCitizen, TerminationSignalDuringAShutdownThatWouldTellTheUserEndsAtOnce) {
    const RunAs user = ::geteuid() == 0 ? RunAs::Nobody : RunAs::Self;
    const struct {
        const char *name;
        void (*prepare)(const fs::path &userFile);
        const char *told;  // the box's title, as standard error shows it
        bool kept;         // the user file is kept aside and a new one written
    } cases[] = {
        {"random bytes",
         [](const fs::path &f) {
             std::ofstream(f, std::ios::binary) << std::string("\x8f\x01\xfe\x00junk\xff", 9);
         },
         "[message] 설정 파일: ", true},
        {"FIFO", [](const fs::path &f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "[message] 설정 파일: ", true},
        {"folder", [](const fs::path &f) { fs::create_directory(f); },
         "[message] 설정 파일: ", true},
        // Root reads every file: the program runs as another user then.
        {"unreadable",
         [](const fs::path &f) {
             std::ofstream(f, std::ios::binary) << "[General]\r\nbsPower = 1\r\n";
             fs::permissions(f, fs::perms::none);
         },
         "[message] 설정 파일: ", true},
        {"read-only folder",
         [](const fs::path &f) {
             std::ofstream(f, std::ios::binary) << "[General]\r\nstrSTRING = \"kept\"\r\n";
             fs::permissions(f.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                  fs::perms::group_read | fs::perms::group_exec |
                                                  fs::perms::others_read | fs::perms::others_exec);
         },
         "[message] 에러: ", false},
    };
    // The program's user may write the folder (unless the case takes that away), and the folder
    // above may be passed.
    fs::permissions(root_.path(), fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(programDir(), fs::perms::all);
        fs::remove_all(program_->file("ZEBVORNIX.ini"));
        for (const fs::path &kept : program_->keptDamagedFiles()) fs::remove_all(kept);
        c.prepare(program_->file("ZEBVORNIX.ini"));
        // (Reading a FIFO would wait for a writer.)
        const std::string before = c.kept ? "" : userFile();
        // The log goes on from the cases before: only what this start writes counts.
        const std::size_t logged = program_->log().size();
        ASSERT_FALSE(start(user).empty());
        ASSERT_EQ(::kill(program_->pid(), SIGTERM), 0);
        // A box would wait for ever; its text on standard error shows that the shutdown runs
        // (and, for a damaged file, has kept it aside): the second signal comes then. (One that
        // came before the program took the first would end it at once, as a user who asks twice
        // wants.)
        const bool told =
            waitFor([&] { return program_->log().find(c.told, logged) != std::string::npos; }, 15s);
        ::kill(program_->pid(), SIGTERM);
        const auto status = program_->waitExit(20s);
        ASSERT_TRUE(told) << "nothing told on standard error\n" << program_->log();
        ASSERT_TRUE(status.has_value()) << "the program waited for a user\n" << program_->log();
        EXPECT_EQ(status->code, 0) << "signal " << status->signal << "\n" << program_->log();
        if (c.kept) {
            EXPECT_EQ(program_->keptDamagedFiles().size(), 1u);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(program_->file("ZEBVORNIX.ini"))));
            EXPECT_TRUE(iniValue(userFile(), "Option", "chkConfirmExit").has_value()) << userFile();
        } else {
            EXPECT_TRUE(program_->keptDamagedFiles().empty());
            EXPECT_EQ(userFile(), before);
        }
    }
}

// The option dialog, the About box and the exit question are dialogs of the main window
// (transient for it) and open over it, wherever it has been moved.
TEST_F(DesktopCitizen, DialogsBelongToTheMainWindowAndOpenOverIt) {
    const std::string main = start();
    session_.moveTo(main, 420, 300);
    ASSERT_TRUE(waitFor([&] { return session_.geometry(main)->left == 420; }, 5s));
    const WindowGeometry mainPlace = *session_.geometry(main);
    const auto expectOverMain = [&](const std::string &dialog) {
        EXPECT_EQ(session_.transientFor(dialog), main);
        const auto place = session_.geometry(dialog);
        ASSERT_TRUE(place.has_value());
        // Centred over the main window, give or take the frames.
        EXPECT_LE(
            std::abs((place->left + place->width / 2) - (mainPlace.left + mainPlace.width / 2)),
            25);
        EXPECT_LE(
            std::abs((place->top + place->height / 2) - (mainPlace.top + mainPlace.height / 2)),
            25);
    };

    const auto option = openOptionDialog(main);
    ASSERT_TRUE(option.has_value()) << "the option dialog did not open";
    expectOverMain(*option);
    session_.key(*option, "Escape");
    ASSERT_TRUE(waitFor([&] { return gone("Option"); }, 5s)) << "Escape did not close it";

    const auto about = openAbout(main);
    ASSERT_TRUE(about.has_value()) << "the About box did not open";
    expectOverMain(*about);
    session_.click(*about, 250, 80);  // on the title drawn over the picture
    EXPECT_TRUE(waitFor([&] { return gone("About"); }, 5s));

    session_.closeBox(main);
    const auto question = program_->question(10s);
    ASSERT_TRUE(question.has_value()) << "no exit question";
    expectOverMain(*question);
    session_.key(*question, "Return");
    const auto status = program_->waitExit(20s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
}

// In the option dialog Tab goes down the options and on to the buttons, Return presses the
// focused one and Escape is Cancel. The About box closes as a dialog does, from the keyboard
// (Escape, Return, Space) and by its close box, and on a click on any text drawn on its picture;
// the window manager offers no way to maximise it.
TEST_F(DesktopCitizen, OptionDialogAndAboutBoxFromTheKeyboard) {
    const std::string main = start();
    auto option = openOptionDialog(main);
    ASSERT_TRUE(option.has_value());
    session_.click(*option, 50, 97);  // "Opt1": on, and the focus is there
    session_.key(*option, "Escape");  // Cancel: nothing is saved
    ASSERT_TRUE(waitFor([&] { return gone("Option"); }, 5s));
    EXPECT_FALSE(fs::exists(program_->file("ZEBVORNIX.ini")));

    option = openOptionDialog(main);
    ASSERT_TRUE(option.has_value());
    session_.click(*option, 50, 97);  // "Opt1" on again
    session_.key(*option, "Tab");     // "옵션타임"
    session_.key(*option, "Tab");     // "확 인"
    session_.key(*option, "Return");  // OK: taken, saved, closed
    ASSERT_TRUE(waitFor([&] { return gone("Option"); }, 5s)) << "Return did not press OK";
    EXPECT_EQ(iniValue(userFile(), "Option", "chkOpt1"), "1") << userFile();

    const auto click = [this](int x, int y) {
        return [this, x, y](const std::string &about) { session_.click(about, x, y); };
    };
    const auto key = [this](const char *name) {
        return [this, name](const std::string &about) { session_.key(about, name); };
    };
    const std::vector<std::pair<std::string, std::function<void(const std::string &)>>> ways{
        {"Escape", key("Escape")},
        {"Return", key("Return")},
        {"Space", key("space")},
        {"close box", [this](const std::string &about) { session_.closeBox(about); }},
        {"click on the title", click(250, 80)},
        {"click on the second title", click(270, 118)},
        {"click on the version", click(350, 224)},
    };
    for (const auto &[how, closeIt] : ways) {
        SCOPED_TRACE(how);
        const auto about = openAbout(main);
        ASSERT_TRUE(about.has_value());
        const std::string actions = allowedActions(*about);
        EXPECT_NE(actions.find("_NET_WM_ACTION_CLOSE"), std::string::npos) << actions;
        EXPECT_EQ(actions.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << actions;
        closeIt(*about);
        EXPECT_TRUE(waitFor([&] { return gone("About"); }, 5s));
    }
    closeAndExpectCleanExit();
}

// The keys programs on other desktops answer to: Return in the option dialog presses 확 인
// when the focus is not on a button, Ctrl+Q asks the exit question as 파일 > 끝내기 does, and
// F10 opens the menu bar at 파일 > 끝내기.
TEST_F(DesktopCitizen, KeysOfOtherDesktopProgramsWork) {
    const std::string main = start();
    const auto option = openOptionDialog(main);
    ASSERT_TRUE(option.has_value());
    session_.click(*option, 50, 97);  // "Opt1": on, and the focus is there
    session_.key(*option, "Return");
    ASSERT_TRUE(waitFor([&] { return gone("Option"); }, 5s)) << "Return did not press 확 인";
    EXPECT_EQ(iniValue(userFile(), "Option", "chkOpt1"), "1") << userFile();

    session_.key(main, "ctrl+q");
    const auto question = program_->question(10s);
    ASSERT_TRUE(question.has_value()) << "Ctrl+Q asked nothing";
    session_.key(*question, "Escape");  // no: the program goes on
    ASSERT_TRUE(waitFor([&] { return !program_->question(0ms).has_value(); }, 5s));
    EXPECT_FALSE(program_->waitExit(500ms).has_value());

    session_.key(main, "F10");
    session_.key(main, "Return");
    const auto again = program_->question(10s);
    ASSERT_TRUE(again.has_value()) << "F10 and Return did not choose 끝내기";
    session_.key(*again, "Return");
    const auto status = program_->waitExit(20s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
}

// The start-up logo and message show as a desktop shows a splash: no frame (so no buttons),
// no task-bar entry, never the keyboard focus. What the user types while the message shows
// reaches the main window's text field, which has the focus.
TEST_F(DesktopCitizen, StartUpWindowsAreSplashesAndLeaveTheKeysToTheMainWindow) {
    ASSERT_TRUE(program_->launch());
    std::set<std::string> checked;
    const auto checkSplash = [&](const std::string &title, const std::string &regex) {
        for (const std::string &id : session_.windows(program_->pid(), regex)) {
            const std::string props = session_
                                          .run({"xprop", "-id", id, "_NET_WM_WINDOW_TYPE",
                                                "WM_HINTS", "_NET_FRAME_EXTENTS"})
                                          .out;
            if (props.find("_NET_FRAME_EXTENTS(CARDINAL)") == std::string::npos) continue;
            EXPECT_NE(props.find("_NET_WM_WINDOW_TYPE_SPLASH"), std::string::npos) << props;
            EXPECT_NE(props.find("input focus: False"), std::string::npos) << props;
            EXPECT_NE(props.find("= 0, 0, 0, 0"), std::string::npos) << props;
            checked.insert(title);
        }
        return checked.count(title) > 0;
    };
    EXPECT_TRUE(waitFor([&] { return checkSplash("logo", "^About$"); }, 30s)) << "no logo seen";
    const bool messageUp = waitFor(
        [&] {
            return !session_.windows(program_->pid(), "^ZEBVORNIX v1\\.0\\.001$").empty() &&
                   checkSplash("message", "^During\\.\\.\\.$");
        },
        30s);
    ASSERT_TRUE(messageUp) << "no start-up message seen over the main window";
    session_.run({"xdotool", "type", "abc"});  // to whatever has the focus
    const auto main = program_->waitForMainWindow();
    ASSERT_TRUE(main.has_value());
    session_.key(*main, "Return");  // the field takes its text
    closeAndExpectCleanExit();
    EXPECT_EQ(iniValue(userFile(), "General", "strSTRING"), "abc") << userFile();
}

// Every window keeps the size its panel file gives it (the controls sit at fixed places): the
// window manager offers neither resizing nor maximising, and a request to resize is refused.
// The main window can still be minimised; the dialogs have no minimise or maximise button.
TEST_F(DesktopCitizen, WindowsKeepTheSizeTheirPanelsHave) {
    const std::string main = start();
    const auto fixed = [this](const std::string &window) {
        const std::string actions = allowedActions(window);
        EXPECT_NE(actions.find("_NET_WM_ACTION_MOVE"), std::string::npos) << actions;
        EXPECT_EQ(actions.find("_NET_WM_ACTION_RESIZE"), std::string::npos) << actions;
        EXPECT_EQ(actions.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << actions;
        return actions;
    };
    // The frame buttons a dialog asks for (the decorations of _MOTIF_WM_HINTS).
    const auto noMinimiseOrMaximiseButton = [this](const std::string &window) {
        const ProcessResult hints = session_.run({"xprop", "-id", window, "_MOTIF_WM_HINTS"});
        const auto equals = hints.out.find("= ");
        ASSERT_NE(equals, std::string::npos) << hints.out;
        std::istringstream fields(hints.out.substr(equals + 2));
        std::string flags, functions, decorations;
        std::getline(fields, flags, ',');
        std::getline(fields, functions, ',');
        std::getline(fields, decorations, ',');
        const unsigned long decor = std::stoul(decorations, nullptr, 16);
        constexpr unsigned long kMinimise = 0x20, kMaximise = 0x40;
        EXPECT_EQ(decor & (kMinimise | kMaximise), 0u) << hints.out;
    };

    EXPECT_NE(fixed(main).find("_NET_WM_ACTION_MINIMIZE"), std::string::npos);
    const WindowGeometry before = *session_.geometry(main);
    session_.run({"xdotool", "windowsize", main, "500", "300"});
    std::this_thread::sleep_for(500ms);
    const WindowGeometry after = *session_.geometry(main);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);

    for (const std::string title : {"Option", "About"}) {
        SCOPED_TRACE(title);
        const auto dialog = title == "Option" ? openOptionDialog(main) : openAbout(main);
        ASSERT_TRUE(dialog.has_value());
        fixed(*dialog);
        noMinimiseOrMaximiseButton(*dialog);
        session_.key(*dialog, "Escape");
        ASSERT_TRUE(waitFor([&] { return gone(title); }, 5s));
    }
    closeAndExpectCleanExit();
}

// A saved place no monitor shows: the window opens at its default place, and the file keeps
// what it held until the program saves again (at exit, the place the window really had).
TEST_F(DesktopCitizen, SavedPlaceOffEveryMonitorOpensAtTheDefaultPlace) {
    const struct {
        const char *name;
        int top, left;
    } cases[] = {{"beyond the right edge", 100, 3000}, {"negative", -2000, -2500}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeUserFile("[Environment]\r\nposPANEL.top = " + std::to_string(c.top) +
                      "\r\nposPANEL.left = " + std::to_string(c.left) + "\r\n\r\n" +
                      "[Option]\r\nchkConfirmExit = 0\r\n");
        const std::string main = start();
        expectAtTheDefaultPlace(main, c.left);
        closeWithoutQuestion(main);
        EXPECT_EQ(iniValue(userFile(), "Environment", "posPANEL.left"),
                  std::to_string(kDefaultLeft));
    }
}

class TwoMonitors : public DesktopCitizen {
protected:
    TwoMonitors() : DesktopCitizen("3200x1200x24") {}
    // A 1920 x 1080 primary monitor and a 1280 x 1024 one to its right.
    bool plugInBoth() {
        return session_.run({"xrandr", "--setmonitor", "*MON-A", "1920/508x1080/286+0+0", "screen"})
                       .exitStatus == 0 &&
               session_.run({"xrandr", "--setmonitor", "MON-B", "1280/338x1024/270+1920+0", "none"})
                       .exitStatus == 0;
    }
    bool unplugSecond() {
        return session_.run({"xrandr", "--delmonitor", "MON-B"}).exitStatus == 0;
    }
};

// Left on the second monitor, the window comes back there while it is plugged in; once it has
// gone, the window opens at its default place on the one that is left.
TEST_F(TwoMonitors, PlaceOnAMonitorThatHasGoneOpensAtTheDefaultPlace) {
    ASSERT_TRUE(plugInBoth());
    writeUserFile("[Option]\r\nchkConfirmExit = 0\r\n");
    std::string main = start();
    session_.moveTo(main, 2300, 200);
    ASSERT_TRUE(waitFor([&] { return session_.geometry(main)->left > 1920; }, 5s));
    const WindowGeometry onSecond = *session_.geometry(main);
    closeWithoutQuestion(main);
    ASSERT_EQ(iniValue(userFile(), "Environment", "posPANEL.left"), std::to_string(onSecond.left));

    main = start();
    EXPECT_EQ(session_.geometry(main)->left, onSecond.left) << "the second monitor is still there";
    closeWithoutQuestion(main);

    ASSERT_TRUE(unplugSecond());
    main = start();
    expectAtTheDefaultPlace(main, onSecond.left);
    closeWithoutQuestion(main);
}

// What a screen reader reads of the main window, the option dialog and the About box.
class ReadAloud : public DesktopCitizen {
protected:
    void SetUp() override {
        DesktopCitizen::SetUp();
        reader_ = std::make_unique<ScreenReader>(session_);
        ASSERT_TRUE(reader_->ok()) << "no accessibility bus; logs in " << reader_->logDirectory();
        for (const auto &[name, value] : reader_->programEnvironment())
            program_->setEnvironment(name, value);
    }
    // What a screen reader finds in the window titled `window`, its menus and the panel that
    // holds the controls aside; and that window's own role.
    std::vector<ShownElement> controlsOf(const std::string &window, std::string *role = nullptr) {
        static const std::set<std::string> containers{"panel", "menu bar", "menu item",
                                                      "popup menu"};
        std::vector<ShownElement> controls;
        for (const ShownElement &e : reader_->read(program_->pid())) {
            if (e.window != window) continue;
            if (role) *role = e.windowRole;
            if (!containers.count(e.role)) controls.push_back(e);
        }
        return controls;
    }
    std::unique_ptr<ScreenReader> reader_;
};

struct Expected {
    const char *role, *name;
};

void expectControls(const std::vector<ShownElement> &got, const std::vector<Expected> &want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].role, want[i].role) << i;
        if (want[i].name) {
            EXPECT_EQ(got[i].name, want[i].name) << i;
        }
    }
}

// The start-up message, which takes no focus, is a notification: a screen reader speaks it as
// it shows. (It shows for a second; the reader reads the program several times in it.)
TEST_F(ReadAloud, StartUpMessageIsANotification) {
    ASSERT_TRUE(program_->launch());
    std::string role;
    const bool read = waitFor(
        [&] {
            for (const ShownElement &e : reader_->read(program_->pid()))
                if (e.window == "During...") role = e.windowRole;
            return !role.empty();
        },
        30s);
    ASSERT_TRUE(read) << "the message was never read";
    EXPECT_EQ(role, "notification");
    ASSERT_TRUE(program_->waitForMainWindow().has_value());
    closeAndExpectCleanExit();
}

TEST_F(ReadAloud, MainWindowOptionDialogAndAboutBoxReadAsTheyShow) {
    const std::string main = start();
    std::string role;
    // The window manager gives a new window the focus a moment after it shows, later still on a
    // busy machine: read until the first field has it (or the wait is over).
    std::vector<ShownElement> controls;
    const auto readFocused = [&](const std::string &window, std::size_t field) {
        waitFor(
            [&] {
                controls = controlsOf(window, &role);
                return controls.size() == 7 && controls[field].focused;
            },
            10s);
    };
    readFocused("ZEBVORNIX v1.0.001", 3);
    EXPECT_EQ(role, "frame");
    expectControls(controls, {{"label", "ZEBVORNIX"},
                              {"label", nullptr},  // the date
                              {"label", nullptr},  // the time
                              {"text", "String 컨트롤"},
                              {"check box", "POWER"},
                              {"unknown", "전원 표시등"},
                              {"spin button", "Setting Time"}});
    if (controls.size() == 7) {
        EXPECT_TRUE(controls[3].editable);
        EXPECT_TRUE(controls[3].focused);
        EXPECT_FALSE(controls[4].checked);
        EXPECT_EQ(controls[5].spokenRole, "indicator");
        EXPECT_FALSE(controls[5].checked);
    }

    // The switch pressed as a screen reader presses it: switch and lamp announce their state.
    const auto announced =
        reader_->pressAndListen(program_->pid(), "POWER").value_or(std::vector<std::string>{});
    EXPECT_NE(std::find(announced.begin(), announced.end(), "POWER=1"), announced.end());
    EXPECT_NE(std::find(announced.begin(), announced.end(), "전원 표시등=1"), announced.end());
    controls = controlsOf("ZEBVORNIX v1.0.001");
    ASSERT_EQ(controls.size(), 7u);
    EXPECT_TRUE(controls[4].checked);
    EXPECT_TRUE(controls[5].checked);

    const auto option = openOptionDialog(main);
    ASSERT_TRUE(option.has_value());
    readFocused("Option", 1);
    EXPECT_EQ(role, "dialog");
    expectControls(controls, {{"label", "옵션"},
                              {"check box", "프로그램 종료시에 물어보기"},
                              {"check box", "Opt1"},
                              {"spin button", "옵션타임"},
                              {"push button", "확 인"},
                              {"push button", "적 용"},
                              {"push button", "취 소"}});
    if (controls.size() == 7) {
        EXPECT_TRUE(controls[1].checked) << "the exit question is on";
        EXPECT_TRUE(controls[1].focused) << "the first control has the focus";
    }
    session_.key(*option, "Escape");
    ASSERT_TRUE(waitFor([&] { return gone("Option"); }, 5s));

    // The About box's picture is pressed as its click: a screen reader's user can leave it.
    const auto about = openAbout(main);
    ASSERT_TRUE(about.has_value());
    expectControls(controlsOf("About", &role), {{"image", "ZEBVORNIX v1.0.001"}});
    EXPECT_EQ(role, "dialog");
    EXPECT_TRUE(reader_->pressAndListen(program_->pid(), "ZEBVORNIX v1.0.001", "image"))
        << "the picture has no action";
    ASSERT_TRUE(waitFor([&] { return gone("About"); }, 5s));
    closeAndExpectCleanExit();
}

// Natively on a Wayland compositor: the main window is drawn with the desktop entry's name as its
// app id (which shells use to find the entry's icon and name), and SIGTERM ends the program with
// its settings saved (the place saved is the one the program asked for: the compositor decides
// where the window really goes and does not say).
TEST(Wayland, RunsNativelyOnWestonAndSavesItsSettingsOnSigterm) {
    WaylandSession compositor;
    ASSERT_TRUE(compositor.ok()) << "weston did not start; log in " << compositor.logDirectory();
    TempDir dir;
    fs::copy_file(ZEBVORNIX_BINARY, dir / "ZEBVORNIX");
    BackgroundProcess program;
    // The client library logs every request it sends, the app id among them.
    auto environment = compositor.environment();
    environment["WAYLAND_DEBUG"] = "client";
    ASSERT_TRUE(program.start({(dir / "ZEBVORNIX").string()}, environment, dir / "program.log"));
    // The main panel's client area is 756 x 459 of the window colour, less what its controls
    // cover; nothing else on the output has that colour.
    constexpr unsigned kWindowColour = 0xEFEFEF;
    std::optional<fs::path> shot;
    const bool drawn = waitFor(
        [&] {
            shot = compositor.screenshot();
            return shot && WaylandSession::pixelsOfColour(*shot, kWindowColour) > 756L * 400;
        },
        30s);
    ASSERT_TRUE(drawn) << "no main window on the output; screenshot "
                       << (shot ? shot->string() : "none") << ", logs in "
                       << compositor.logDirectory();
    ASSERT_EQ(::kill(program.pid(), SIGTERM), 0);
    const auto status = program.waitExit(20s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(status->code, 0) << "signal " << status->signal;
    std::ifstream in(dir / "ZEBVORNIX.ini", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(iniValue(saved, "Environment", "posPANEL.top"), "29") << saved;
    EXPECT_EQ(iniValue(saved, "Environment", "posPANEL.left"), "5");
    EXPECT_EQ(iniValue(saved, "Option", "chkConfirmExit"), "1");
    std::ifstream log(dir / "program.log", std::ios::binary);
    const std::string requests((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(requests.find(".set_app_id(\"org.zebvornix.zebvornix\")"), std::string::npos)
        << "no app id of the desktop entry's name; log in " << (dir / "program.log");
}

}  // namespace
}  // namespace zeb_test
