// SPDX-License-Identifier: MIT
// LaunchExecutable: argument vectors reach the program verbatim, no shell, no zombie.
#include <gtest/gtest.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "environment.h"
#include "rte.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A program that writes its arguments after the first, one a line, to the file named by the
// first (renamed into place, so the file appears complete).
constexpr char kArgvWriter[] =
    "#!/bin/sh\n"
    "out=\"$1\"; shift\n"
    "printf '%s\\n' \"$@\" > \"$out.part\" && mv \"$out.part\" \"$out\"\n";

std::string waitForFile(const fs::path &path) {
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(5ms)) {
        if (fs::exists(path)) {
            std::ifstream in(path, std::ios::binary);
            return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
    }
    ADD_FAILURE() << "the launched program never wrote " << path;
    return {};
}

// Children of this process, living or zombie, read from /proc.
int countChildren() {
    int count = 0;
    for (const auto &entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto close = text.rfind(')');  // the command name may hold spaces
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(text.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == getpid())
            ++count;
    }
    return count;
}

// Waits until this process has no child left; false when one stays (a zombie stays forever).
bool allChildrenGone() {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (countChildren() > 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(writer) << kArgvWriter;
        fs::permissions(writer, fs::perms::owner_all);
    }
    zeb_test::TempDir tmp;
    fs::path writer = tmp / "argv_writer";
};

TEST_F(Launch, PassesEveryArgumentVerbatimWithoutAShell) {
    const fs::path out = tmp / "argv.txt";
    const std::string injected = (tmp / "injected").string();
    const std::vector<std::string> args = {
        "two  words",
        "$(touch " + injected + ")",
        "`touch " + injected + "`; touch " + injected + " | cat && echo *",
        "'single' \"double\" \\back",
        "*",
        "",
    };
    std::vector<const char *> argv = {writer.c_str(), out.c_str()};
    for (const auto &a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);

    ASSERT_EQ(LaunchExecutable(argv.data()), RTE_SUCCESS);
    std::string expected;
    for (const auto &a : args) expected += a + "\n";
    EXPECT_EQ(waitForFile(out), expected);
    EXPECT_FALSE(fs::exists(injected));
}

TEST_F(Launch, SearchesThePathForABareName) {
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (tmp.str() + ":" + oldPath).c_str(), 1);
    const fs::path out = tmp / "found.txt";
    const char *argv[] = {"argv_writer", out.c_str(), "found", nullptr};
    const int result = LaunchExecutable(argv);
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(result, RTE_SUCCESS);
    EXPECT_EQ(waitForFile(out), "found\n");
}

TEST_F(Launch, LeavesNoZombieBehind) {
    ASSERT_TRUE(allChildrenGone());  // programs started by earlier tests of this process
    const fs::path out = tmp / "done.txt";
    const char *argv[] = {writer.c_str(), out.c_str(), "x", nullptr};
    ASSERT_EQ(LaunchExecutable(argv), RTE_SUCCESS);
    waitForFile(out);
    // The program ends right after writing; then nothing of it may remain, not even a zombie.
    EXPECT_TRUE(allChildrenGone());
}

TEST_F(Launch, FailsForAProgramThatCannotStart) {
    const fs::path notExecutable = tmp / "data.txt";
    std::ofstream(notExecutable) << "just data";
    fs::permissions(notExecutable, fs::perms::owner_read | fs::perms::owner_write);
    struct Case {
        std::string program;
        int result;
    };
    const Case cases[] = {
        {"zeb-no-such-program-anywhere", RTE_ERR_FILE_NOT_FOUND},
        {(tmp / "missing").string(), RTE_ERR_FILE_NOT_FOUND},
        {notExecutable.string(), RTE_ERR_IO},  // permission denied
        {tmp.str(), RTE_ERR_IO},               // a directory
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program);
        const char *argv[] = {c.program.c_str(), nullptr};
        EXPECT_EQ(LaunchExecutable(argv), c.result);
    }
    EXPECT_TRUE(allChildrenGone());  // a failed start leaves nothing behind either
}

TEST_F(Launch, RefusesAnEmptyArgumentVector) {
    const char *none[] = {nullptr};
    const char *empty[] = {"", nullptr};
    EXPECT_EQ(LaunchExecutable(nullptr), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(LaunchExecutable(none), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(LaunchExecutable(empty), RTE_ERR_INVALID_ARGUMENT);
}

}  // namespace
