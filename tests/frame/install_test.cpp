// SPDX-License-Identifier: MIT
// The install contract: an installed tree, where it was installed or moved elsewhere as a whole,
// is enough to build a C and a C++ program against ZebLib and the engine with pkg-config alone
// or with CMake's find_package (warnings as errors), and the programs run: headless, and with a
// panel, which needs the engine's window-system layer from the same tree.
#include <gtest/gtest.h>

#include <sstream>

#include "environment.h"
#include "process.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> words(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The sanitizer option joins every probe build, for both tools and both languages, whenever
// ZEB_SANITIZE_BUILD is set; otherwise no flag is added.
std::vector<std::string> sanitizerFlags() {
    if (ZEB_SANITIZE_BUILD) return {"-fsanitize=address,undefined"};
    return {};
}

enum class Tree { AsInstalled, Moved };
enum class Tool { PkgConfig, FindPackage };

struct Layout {
    Tree tree;
    Tool tool;
};

// Joins both axes into the test name, so for example {Moved, PkgConfig} becomes
// "MovedWithPkgConfig".
std::string nameOf(const testing::TestParamInfo<Layout> &info) {
    return std::string(info.param.tree == Tree::AsInstalled ? "AsInstalled" : "Moved") +
           (info.param.tool == Tool::PkgConfig ? "WithPkgConfig" : "WithFindPackage");
}

class Install : public testing::TestWithParam<Layout> {
protected:
    // Each test installs afresh into its own temporary directory; for Moved the whole tree is then
    // renamed, so prefix_ names a place the install never saw.
    void SetUp() override {
        const auto installed = dir_ / "installed";
        const auto r = zeb_test::runProcess(
            {"cmake", "--install", ZEB_TEST_BINARY_DIR, "--prefix", installed.string()});
        // A failed install stops SetUp here with a fatal failure, so the test body does not run
        // against an empty prefix_.
        ASSERT_EQ(r.exitStatus, 0) << r.out << r.err;
        prefix_ = installed;
        if (GetParam().tree == Tree::Moved) {
            prefix_ = dir_ / "elsewhere" / "zeb";
            fs::create_directories(prefix_.parent_path());
            // The tree moves within the same temporary directory, so the rename stays on one
            // filesystem.
            fs::rename(installed, prefix_);
        }
    }

    // Builds probe (C) and probe_cxx (C++) with the layout's tool; their paths.
    std::vector<std::string> buildProbes() {
        // The consumer project finds ZebLib only through CMAKE_PREFIX_PATH; configure and build
        // failures are non-fatal, so the returned probe paths are still run and their failures are
        // reported too.
        if (GetParam().tool == Tool::FindPackage) {
            const auto build = (dir_ / "consumer-build").string();
            std::vector<std::string> configure = {
                "cmake", "-S",  CONSUMER_DIR,
                "-B",    build, "-DCMAKE_PREFIX_PATH=" + prefix_.string()};
            for (const auto &lang : {"C", "CXX"})
                for (const auto &flag : sanitizerFlags())
                    configure.push_back("-DCMAKE_" + std::string(lang) + "_FLAGS=" + flag);
            const auto c = zeb_test::runProcess(configure);
            EXPECT_EQ(c.exitStatus, 0) << c.out << c.err;
            const auto b = zeb_test::runProcess({"cmake", "--build", build});
            EXPECT_EQ(b.exitStatus, 0) << b.out << b.err;
            return {build + "/probe", build + "/probe_cxx"};
        }
        zeb_test::ProcessOptions pc;
        // Points pkg-config at the tree's own zeblib.pc; the flags it prints must reach headers
        // and libraries under prefix_, even after the tree has moved.
        pc.env["PKG_CONFIG_PATH"] = (prefix_ / "lib/pkgconfig").string();
        const auto flags = zeb_test::runProcess({"pkg-config", "--cflags", "--libs", "zeblib"}, pc);
        EXPECT_EQ(flags.exitStatus, 0) << flags.err;
        std::vector<std::string> probes;
        for (const auto &[compiler, source] :
             {std::pair{"cc", "probe.c"}, std::pair{"c++", "probe.cpp"}}) {
            // Executables are named after their source, such as pc-probe.c.out, so the C and C++
            // probes never overwrite each other.
            const auto exe = (dir_ / (std::string("pc-") + source + ".out")).string();
            std::vector<std::string> cc = {compiler,
                                           "-Wall",
                                           "-Wextra",
                                           "-Werror",
                                           "-o",
                                           exe,
                                           std::string(CONSUMER_DIR "/") + source};
            for (const auto &flag : sanitizerFlags()) cc.push_back(flag);
            // The pkg-config flags follow the source file, so the libraries come after the code
            // that uses them when linking.
            for (auto &w : words(flags.out)) cc.push_back(w);
            const auto built = zeb_test::runProcess(cc);
            EXPECT_EQ(built.exitStatus, 0) << built.err;
            probes.push_back(exe);
        }
        return probes;
    }

    zeb_test::TempDir dir_;
    fs::path prefix_;
};

TEST_P(Install, ConsumersBuildAndRun) {
    // These files must sit under the prefix in both layouts; librte_qt.so is the window-system
    // layer that the panel run needs.
    for (const char *file :
         {"include/zeblib/ZebLib.h", "include/zeblib/rte.h", "lib/pkgconfig/zeblib.pc",
          "lib/cmake/ZebLib/ZebLibConfig.cmake", "lib/rte-1/librte_qt.so"})
        EXPECT_TRUE(fs::exists(prefix_ / file)) << file;
    // rte.h's global names (Point, RECT) stay out of the shared include folder.
    EXPECT_FALSE(fs::exists(prefix_ / "include/rte.h"));
    zeb_test::ensureRuntimeDir();
    for (const auto &probe : buildProbes()) {
        SCOPED_TRACE(probe);
        // With every display variable unset, the probe must run without a window system and print
        // only its weekday line.
        zeb_test::ProcessOptions headless;
        headless.env = {{"DISPLAY", std::nullopt},
                        {"WAYLAND_DISPLAY", std::nullopt},
                        {"QT_QPA_PLATFORM", std::nullopt}};
        const auto r = zeb_test::runProcess({probe}, headless);
        EXPECT_EQ(r.exitStatus, 0) << r.err;
        EXPECT_EQ(r.out, "weekday=3\n");

        // The "window" argument also makes a panel, which loads the engine's window-system layer
        // from the same tree under Qt's offscreen platform.
        zeb_test::ProcessOptions offscreen;
        offscreen.env = {{"QT_QPA_PLATFORM", "offscreen"}};
        const auto w = zeb_test::runProcess({probe, "window"}, offscreen);
        EXPECT_EQ(w.exitStatus, 0) << w.err;
        EXPECT_EQ(w.out, "weekday=3\npanel=made\n");
    }
}

// Four instances, one for each pairing of tree layout and build tool, named by nameOf.
INSTANTIATE_TEST_SUITE_P(Layouts, Install,
                         testing::Values(Layout{Tree::AsInstalled, Tool::PkgConfig},
                                         Layout{Tree::AsInstalled, Tool::FindPackage},
                                         Layout{Tree::Moved, Tool::PkgConfig},
                                         Layout{Tree::Moved, Tool::FindPackage}),
                         nameOf);

}  // namespace
