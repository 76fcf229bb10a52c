// SPDX-License-Identifier: MIT
// A window test that hangs: it starts an X server with a window on it and a background process,
// then waits for ever. Run by hang_guard_test with a short guard.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "background_process.h"
#include "xvfb.h"

TEST(Hangs, OnAnXServer) {
    zeb_test::Xvfb xvfb;
    ASSERT_TRUE(xvfb.started());
    zeb_test::BackgroundProcess window;
    auto env = xvfb.environment();
    ASSERT_TRUE(window.start({"xmessage", "-title", "nobody answers", "nobody answers this"}, env,
                             "/dev/null"));
    std::ofstream(std::getenv("ZEB_PROBE_PID_FILE")) << window.pid() << "\n";
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}
