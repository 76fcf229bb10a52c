// SPDX-License-Identifier: MIT
// app_fixture.h - runs the program's own routines in the test process, on the offscreen engine.
//
// The program keeps its settings files beside its executable, which here is the test binary:
// every test of this folder takes a lock on that directory's settings for its whole run (ctest
// starts them as parallel processes) and starts and ends with no settings files there (nor
// user files kept as damaged).
#ifndef ZEB_TEST_APP_FIXTURE_H
#define ZEB_TEST_APP_FIXTURE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <rte.h>

#include "ZEBVORNIX.h"
#include "ini_text.h"

namespace zeb_test {

// RunUserInterface's result when the loop was still running at the timeout.
inline constexpr int kStillRunning = 4711;

class AppTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Proc_PreInit with the program's name as argv; true when it returned 0.
    bool preInit();
    // The rest of a start (main panel shown, Proc_PostInit).
    void postInit();
    // Proc_Finish: saves the settings and discards the panels.
    void finish();

    static std::filesystem::path settingsPath(const std::string &name);
    // The user files the program kept as damaged ("ZEBVORNIX.ini.damaged-..."), in `folder`
    // (empty: the settings folder).
    static std::vector<std::filesystem::path> keptDamagedFiles(
        const std::filesystem::path &folder = {});
    static void writeSettings(const std::string &name, const std::string &cp949Text);
    static std::string readSettings(const std::string &name);

    bool started_ = false;

private:
    // Removes the settings files and the user files kept as damaged.
    static void removeSettingsFiles();

    int lockFd_ = -1;
};

// Runs the engine's event loop, calls `action` from a timer tick inside it, and returns what
// RunUserInterface returned: the code a callback gave QuitUserInterface, or kStillRunning when
// nothing ended the loop within `timeoutSeconds`.
int runEventLoop(const std::function<void()> &action, double timeoutSeconds = 1.0);

int ctrlInt(int panel, int control, int attribute = ATTR_CTRL_VAL);
double ctrlDouble(int panel, int control);
std::string ctrlText(int panel, int control, int attribute = ATTR_CTRL_VAL);
int panelInt(int panel, int attribute);

// A UTF-8 literal as text, to compare with the UTF-8 title and text of a pop-up seen by
// answerNextPopup (plain literals of these tests are CP949).
std::string utf8(const char8_t *text);

}  // namespace zeb_test

#endif
