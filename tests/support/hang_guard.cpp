// SPDX-License-Identifier: MIT
#include "hang_guard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "process.h"

namespace zeb_test::hang_guard {
namespace {

using Clock = std::chrono::steady_clock;

// Every field is guarded by mutex; an empty deadline means no test is being watched.
struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::string> displays;
    std::set<pid_t> processes;
    std::optional<Clock::time_point> deadline;
    std::string test;
};

State &state() {
    // Never deleted, so the detached watching thread and calls made during static destruction
    // never meet a destroyed mutex.
    static State *s = new State;  // outlives every test object, and the watching thread
    return *s;
}

std::chrono::seconds limit() {
    const char *value = std::getenv("ZEB_TEST_HANG_SECONDS");
    // A missing, non-numeric, zero or negative value gives the 60 s default; e.g. "abc" parses as
    // 0, so the limit is 60 s, while "5" gives 5 s.
    const long seconds = value != nullptr ? std::strtol(value, nullptr, 10) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 60);
}

ProcessResult onDisplay(const std::string &display, const std::vector<std::string> &argv) {
    ProcessOptions options;
    options.env = {{"DISPLAY", display}};
    // Each describing command gets 10 s, so a stuck X server cannot keep the report from
    // finishing.
    options.timeout = std::chrono::seconds(10);
    return runProcess(argv, options);
}

// What is on the X server: each visible window's name, and a screenshot saved beside the build.
void describeScreen(const std::string &display, const std::string &test) {
    std::fprintf(stderr, "  X server %s shows:\n", display.c_str());
    // An empty name pattern matches every window name; xdotool prints one window id per line.
    std::istringstream ids(
        onDisplay(display, {"xdotool", "search", "--onlyvisible", "--name", ""}).out);
    for (std::string id; std::getline(ids, id);) {
        if (id.empty()) continue;
        std::string name = onDisplay(display, {"xdotool", "getwindowname", id}).out;
        if (!name.empty() && name.back() == '\n') name.pop_back();
        std::fprintf(stderr, "    window %s \"%s\"\n", id.c_str(), name.c_str());
    }
    const std::filesystem::path folder = std::filesystem::path(ZEB_TEST_BINARY_DIR) / "hangs";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // E.g. display ":99" and test "Suite.Name" give "Suite.Name-display99.png"; any '/' becomes
    // '_' so the file stays inside the hangs folder.
    std::string file = test + "-display" + display.substr(1) + ".png";
    for (char &c : file)
        if (c == '/') c = '_';
    const std::string shot = (folder / file).string();
    const ProcessResult r = onDisplay(display, {"import", "-window", "root", shot});
    std::fprintf(stderr, "    screenshot: %s\n",
                 r.exitStatus == 0 ? shot.c_str() : "(could not be taken)");
}

[[noreturn]] void fire(const std::string &test, std::chrono::seconds after,
                       const std::set<std::string> &displays, const std::set<pid_t> &processes) {
    std::fprintf(stderr, "\n*** %s made no progress for %lld s: taken for a hang ***\n",
                 test.c_str(), static_cast<long long>(after.count()));
    for (const std::string &display : displays) describeScreen(display, test);
    // Each child started its own process group, so the group is killed too, and then the process
    // itself.
    for (pid_t pid : processes) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
    }
    std::fflush(stderr);
    // _Exit ends the binary at once, running no exit handlers or static destructors, even though
    // the hung test is still running on another thread.
    std::_Exit(1);
}

void watch() {
    State &s = state();
    std::unique_lock lock(s.mutex);
    for (;;) {
        if (!s.deadline) {
            // No test is running: sleep until a test starts or progress is reported.
            s.changed.wait(lock);
            continue;
        }
        const Clock::time_point deadline = *s.deadline;
        // Fires only if the wait timed out and the deadline is still the one waited for; progress
        // moves the deadline and wakes this thread, which then loops to wait for the new one.
        if (s.changed.wait_until(lock, deadline) == std::cv_status::timeout &&
            s.deadline == deadline) {
            // The commands that describe the screen report progress too: not under the lock.
            s.deadline.reset();
            const std::string test = s.test;
            const std::set<std::string> displays = s.displays;
            const std::set<pid_t> processes = s.processes;
            lock.unlock();
            fire(test, limit(), displays, processes);
        }
    }
}

// Called with the mutex held.
void progress(State &s) {
    // Between tests, or after firing, progress changes nothing.
    if (!s.deadline) return;
    // The limit counts from the latest progress, not from the start of the test.
    s.deadline = Clock::now() + limit();
    s.changed.notify_all();
}

class Listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &info) override {
        State &s = state();
        std::lock_guard lock(s.mutex);
        // The name reads as "Suite.Test" and is used in the report and in the screenshot file
        // names.
        s.test = std::string(info.test_suite_name()) + "." + info.name();
        s.deadline = Clock::now() + limit();
        s.changed.notify_all();
    }
    void OnTestEnd(const testing::TestInfo &) override {
        State &s = state();
        std::lock_guard lock(s.mutex);
        // Disarming at the end keeps the time between tests from counting toward the limit.
        s.deadline.reset();
        s.changed.notify_all();
    }
};

// Hooked into runProcess, so every command that runs to its end counts as progress.
void processRan() {
    std::lock_guard lock(state().mutex);
    progress(state());
}

// Installed before main: every test of a binary that links this file is watched.
[[maybe_unused]] const bool installed = [] {
    // Runs during static initialization, before main, so the listener sees every test of the
    // binary; the listener list takes ownership of it.
    testing::UnitTest::GetInstance()->listeners().Append(new Listener);
    g_processRan = processRan;
    // The thread is detached and runs until the process exits.
    std::thread(watch).detach();
    return true;
}();

}  // namespace

void addDisplay(const std::string &display) {
    std::lock_guard lock(state().mutex);
    // Displays are only remembered for the report; adding or removing one is not progress.
    state().displays.insert(display);
}

void removeDisplay(const std::string &display) {
    std::lock_guard lock(state().mutex);
    state().displays.erase(display);
}

void addProcess(pid_t pid) {
    std::lock_guard lock(state().mutex);
    state().processes.insert(pid);
    progress(state());
}

void removeProcess(pid_t pid) {
    std::lock_guard lock(state().mutex);
    state().processes.erase(pid);
    progress(state());
}

}  // namespace zeb_test::hang_guard
