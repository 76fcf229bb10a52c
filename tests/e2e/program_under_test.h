// SPDX-License-Identifier: MIT
// program_under_test.h - the real ZEBVORNIX binary, copied into a private directory (its
// settings files live beside it) and run on an XSession as a user would run it.
#ifndef ZEB_TEST_E2E_PROGRAM_UNDER_TEST_H
#define ZEB_TEST_E2E_PROGRAM_UNDER_TEST_H

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "background_process.h"
#include "desktop_session.h"

namespace zeb_test {

enum class RunAs { Self, Nobody };

class ProgramUnderTest {
public:
    // Copies the program into `directory` (which must exist).
    ProgramUnderTest(const XSession &session, std::filesystem::path directory);
    // Runs `program` where it is (an installed one); `directory` (which must exist) is only the
    // place of its log, with the HOME folder beside it.
    ProgramUnderTest(const XSession &session, std::filesystem::path directory,
                     std::filesystem::path program);

    // Starts the program and waits until its main window is up and the start-up message has
    // gone, that is, until it runs its event loop. Returns the main window, or nullopt.
    std::optional<std::string> start(RunAs user = RunAs::Self);
    // Sets (or, with nullopt, removes) a variable in the environment of the next start.
    void setEnvironment(const std::string &name, std::optional<std::string> value) {
        extraEnvironment_[name] = std::move(value);
    }
    // Only starts the program; false when it could not be started.
    bool launch(RunAs user = RunAs::Self);
    // Waits, after launch(), as start() does.
    std::optional<std::string> waitForMainWindow();

    // Ends a run the way a user does: the close box, then "yes" when the question comes.
    // Returns the exit status, or nullopt when the program did not end.
    std::optional<ExitStatus> closeAndConfirm();
    // The exit question ("정보"), when it is on screen.
    std::optional<std::string> question(std::chrono::milliseconds wait) const {
        return window("^정보$", wait);
    }
    // The message box that says the settings could not be saved ("에러"), when it is on screen.
    std::optional<std::string> errorBox(std::chrono::milliseconds wait) const {
        return window("^에러$", wait);
    }
    // A window of the program whose title matches, waiting up to `wait` for it.
    std::optional<std::string> window(const std::string &titleRegex,
                                      std::chrono::milliseconds wait) const;
    std::optional<ExitStatus> waitExit(std::chrono::milliseconds timeout) {
        return process_.waitExit(timeout);
    }
    bool running() { return process_.running(); }

    const std::string &mainWindow() const { return mainWindow_; }
    pid_t pid() const { return process_.pid(); }
    std::filesystem::path file(const std::string &name) const { return directory_ / name; }
    std::string readFile(const std::string &name) const;
    // The user files the program kept aside as damaged ("ZEBVORNIX.ini.damaged-...").
    std::vector<std::filesystem::path> keptDamagedFiles() const;
    std::string log() const { return readFile("program.log"); }

private:
    const XSession &session_;
    std::filesystem::path directory_;
    std::filesystem::path program_;
    BackgroundProcess process_;
    std::string mainWindow_;
    std::map<std::string, std::optional<std::string>> extraEnvironment_;
};

}  // namespace zeb_test

#endif
