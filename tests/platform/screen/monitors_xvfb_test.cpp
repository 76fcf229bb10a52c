// SPDX-License-Identifier: MIT
// On a real X server with two monitors (the second left of and above the primary one, as
// `xrandr --setmonitor` defines them) and a window manager, a program sees both monitors in
// their places, a virtual screen that bounds them, and the manager's frame. Without any display
// the same questions fail cleanly.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "process.h"
#include "xvfb.h"

using namespace std::chrono_literals;

namespace {

zeb_test::ProcessResult runProbe(const std::vector<std::string> &argv,
                                 const zeb_test::Environment &env) {
    zeb_test::ProcessOptions options;
    options.env = env;
    options.timeout = 30s;
    return zeb_test::runProcess(argv, options);
}

bool contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

class MonitorsOnX : public ::testing::Test {
protected:
    void SetUp() override {
        zeb_test::ensureRuntimeDir();
        ASSERT_TRUE(xvfb.started()) << "Xvfb did not start";
    }
    zeb_test::Xvfb xvfb{"3200x1200x24"};  // room for both monitors
    zeb_test::TempDir logs;
};

}  // namespace

TEST_F(MonitorsOnX, TwoMonitorsAreReportedWhereTheyAre) {
    const auto env = xvfb.environment();
    // The primary monitor at the origin; the second one to its left and 100 pixels higher.
    ASSERT_TRUE(zeb_test::runQuietly(
        {"xrandr", "--setmonitor", "*MON-A", "1920/508x1080/286+0+0", "screen"}, env));
    ASSERT_TRUE(zeb_test::runQuietly(
        {"xrandr", "--setmonitor", "MON-B", "1280/338x1024/270+-1280+-100", "none"}, env));

    const auto r = runProbe({MONITOR_PROBE}, env);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    int count = 0, first = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "monitors rc=0,0 count=%d first=%d", &count, &first), 2)
        << r.out;
    EXPECT_EQ(count, 2);
    struct Seen {
        int id, handle, left, top, width, height, next;
    } seen[2]{};
    for (auto &m : seen) {
        std::getline(lines, line);
        ASSERT_EQ(std::sscanf(line.c_str(),
                              "monitor id=%d handle=%d left=%d top=%d width=%d height=%d next=%d",
                              &m.id, &m.handle, &m.left, &m.top, &m.width, &m.height, &m.next),
                  7)
            << r.out;
    }
    EXPECT_EQ(seen[0].id, first);
    EXPECT_EQ(seen[0].next, seen[1].id);
    EXPECT_EQ(seen[1].next, 0);
    EXPECT_NE(seen[0].id, seen[1].id);
    EXPECT_NE(seen[0].handle, 0);
    // The primary monitor comes first.
    EXPECT_EQ((std::vector<int>{seen[0].left, seen[0].top, seen[0].width, seen[0].height}),
              (std::vector<int>{0, 0, 1920, 1080}));
    EXPECT_EQ((std::vector<int>{seen[1].left, seen[1].top, seen[1].width, seen[1].height}),
              (std::vector<int>{-1280, -100, 1280, 1024}));
    // The virtual screen bounds both: from (-1280, -100) to (1920, 1080).
    EXPECT_TRUE(contains(r.out, "virtual width=3200 height=1180")) << r.out;
    EXPECT_TRUE(contains(r.out, "measure rc=0,0")) << r.out;
}

TEST_F(MonitorsOnX, FrameIsTheWindowManagersFrame) {
    const auto env = xvfb.environment();
    zeb_test::BackgroundProcess windowManager;
    ASSERT_TRUE(windowManager.start({"openbox"}, env, logs / "openbox.log"));
    // The window manager is up once it answers as one.
    ASSERT_TRUE(zeb_test::waitFor([&] { return zeb_test::runQuietly({"wmctrl", "-m"}, env); }, 5s));

    const auto r = runProbe({MONITOR_PROBE, "--frame"}, env);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    int border = -1, caption = -1, left = -1, top = -1, right = -1, bottom = -1;
    const auto at = r.out.find("frame ");
    ASSERT_NE(at, std::string::npos) << r.out;
    ASSERT_EQ(std::sscanf(r.out.c_str() + at, "frame border=%d caption=%d margins=%d,%d,%d,%d",
                          &border, &caption, &left, &top, &right, &bottom),
              6)
        << r.out;
    EXPECT_GT(top, 0) << "the window manager framed the window";
    EXPECT_EQ(border, left);
    EXPECT_EQ(border + caption, top) << "border and caption make the frame above the client area";
    EXPECT_GT(caption, 0);
}

TEST(MonitorsWithoutDisplay, QuestionsFailCleanly) {
    const auto r = runProbe({MONITOR_PROBE}, {{"DISPLAY", std::nullopt},
                                              {"WAYLAND_DISPLAY", std::nullopt},
                                              {"QT_QPA_PLATFORM", std::nullopt}});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "monitors rc=-6,-6 count=0 first=0")) << r.out;
    EXPECT_TRUE(contains(r.out, "virtual width=0 height=0")) << r.out;
    // A metafont can be defined, but measuring needs the toolkit.
    EXPECT_TRUE(contains(r.out, "measure rc=0,-6")) << r.out;
}
