// SPDX-License-Identifier: MIT
// GetProjectDir and MakePathname.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include "environment.h"
#include "process.h"
#include "rte.h"

namespace {

namespace fs = std::filesystem;

// The expected directory comes from /proc/self/exe, so the test passes only when GetProjectDir
// names the directory this test binary runs from, with no separator at its end.
TEST(GetProjectDir, GivesTheDirectoryOfTheRunningExecutable) {
    char dir[RTE_MAX_PATHNAME_LEN] = {};
    ASSERT_EQ(GetProjectDir(dir), RTE_SUCCESS);
    EXPECT_EQ(fs::path(dir), zeb_test::selfDirectory());
    EXPECT_NE(std::string(dir).back(), '/');
}

TEST(GetProjectDir, RefusesANullBuffer) {
    EXPECT_EQ(GetProjectDir(nullptr), RTE_ERR_INVALID_ARGUMENT);
}

// A program in a directory whose path does not fit the 260-byte buffer gets an error and an
// empty text, never a cut path; one that fits gets its directory.
TEST(GetProjectDir, ReportsADirectoryTooLongForThePathBuffer) {
    // Everything copied or created below lives under tmp and is removed with it when the test
    // ends.
    zeb_test::TempDir tmp;
    // The probe, built beside this test, prints GetProjectDir's result code and then its text, one
    // per line.
    const fs::path probe = zeb_test::selfDirectory() / "rte_project_dir_probe";
    fs::path tooLong = tmp.path();
    while (tooLong.native().size() < RTE_MAX_PATHNAME_LEN) tooLong /= std::string(50, 'd');
    // The probe is copied into dir and run from there, so the running program's directory is dir
    // itself.
    const auto runFrom = [&](const fs::path &dir) {
        fs::create_directories(dir);
        fs::copy_file(probe, dir / "probe");
        return zeb_test::runProcess({(dir / "probe").string()});
    };

    const auto fits = runFrom(tmp / "short");
    ASSERT_EQ(fits.exitStatus, 0) << fits.err;
    // The expected text uses the canonical form of the directory, so any symbolic link in the
    // temporary path must come out resolved.
    EXPECT_EQ(fits.out, "0\n" + fs::canonical(tmp / "short").string() + "\n");

    const auto tooLongRun = runFrom(tooLong);
    ASSERT_EQ(tooLongRun.exitStatus, 0) << tooLongRun.err;
    // The probe's buffer starts as "unchanged", so an empty second line shows that GetProjectDir
    // cleared it on failure.
    EXPECT_EQ(tooLongRun.out, std::to_string(RTE_ERR_BUFFER_TOO_SMALL) + "\n\n");
}

TEST(MakePathname, JoinsDirectoryAndName) {
    struct Case {
        const char *dir;
        const char *name;
        const char *expected;
    };
    const Case cases[] = {
        {"/home/user", "ZEBVORNIX.ini", "/home/user/ZEBVORNIX.ini"},
        {"/home/user/", "ZEBVORNIX.ini", "/home/user/ZEBVORNIX.ini"},  // trailing slash kept once
        {"/", "etc", "/etc"},
        {"", "relative.ini", "relative.ini"},  // no directory: the name alone, not "/name"
        {"dir", "", "dir/"},
    };
    for (const Case &c : cases) {
        // Labels any failure below with the case's directory and name.
        SCOPED_TRACE(std::string(c.dir) + " + " + c.name);
        // Prefilled so that a result not written in full, or not terminated, shows up as a
        // mismatch.
        char out[RTE_MAX_PATHNAME_LEN] = "garbage";
        EXPECT_EQ(MakePathname(c.dir, c.name, out), RTE_SUCCESS);
        EXPECT_STREQ(out, c.expected);
    }
}

TEST(MakePathname, RefusesAResultThatDoesNotFitAndLeavesTheBufferEmpty) {
    const std::string dir(200, 'd');
    // dir + '/' + name: 259 bytes fit with the terminator, 260 do not.
    const std::string fitting(RTE_MAX_PATHNAME_LEN - 1 - dir.size() - 1, 'n');
    // fitting has 260 - 1 - 200 - 1 = 58 characters, so dir + '/' + fitting is 259 characters; one
    // more character makes 260, which leaves no room for the terminator.
    const std::string tooLong = fitting + "x";
    char out[RTE_MAX_PATHNAME_LEN];
    EXPECT_EQ(MakePathname(dir.c_str(), fitting.c_str(), out), RTE_SUCCESS);
    EXPECT_EQ(std::string(out).size(), RTE_MAX_PATHNAME_LEN - 1);
    EXPECT_EQ(MakePathname(dir.c_str(), tooLong.c_str(), out), RTE_ERR_BUFFER_TOO_SMALL);
    // After the failure the buffer holds an empty text, not a cut path.
    EXPECT_STREQ(out, "");
}

TEST(MakePathname, RefusesNullArguments) {
    char out[RTE_MAX_PATHNAME_LEN] = "garbage";
    EXPECT_EQ(MakePathname(nullptr, "a", out), RTE_ERR_INVALID_ARGUMENT);
    // Only the first call can show the clearing; the last has no buffer to clear.
    EXPECT_STREQ(out, "");
    EXPECT_EQ(MakePathname("a", nullptr, out), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(MakePathname("a", "b", nullptr), RTE_ERR_INVALID_ARGUMENT);
}

}  // namespace
