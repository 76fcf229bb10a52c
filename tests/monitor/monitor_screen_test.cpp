// SPDX-License-Identifier: MIT
// Monitor list and logo display in a separate process on a private X server, where monitors are
// defined with xrandr; and the fatal message box of a list that cannot be allocated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "environment.h"
#include "process.h"
#include "xvfb.h"

namespace {

using zeb_test::Environment;

struct Entry {
    int id, sysHandle, height, width, top, left;
};

struct ListReport {
    std::map<std::string, std::vector<int>> fields;  // "numMonitor" -> {2}, "bounds" -> {...}
    std::vector<Entry> entries;
};

long long millisecondsSinceEpoch() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string probePath() {
    return (zeb_test::selfDirectory() / "monitor_probe").string();
}

ListReport parseList(const std::string &out) {
    ListReport report;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "entry") {
            int index = 0;
            Entry e{};
            words >> index >> e.id >> e.sysHandle >> e.height >> e.width >> e.top >> e.left;
            report.entries.push_back(e);
        } else {
            for (int v; words >> v;) report.fields[key].push_back(v);
        }
    }
    return report;
}

class MonitorScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        zeb_test::ensureRuntimeDir();
        ASSERT_TRUE(xvfb_.started()) << "Xvfb did not start";
    }

    // Defines the monitors: `primary` takes over the server's automatic monitor.
    void setMonitors(const std::string &primary, const std::string &second) {
        const Environment env = xvfb_.environment();
        zeb_test::runQuietly({"xrandr", "--delmonitor", "MON-B"}, env);
        ASSERT_TRUE(
            zeb_test::runQuietly({"xrandr", "--setmonitor", "*MON-A", primary, "screen"}, env));
        ASSERT_TRUE(zeb_test::runQuietly({"xrandr", "--setmonitor", "MON-B", second, "none"}, env));
    }

    ListReport list(int capacity) {
        zeb_test::ProcessOptions options;
        options.env = xvfb_.environment();
        const auto result =
            zeb_test::runProcess({probePath(), "list", std::to_string(capacity)}, options);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        return parseList(result.out);
    }

    zeb_test::Xvfb xvfb_{"3200x1200x24"};
};

// The primary monitor on the right, a second one to its left: the chain starts at the primary.
TEST_F(MonitorScreenTest, ListsBothMonitorsWithTheSpareEntryAndTheBounds) {
    setMonitors("1920/508x1080/286+1280+0", "1280/338x1024/270+0+0");

    const ListReport full = list(4);
    EXPECT_EQ(full.fields.at("numTotalData"), std::vector<int>{4});
    EXPECT_EQ(full.fields.at("numMonitor"), std::vector<int>{2});
    EXPECT_EQ(full.fields.at("index"), std::vector<int>{2});
    EXPECT_EQ(full.fields.at("bounds"), (std::vector<int>{0, 0, 1080, 3200}));
    ASSERT_EQ(full.entries.size(), 5u);
    const Entry &a = full.entries[0];
    const Entry &b = full.entries[1];
    EXPECT_EQ((std::vector<int>{a.height, a.width, a.top, a.left}),
              (std::vector<int>{1080, 1920, 0, 1280}));
    EXPECT_EQ((std::vector<int>{b.height, b.width, b.top, b.left}),
              (std::vector<int>{1024, 1280, 0, 0}));
    EXPECT_NE(a.id, 0);
    EXPECT_NE(b.id, 0);
    EXPECT_NE(a.id, b.id);
    EXPECT_NE(a.sysHandle, b.sysHandle);
    // The entry after the last monitor holds the chain's end; the rest stay zero-filled.
    EXPECT_EQ(full.entries[2].id, 0);
    for (std::size_t i = 2; i < full.entries.size(); ++i) {
        EXPECT_EQ(full.entries[i].height + full.entries[i].width, 0) << "entry " << i;
    }
    EXPECT_EQ(full.fields.at("finished"), (std::vector<int>{0, 0}));

    // Room for one: only the primary is stored; the spare entry names the second monitor, and
    // the bounds are the primary's joined with (0, 0).
    const ListReport one = list(1);
    EXPECT_EQ(one.fields.at("numMonitor"), std::vector<int>{1});
    ASSERT_EQ(one.entries.size(), 2u);
    EXPECT_EQ(one.entries[0].width, 1920);
    EXPECT_EQ(one.entries[1].id, b.id);
    EXPECT_EQ(one.entries[1].width, 0);
    EXPECT_EQ(one.fields.at("bounds"), (std::vector<int>{0, 0, 1080, 3200}));

    // No room at all (a negative capacity counts as none): only the spare entry is written.
    for (int capacity : {0, -5}) {
        const ListReport none = list(capacity);
        EXPECT_EQ(none.fields.at("numTotalData"), std::vector<int>{0}) << capacity;
        EXPECT_EQ(none.fields.at("numMonitor"), std::vector<int>{0}) << capacity;
        EXPECT_EQ(none.fields.at("bounds"), (std::vector<int>{0, 0, 0, 0})) << capacity;
        ASSERT_EQ(none.entries.size(), 1u);
        EXPECT_EQ(none.entries[0].id, a.id) << capacity;
    }
}

