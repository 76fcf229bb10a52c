// SPDX-License-Identifier: MIT
#include "program_test.h"

#include <fstream>

namespace zeb_test {

namespace fs = std::filesystem;

// Test fixture helpers built around one XSession and one ProgramUnderTest. SetUp must run first,
// because every other helper uses `program_`. It stops the test when no X session came up, then
// creates the program directory and copies the program into it. `clickPanel` turns panel
// coordinates into window coordinates by adding the menu bar height, which is the window's height
// minus `kMainPanelHeight`. For example, a 484-high window gives a 25-pixel menu bar, so panel
// point (260, 303) is clicked at (260, 328).
void ProgramTest::SetUp() {
    ASSERT_TRUE(session_.ok()) << "no X session; logs in " << session_.logDirectory();
    fs::create_directory(programDir());
    program_ = std::make_unique<ProgramUnderTest>(session_, programDir());
}

void ProgramTest::writeFile(const std::string &name, const std::string &text) const {
    std::ofstream(program_->file(name), std::ios::binary) << text;
}

std::string ProgramTest::start(RunAs user) {
    const auto window = program_->start(user);
    EXPECT_TRUE(window.has_value()) << "no main window; program said:\n" << program_->log();
    return window.value_or("");
}

void ProgramTest::closeAndExpectCleanExit() {
    const auto status = program_->closeAndConfirm();
    // A fatal assertion here returns only from this helper, not from the calling test, so the test
    // carries on after it.
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(status->code, 0) << "signal " << status->signal << "\n" << program_->log();
}

int ProgramTest::menuBarHeight(const std::string &window) const {
    return session_.geometry(window).value_or(WindowGeometry{}).height - kMainPanelHeight;
}

void ProgramTest::clickPanel(const std::string &window, int left, int top) const {
    session_.click(window, left, top + menuBarHeight(window));
}

}  // namespace zeb_test
