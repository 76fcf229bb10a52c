// SPDX-License-Identifier: MIT
// C programs that link ZebLib: whatever they use of the engine, they end with the status their
// main returned (or 0 after the library's fatal message box), offscreen, on an X server and
// headless; a program that keeps to settings, dates and files never maps the window system,
// and runs where the engine's window-system layer is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "environment.h"
#include "process.h"
#include "rte.h"
#include "xvfb.h"

namespace {

constexpr int kMainStatus = 7;  // what the probe's main returns

using zeb_test::Environment;

Environment offscreen() {
    return {{"QT_QPA_PLATFORM", "offscreen"},
            {"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt}};
}

Environment headless() {
    return {{"QT_QPA_PLATFORM", std::nullopt},
            {"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt}};
}

zeb_test::ProcessResult runProbe(const std::vector<std::string> &args, const Environment &env) {
    std::vector<std::string> argv{CONSUMER_PROBE};
    argv.insert(argv.end(), args.begin(), args.end());
    zeb_test::ProcessOptions options;
    options.env = env;
    options.timeout = std::chrono::seconds(60);
    return zeb_test::runProcess(argv, options);
}

std::string describe(const zeb_test::ProcessResult &r) {
    return "status " + std::to_string(r.exitStatus) + ", signal " + std::to_string(r.signal) +
           "\nstdout:\n" + r.out + "\nstderr:\n" + r.err;
}

// One X server for the whole suite: each probe connects and leaves.
class ConsumerExit : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        zeb_test::ensureRuntimeDir();
        xvfb_ = new zeb_test::Xvfb();
    }
    static void TearDownTestSuite() {
        delete xvfb_;
        xvfb_ = nullptr;
    }
    static zeb_test::Xvfb *xvfb_;
};
zeb_test::Xvfb *ConsumerExit::xvfb_ = nullptr;

TEST_P(ConsumerExit, EndsWithMainsStatusOffscreenAndOnAnXServer) {
    ASSERT_TRUE(xvfb_->started());
    for (const auto &[where, env] :
         {std::pair{"offscreen", offscreen()}, std::pair{"Xvfb", xvfb_->environment()}}) {
        SCOPED_TRACE(where);
        const auto r = runProbe({GetParam()}, env);
        EXPECT_EQ(r.signal, 0) << describe(r);
        EXPECT_EQ(r.exitStatus, kMainStatus) << describe(r);
        EXPECT_NE(r.out.find("main: end"), std::string::npos) << describe(r);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryUse, ConsumerExit,
                         testing::Values("none", "metafont", "panel-shown", "panel-hidden",
                                         "panel-discarded", "own-init-paired", "own-init-unpaired",
                                         "own-init-closed-twice", "own-init-fork"),
                         [](const testing::TestParamInfo<std::string> &info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(ConsumerExit, FatalMessageBoxAnsweredOnAnXServerEndsWithStatusZero) {
    ASSERT_TRUE(xvfb_->started());
    const auto env = xvfb_->environment();
    // The user presses Return on the box once it is there.
    std::thread user([&env] {
        std::string id;
        zeb_test::waitFor(
            [&] {
                id.clear();
                return zeb_test::runQuietly({"xdotool", "search", "--name", "INI Error"}, env,
                                            &id) &&
                       !id.empty();
            },
            std::chrono::seconds(30));
        id = id.substr(0, id.find('\n'));
        zeb_test::runQuietly({"xdotool", "windowfocus", "--sync", id, "key", "Return"}, env);
    });
    const auto r = runProbe({"fatal-box"}, env);
    user.join();
    EXPECT_EQ(r.signal, 0) << describe(r);
    EXPECT_EQ(r.exitStatus, 0) << describe(r);
    EXPECT_EQ(r.out.find("not reached"), std::string::npos) << describe(r);
}

TEST(ConsumerHeadless, FatalMessageGoesToStandardErrorAndEndsWithStatusZero) {
    const auto r = runProbe({"fatal-box"}, headless());
    EXPECT_EQ(r.signal, 0) << describe(r);
    EXPECT_EQ(r.exitStatus, 0) << describe(r);
    EXPECT_NE(r.err.find("INI Error: Exceed maximum ini space!"), std::string::npos) << describe(r);
}

// Settings, dates and files need no window system, even when one is there to be had; a program
// that starts the engine itself maps none without a display either.
TEST_F(ConsumerExit, SettingsDatesAndFilesMapNoWindowSystem) {
    ASSERT_TRUE(xvfb_->started());
    zeb_test::TempDir dir;
    for (const auto &[where, env] :
         {std::pair{"headless", headless()}, std::pair{"Xvfb", xvfb_->environment()}}) {
        SCOPED_TRACE(where);
        const auto r = runProbe({"files", dir.str()}, env);
        EXPECT_EQ(r.exitStatus, kMainStatus) << describe(r);
        EXPECT_EQ(r.out.find("mapped:"), std::string::npos) << describe(r);
    }
    const auto own = runProbe({"own-init-files", dir.str()}, headless());
    EXPECT_EQ(own.exitStatus, kMainStatus) << describe(own);
    EXPECT_EQ(own.out.find("mapped:"), std::string::npos) << describe(own);
}

// A program that names a display starts the toolkit in its InitRTE: it works when the display
// is there, and InitRTE refuses the start (0) when it cannot be reached.
TEST_F(ConsumerExit, OwnInitWithADisplayNamedStartsOnlyWhereItCanBeReached) {
    ASSERT_TRUE(xvfb_->started());
    zeb_test::TempDir dir;
    const auto there = runProbe({"own-init-files", dir.str()}, xvfb_->environment());
    EXPECT_EQ(there.exitStatus, kMainStatus) << describe(there);
    auto unreachable = xvfb_->environment();
    unreachable["DISPLAY"] = ":987";  // no server of the tests uses this number
    const auto gone = runProbe({"own-init-files", dir.str()}, unreachable);
    EXPECT_EQ(gone.exitStatus, 2) << describe(gone);
}

// The libraries alone in a folder, as on a machine without Qt: the window-system layer is not
// beside the engine, so it cannot be loaded.
class WithoutWindowLayer : public testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        // Under the names the loader looks for (the sonames).
        fs::copy_file(ZEBLIB_SO, libs_ / ZEBLIB_SONAME);
        fs::copy_file(RTE_SO, libs_ / RTE_SONAME);
    }
    Environment environment() const {
        auto env = xvfb_.environment();
        env["LD_LIBRARY_PATH"] = libs_.str();
        return env;
    }
    zeb_test::TempDir libs_;
    zeb_test::Xvfb xvfb_;
};

// On a desktop (a display named) too, and when the program starts the engine itself: a missing
// layer is the machine's choice, not a fault, and only window calls are refused.
TEST_F(WithoutWindowLayer, SettingsDatesAndFilesStillWork) {
    for (const char *mode : {"files", "own-init-files"}) {
        zeb_test::TempDir dir;
        const auto r = runProbe({mode, dir.str()}, environment());
        EXPECT_EQ(r.exitStatus, kMainStatus) << mode << ": " << describe(r);
    }
}

TEST_F(WithoutWindowLayer, AWindowCallIsRefusedWithItsCodeAndAReason) {
    const auto r = runProbe({"window-call"}, environment());
    EXPECT_EQ(r.exitStatus, kMainStatus) << describe(r);
    EXPECT_NE(r.out.find("NewPanel: " + std::to_string(RTE_ERR_NO_WINDOW_SYSTEM)),
              std::string::npos)
        << describe(r);
    EXPECT_NE(r.err.find("window-system layer could not be loaded"), std::string::npos)
        << describe(r);
}

}  // namespace
