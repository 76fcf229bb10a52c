// The install contract: an installed tree is enough to build a C program against ZebLib and the
// engine, with pkg-config alone or with CMake's find_package, and the program runs.
#include <gtest/gtest.h>

#include <sstream>

#include "environment.h"
#include "process.h"

namespace {

std::vector<std::string> words(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

const std::map<std::string, std::optional<std::string>> kHeadless = {
    {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};

class Install : public ::testing::Test {
protected:
    void SetUp() override {
        const auto r = zeb_test::runProcess(
            {"cmake", "--install", ZEB_TEST_BINARY_DIR, "--prefix", prefix().string()});
        ASSERT_EQ(r.exitStatus, 0) << r.out << r.err;
    }
    std::filesystem::path prefix() const { return dir_ / "prefix"; }
    zeb_test::TempDir dir_;
};

}  // namespace

TEST_F(Install, PkgConfigAloneBuildsAndLinksACProgram) {
    for (const char *file : {"include/ZebLib.h", "include/rte.h", "lib/pkgconfig/zeblib.pc",
                             "lib/cmake/ZebLib/ZebLibConfig.cmake"})
        EXPECT_TRUE(std::filesystem::exists(prefix() / file)) << file;

    zeb_test::ProcessOptions pc;
    pc.env["PKG_CONFIG_PATH"] = (prefix() / "lib/pkgconfig").string();
    const auto flags = zeb_test::runProcess({"pkg-config", "--cflags", "--libs", "zeblib"}, pc);
    ASSERT_EQ(flags.exitStatus, 0) << flags.err;

    const auto exe = (dir_.path() / "probe").string();
    std::vector<std::string> cc = {"cc", "-o", exe, CONSUMER_DIR "/probe.c"};
    if (ZEB_SANITIZE_BUILD) cc.push_back("-fsanitize=address,undefined");
    for (auto &w : words(flags.out)) cc.push_back(w);
    const auto built = zeb_test::runProcess(cc);
    ASSERT_EQ(built.exitStatus, 0) << built.err;

    zeb_test::ProcessOptions run;
    run.env = kHeadless;
    const auto r = zeb_test::runProcess({exe}, run);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.out, "weekday=3\n");
}

TEST_F(Install, FindPackageGivesTheZebLibTarget) {
    const auto build = (dir_.path() / "consumer-build").string();
    std::vector<std::string> configure = {"cmake", "-S", CONSUMER_DIR, "-B", build,
                                          "-DCMAKE_PREFIX_PATH=" + prefix().string()};
    if (ZEB_SANITIZE_BUILD) configure.push_back("-DCMAKE_C_FLAGS=-fsanitize=address,undefined");
    const auto c = zeb_test::runProcess(configure);
    ASSERT_EQ(c.exitStatus, 0) << c.out << c.err;
    const auto b = zeb_test::runProcess({"cmake", "--build", build});
    ASSERT_EQ(b.exitStatus, 0) << b.out << b.err;

    zeb_test::ProcessOptions run;
    run.env = kHeadless;
    const auto r = zeb_test::runProcess({build + "/probe"}, run);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.out, "weekday=3\n");
}
