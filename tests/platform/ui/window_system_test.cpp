// SPDX-License-Identifier: MIT
// The engine on a real window system: a private Xvfb with openbox gives real frames, a real
// window manager and real close requests. The probe program (ui_probe) runs as a child.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "background_process.h"
#include "environment.h"
#include "process.h"
#include "xvfb.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct ProbeWindow {
    long id = 0;
    int top = 0, left = 0;
};

// The number after `label` in xwininfo's report, or nothing.
std::optional<int> reported(const std::string &xwininfo, const std::string &label) {
    const auto at = xwininfo.find(label);
    if (at == std::string::npos) return std::nullopt;
    try {
        return std::stoi(xwininfo.substr(at + label.size()));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

TEST(WindowSystem, PositionHoldsWithARealFrameAndTheCloseBoxReachesThePanel) {
    zeb_test::ensureRuntimeDir();
    zeb_test::Xvfb x;
    ASSERT_TRUE(x.started());
    const zeb_test::Environment env = x.environment();
    zeb_test::TempDir dir;
    zeb_test::BackgroundProcess windowManager;
    ASSERT_TRUE(windowManager.start({"openbox"}, env, dir / "openbox.log"));
    ASSERT_TRUE(zeb_test::waitFor(
        [&] {
            return zeb_test::runQuietly({"wmctrl", "-m"}, env);
        },
        15s));

    // The driver acts as the user once the probe has shown its window: it looks where the
    // window really is, takes a picture of the screen, types a key while the probe waits in
    // Delay, and clicks the close box (through the window manager).
    const fs::path ready = dir / "ready";
    const fs::path screenshot = zeb_test::selfDirectory() / "ui_window_system_screenshot.png";
    ProbeWindow window;
    std::string xwininfo;
    bool closeSent = false;
    std::thread driver([&] {
        if (!zeb_test::waitFor([&] { return fs::exists(ready); }, 30s)) return;
        std::ifstream(ready) >> window.id >> window.top >> window.left;
        const std::string id = std::to_string(window.id);
        zeb_test::runQuietly({"xwininfo", "-id", id}, env, &xwininfo);
        zeb_test::runQuietly({"import", "-window", "root", screenshot.string()}, env);
        zeb_test::runQuietly({"xdotool", "windowactivate", "--sync", id}, env);
        zeb_test::runQuietly({"xdotool", "key", "q"}, env);
        if (!zeb_test::waitFor([&] { return fs::exists(fs::path(ready.string() + ".delayed")); },
                               30s))
            return;
        closeSent = zeb_test::runQuietly({"wmctrl", "-i", "-c", id}, env);
    });
    zeb_test::ProcessOptions options;
    options.env = env;
    options.timeout = 60s;
    const auto probe = zeb_test::runProcess(
        {(zeb_test::selfDirectory() / "ui_probe").string(), "window", ready.string()}, options);
    driver.join();

    ASSERT_FALSE(probe.timedOut) << probe.out << probe.err;
    EXPECT_TRUE(closeSent);
    EXPECT_EQ(probe.exitStatus, 0) << probe.out << probe.err;
    // The close request came to the panel callback, which ended the loop.
    EXPECT_NE(probe.out.find("close "), std::string::npos) << probe.out;

    // The key typed during Delay reached neither the entry nor the program until the wait was
    // over; then it reached both.
    EXPECT_NE(probe.out.find("during-delay callbacks=0 q=0"), std::string::npos) << probe.out;
    EXPECT_NE(probe.out.find("after-delay keypresses=1 q=1"), std::string::npos) << probe.out;

    // Every round read the same position it had written back: no creep by the frame.
    std::istringstream lines(probe.out);
    std::string word;
    int round, top, left, rounds = 0;
    while (lines >> word) {
        if (word != "round" || !(lines >> round >> top >> left)) continue;
        EXPECT_EQ(top, window.top) << "round " << round;
        EXPECT_EQ(left, window.left) << "round " << round;
        ++rounds;
    }
    EXPECT_EQ(rounds, 5);
    // The panel file's position is the client area's, and it is where the window really is.
    EXPECT_EQ(window.top, 150);
    EXPECT_EQ(window.left, 200);
    // xwininfo reports where the client area really is on the screen.
    EXPECT_EQ(reported(xwininfo, "Absolute upper-left X:"), window.left) << xwininfo;
    EXPECT_EQ(reported(xwininfo, "Absolute upper-left Y:"), window.top) << xwininfo;
    EXPECT_TRUE(fs::exists(screenshot));
}

TEST(WindowSystem, WithoutADisplayEveryWindowCallSaysSo) {
    zeb_test::ProcessOptions options;
    options.env = {{"DISPLAY", std::nullopt},
                   {"WAYLAND_DISPLAY", std::nullopt},
                   {"QT_QPA_PLATFORM", std::nullopt}};
    options.timeout = 30s;
    const auto probe = zeb_test::runProcess(
        {(zeb_test::selfDirectory() / "ui_probe").string(), "headless"}, options);
    EXPECT_EQ(probe.exitStatus, 0) << probe.out << probe.err;
    EXPECT_NE(probe.out.find("headless ok"), std::string::npos) << probe.out;
}

}  // namespace
