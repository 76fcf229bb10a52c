// SPDX-License-Identifier: MIT
// process.h - run a program as a child and collect what it said, for tests that must see a
// whole process (start-up failures, headless behaviour, the real program under Xvfb).
#ifndef ZEB_TEST_PROCESS_H
#define ZEB_TEST_PROCESS_H

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeb_test {

struct ProcessResult {
    int exitStatus = -1;    // exit code, or -1 when it did not exit normally
    int signal = 0;         // terminating signal, 0 when it exited
    bool timedOut = false;  // killed after the timeout
    std::string out;
    std::string err;
};

struct ProcessOptions {
    // Variables to set (a value) or remove (std::nullopt) in the child's environment.
    std::map<std::string, std::optional<std::string>> env;
    std::string workingDirectory;  // empty: the test's own
    std::chrono::milliseconds timeout{60000};
};

// Runs argv[0] (a path, or a name looked up on PATH) with argv, no shell involved.
ProcessResult runProcess(const std::vector<std::string> &argv, const ProcessOptions &options = {});

// Called, when set, after each command runProcess ran: the hang guard (hang_guard.h) counts it
// as progress of the test.
inline void (*g_processRan)() = nullptr;

}  // namespace zeb_test

#endif
