// SPDX-License-Identifier: MIT
#include "app_fixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <rte.h>

#include "environment.h"

namespace zeb_test {

namespace fs = std::filesystem;

// Errors go into ec and are dropped, so a file that is not there neither fails nor throws.
// remove_all also removes a directory left under the user file's name.
void AppTest::removeSettingsFiles() {
    std::error_code ec;
    fs::remove(settingsPath(ZEBVORNIX_INI_DEFAULT_FILE), ec);
    fs::remove_all(settingsPath(ZEBVORNIX_INI_USER_FILE), ec);
    for (const fs::path &kept : keptDamagedFiles()) fs::remove_all(kept, ec);
}

// The exclusive flock on a file beside the test binary blocks until any other test process of this
// folder closes its descriptor, so only one process at a time uses the settings files. Each test
// then starts with none of them present.
void AppTest::SetUp() {
    const fs::path lockFile = selfDirectory() / "app_settings.lock";
    lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lockFd_, 0);
    ASSERT_EQ(::flock(lockFd_, LOCK_EX), 0);
    removeSettingsFiles();
}

void AppTest::TearDown() {
    // preInit sets started_ only when Proc_PreInit returned 0, and finish clears it, so this
    // shutdown runs only for a test that started the program but did not finish it.
    if (started_) {
        // A test that stopped half-way: take the program down without the timed shutdown.
        RemovePopup(1);
        Proc_DiscardPanel();
        ZEB_INI_Finish(&glovar.ini);
        Proc_GloVar_Finish();
        started_ = false;
    }
    // The files are removed after the shutdown, so anything that shutdown saved is removed as
    // well.
    removeSettingsFiles();
    if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the lock
    lockFd_ = -1;
}

bool AppTest::preInit() {
    // argv needs writable char pointers, so the name is kept in a static array rather than a
    // string literal; the vector ends with a null pointer, as a real argv does.
    static char name[] = "ZEBVORNIX";
    char *argv[] = {name, nullptr};
    const int result = Proc_PreInit(1, argv);
    started_ = result == 0;
    return started_;
}

// postInit leaves started_ unchanged, so TearDown still shuts the program down unless the test
// calls finish.
void AppTest::postInit() {
    static char name[] = "ZEBVORNIX";
    char *argv[] = {name, nullptr};
    DisplayPanel(glovar.panelMain);
    Proc_PostInit(1, argv);
}

void AppTest::finish() {
    Proc_Finish();
    started_ = false;
}

fs::path AppTest::settingsPath(const std::string &name) {
    return selfDirectory() / name;
}

// Any file whose name begins with the user file's name followed by ".damaged-" counts, whatever
// its suffix. directory_iterator throws if the folder cannot be opened.
std::vector<fs::path> AppTest::keptDamagedFiles(const fs::path &folder) {
    const std::string prefix = std::string(ZEBVORNIX_INI_USER_FILE) + ".damaged-";
    std::vector<fs::path> kept;
    for (const auto &entry : fs::directory_iterator(folder.empty() ? selfDirectory() : folder))
        if (entry.path().filename().string().starts_with(prefix)) kept.push_back(entry.path());
    return kept;
}

void AppTest::writeSettings(const std::string &name, const std::string &cp949Text) {
    // The temporary stream writes the bytes unchanged, because the file is opened in binary mode.
    // It closes the file at the end of the statement, so the file is complete before the next line
    // runs.
    std::ofstream(settingsPath(name), std::ios::binary) << cp949Text;
}

std::string AppTest::readSettings(const std::string &name) {
    std::ifstream in(settingsPath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// This lives on runEventLoop's stack, so the action pointer stays valid for as long as
// RunUserInterface runs.
struct LoopTimers {
    const std::function<void()> *action;
};

int actionTick(int panel, int control, int event, void *data, int, int) {
    if (event != EVENT_TIMER_TICK) return 0;
    SetCtrlAttribute(panel, control, ATTR_ENABLED, 0);  // once
    (*static_cast<LoopTimers *>(data)->action)();
    return 0;
}

int timeoutTick(int panel, int control, int event, void *, int, int) {
    if (event != EVENT_TIMER_TICK) return 0;
    SetCtrlAttribute(panel, control, ATTR_ENABLED, 0);
    // This quit code tells the caller that nothing else ended the loop before the timeout.
    QuitUserInterface(kStillRunning);
    return 0;
}

int newTimer(int panel, double interval, CtrlCallbackPtr callback, void *data) {
    const int timer = NewCtrl(panel, CTRL_TIMER, "", 0, 0);
    SetCtrlAttribute(panel, timer, ATTR_INTERVAL, interval);
    InstallCtrlCallback(panel, timer, callback, data);
    SetCtrlAttribute(panel, timer, ATTR_ENABLED, 1);
    return timer;
}

}  // namespace

int runEventLoop(const std::function<void()> &action, double timeoutSeconds) {
    LoopTimers timers{&action};
    // The two timers sit on a panel of their own, which is discarded after the loop, so no timer
    // carries over into the next call.
    const int panel = NewPanel(0, "test timers", 0, 0, 10, 10);
    newTimer(panel, 0.01, actionTick, &timers);
    // Both timers start before the loop. If the action makes the program quit before the timeout
    // fires, RunUserInterface returns that quit code instead of kStillRunning.
    newTimer(panel, timeoutSeconds, timeoutTick, nullptr);
    const int result = RunUserInterface();
    DiscardPanel(panel);
    return result;
}

int ctrlInt(int panel, int control, int attribute) {
    // The value -12345 is what the caller gets if the read fails, together with the failure that
    // EXPECT_EQ records.
    int value = -12345;
    EXPECT_EQ(GetCtrlAttribute(panel, control, attribute, &value), 0)
        << "panel " << panel << " control " << control << " attribute " << attribute;
    return value;
}

double ctrlDouble(int panel, int control) {
    double value = -12345.0;
    EXPECT_EQ(GetCtrlVal(panel, control, &value), 0);
    return value;
}

std::string ctrlText(int panel, int control, int attribute) {
    // The buffer starts empty, so a failed read returns "" rather than leftover bytes.
    char buffer[1024] = "";
    if (attribute == ATTR_CTRL_VAL) {
        EXPECT_EQ(GetCtrlValString(panel, control, buffer, sizeof buffer), 0);
    } else {
        EXPECT_EQ(GetCtrlAttributeString(panel, control, attribute, buffer, sizeof buffer), 0);
    }
    return buffer;
}

int panelInt(int panel, int attribute) {
    int value = -12345;
    EXPECT_EQ(GetPanelAttribute(panel, attribute, &value), 0);
    return value;
}

std::string utf8(const char8_t *text) {
    // The char8_t literal's bytes are reinterpreted as char, so the UTF-8 bytes are kept exactly.
    return reinterpret_cast<const char *>(text);
}

}  // namespace zeb_test
