// SPDX-License-Identifier: MIT
// program_test.h - the fixture of the end-to-end tests: a private X session (Xvfb + openbox),
// the real ZEBVORNIX copied into a private directory, and the hands that start, drive and end
// it as a user would.
#ifndef ZEB_TEST_E2E_PROGRAM_TEST_H
#define ZEB_TEST_E2E_PROGRAM_TEST_H

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "desktop_session.h"
#include "environment.h"
#include "program_under_test.h"

namespace zeb_test {

// The main panel's client height, without its menu bar.
inline constexpr int kMainPanelHeight = 459;

class ProgramTest : public testing::Test {
protected:
    // `screen` is the X server's one screen, WIDTHxHEIGHTxDEPTH.
    explicit ProgramTest(const std::string &screen = "1280x1024x24") : session_(screen) {}
    void SetUp() override;

    std::filesystem::path programDir() const { return root_ / "program"; }
    std::string userFile() const { return program_->readFile("ZEBVORNIX.ini"); }
    void writeFile(const std::string &name, const std::string &text) const;
    // Starts the program; fails the test when the main window does not come up.
    std::string start(RunAs user = RunAs::Self);
    // The close box, "yes" to the question if it comes; the program must end with status 0.
    void closeAndExpectCleanExit();
    // Height of the menu bar above the panel's client area in the program's X window.
    int menuBarHeight(const std::string &window) const;
    // Clicks a point given in the main panel's coordinates.
    void clickPanel(const std::string &window, int left, int top) const;

    TempDir root_;
    XSession session_;
    std::unique_ptr<ProgramUnderTest> program_;
};

}  // namespace zeb_test

#endif
