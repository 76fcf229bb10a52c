// SPDX-License-Identifier: MIT
// A window test that hangs fails once it has made no progress for its guard's limit, instead of
// at CTest's timeout: it says what the X server showed, leaves a screenshot, and leaves none of
// its background processes.
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "environment.h"
#include "process.h"
#include "xvfb.h"

namespace zeb_test {
namespace {

// Ended: no such process, or only its exit status left for a parent that has not reaped it.
bool ended(pid_t pid) {
    if (::kill(pid, 0) != 0) return errno == ESRCH;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    return close != std::string::npos && line.compare(close, 3, ") Z") == 0;
}

TEST(HangGuard, AHangingWindowTestEndsWithWhatWasOnScreen) {
    TempDir dir;
    const std::string pidFile = (dir / "pid").string();
    ProcessOptions options;
    options.env = {{"ZEB_TEST_HANG_SECONDS", "3"}, {"ZEB_PROBE_PID_FILE", pidFile}};
    options.timeout = std::chrono::seconds(60);
    const ProcessResult r = runProcess({HANG_GUARD_PROBE}, options);
    EXPECT_FALSE(r.timedOut) << r.err;
    EXPECT_EQ(r.exitStatus, 1) << r.err;
    EXPECT_NE(r.err.find("Hangs.OnAnXServer made no progress for 3 s"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\"nobody answers\""), std::string::npos) << r.err;
    const auto shot = r.err.find("screenshot: /");
    EXPECT_NE(shot, std::string::npos) << r.err;
    if (shot != std::string::npos) {
        const std::string path = r.err.substr(shot + 12, r.err.find('\n', shot) - shot - 12);
        EXPECT_TRUE(std::filesystem::file_size(path) > 0) << path;
        std::filesystem::remove(path);
    }
    pid_t window = 0;
    std::ifstream(pidFile) >> window;
    ASSERT_GT(window, 0);
    EXPECT_TRUE(waitFor([&] { return ended(window); }, std::chrono::seconds(5)))
        << "the test's background process was left running";
}

}  // namespace
}  // namespace zeb_test
