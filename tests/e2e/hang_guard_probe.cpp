// SPDX-License-Identifier: MIT
// A window test that hangs: it starts an X server with a window on it and a background process,
// then waits for ever. Run by hang_guard_test with a short guard.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "background_process.h"
#include "xvfb.h"

// The server and its window come up before the test (and its guard) starts, however slow the
// machine is.
class Hangs : public testing::Test {
protected:
    static void SetUpTestSuite() {
        xvfb_ = new zeb_test::Xvfb;
        window_ = new zeb_test::BackgroundProcess;
        if (!xvfb_->started() ||
            !window_->start({"xmessage", "-title", "nobody answers", "nobody answers this"},
                            xvfb_->environment(), "/dev/null"))
            return;
        std::ofstream(std::getenv("ZEB_PROBE_PID_FILE")) << window_->pid() << "\n";
        zeb_test::waitFor(
            [] {
                std::string ids;
                return zeb_test::runQuietly({"xdotool", "search", "--name", "nobody answers"},
                                            xvfb_->environment(), &ids) &&
                       !ids.empty();
            },
            std::chrono::seconds(60));
    }
    static zeb_test::Xvfb *xvfb_;
    static zeb_test::BackgroundProcess *window_;
};
zeb_test::Xvfb *Hangs::xvfb_ = nullptr;
zeb_test::BackgroundProcess *Hangs::window_ = nullptr;

TEST_F(Hangs, OnAnXServer) {
    ASSERT_TRUE(xvfb_->started());
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}