// A monitor above and left of the origin stretches the bounds below zero.
TEST_F(MonitorScreenTest, BoundsReachIntoNegativeCoordinates) {
    setMonitors("1920/508x1080/286+0+0", "1280/338x1024/270+-1280+-100");
    const ListReport full = list(2);
    EXPECT_EQ(full.fields.at("numMonitor"), std::vector<int>{2});
    EXPECT_EQ(full.fields.at("bounds"), (std::vector<int>{-100, -1280, 1080, 1920}));
}

// The logo panel is mapped and drawn during the whole wait and hidden after it. Samples are
// judged only when they ended before the wait could have ended, so a slow machine cannot blur
// the result.
TEST_F(MonitorScreenTest, LogoStaysOnScreenForTheWholeDelay) {
    const Environment env = xvfb_.environment();
    zeb_test::TempDir dir;
    const std::filesystem::path log = dir / "logo.log";
    zeb_test::BackgroundProcess probe;
    ASSERT_TRUE(probe.start({probePath(), "logo", "4.0"}, env, log));

    std::string window;
    ASSERT_TRUE(zeb_test::waitFor(
        [&] {
            return zeb_test::runQuietly(
                {"xdotool", "search", "--onlyvisible", "--name", "ZebLogoProbe"}, env, &window);
        },
        std::chrono::seconds(10)));
    window = window.substr(0, window.find('\n'));

    struct Sample {
        long long endedAt;  // ms since the epoch
        bool viewable, painted;
    };
    std::vector<Sample> samples;
    while (probe.running()) {
        std::string info, pixel;
        zeb_test::runQuietly({"xwininfo", "-id", window}, env, &info);
        // The centre of the panel's 250 x 150 client area, as the screen shows it.
        zeb_test::runQuietly({"import", "-window", window, "-crop", "1x1+125+75", "txt:-"}, env,
                             &pixel);
        samples.push_back({millisecondsSinceEpoch(), info.find("IsViewable") != std::string::npos,
                           !pixel.empty() && pixel.find("#000000") == std::string::npos});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    std::map<std::string, double> report;
    std::ifstream in(log);
    for (std::string key; in >> key;) in >> report[key];
    ASSERT_TRUE(report.count("start") && report.count("waited"));
    const auto delayEnd = static_cast<long long>(report["start"]) + 4000;
    int inside = 0;
    for (const Sample &s : samples) {
        if (s.endedAt >= delayEnd) continue;
        ++inside;
        EXPECT_TRUE(s.viewable) << "sample ended " << delayEnd - s.endedAt << " ms before the end";
        EXPECT_TRUE(s.painted) << "sample ended " << delayEnd - s.endedAt << " ms before the end";
    }
    EXPECT_GE(inside, 2);
    // Showing the panel is part of the call and may take a moment on a loaded machine.
    EXPECT_GE(report["waited"], 4.0);
    EXPECT_LT(report["waited"], 7.0);
    EXPECT_EQ(report["visible"], 0);
}

// A list that cannot be allocated shows the fatal box and ends the program with status 0.
TEST(MonitorListFatal, UnallocatableListShowsTheBoxAndExitsWithZero) {
    zeb_test::ProcessOptions options;
    options.env["DISPLAY"] = std::nullopt;  // headless: the box goes to standard error
    options.env["WAYLAND_DISPLAY"] = std::nullopt;
    options.env["QT_QPA_PLATFORM"] = std::nullopt;
    options.env["ASAN_OPTIONS"] =
        "detect_leaks=0:allocator_may_return_null=1:max_allocation_size=4294967296";
    const auto result = zeb_test::runProcess({probePath(), "alloc-fail"}, options);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out.find("returned"), std::string::npos);
    EXPECT_NE(result.err.find("Eorror"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Memory not allocated!\nProgram will exit"), std::string::npos)
        << result.err;
}

}  // namespace
