// SPDX-License-Identifier: MIT
// ZEB_isFile, ZEB_isDirectory/ZEB_isFolder and ZEB_ConfirmDirectory/ZEB_ConfirmFolder.
#include <ZebLib.h>
#include <gtest/gtest.h>
#include <filesystem>

#include "file_fixture.h"

namespace {

namespace fs = std::filesystem;

// Every test in this fixture starts with one regular file and one directory in the fixture's
// temporary folder, so a path's kind is known before each call.
class PathKind : public zeb_test::FileFixture {
protected:
    void SetUp() override {
        writeFile("setup.ini", "[a]\n");
        fs::create_directory(tmp / "data");
    }
};

// ZEB_isFolder is checked against the same column as ZEB_isDirectory, so the two must agree on
// every case.
TEST_F(PathKind, TellsFilesFromDirectories) {
    struct Case {
        std::string path;
        int isFile, isDirectory;
    };
    // A trailing slash on a directory still counts as a directory; a path that goes through a
    // regular file, a device, and the empty string are neither a file nor a directory.
    const Case cases[] = {
        {at("setup.ini"), 1, 0},
        {at("data"), 0, 1},
        {at("data/"), 0, 1},
        {at("missing"), 0, 0},
        {at("setup.ini/below"), 0, 0},
        {"/dev/null", 0, 0},  // a device is neither
        {"", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ZEB_isFile(c.path.c_str()), c.isFile);
        EXPECT_EQ(ZEB_isDirectory(c.path.c_str()), c.isDirectory);
        EXPECT_EQ(ZEB_isFolder(c.path.c_str()), c.isDirectory);
    }
    EXPECT_EQ(ZEB_isFile(nullptr), 0);
    EXPECT_EQ(ZEB_isDirectory(nullptr), 0);
}

TEST_F(PathKind, ConfirmDirectoryFindsOrCreatesTheLastComponentOnly) {
    using Confirm = int (*)(const char *);
    // Each entry point gets its own fresh TempDir, so "new" is really created by the call under
    // test rather than found from the previous round.
    for (const Confirm confirm : {&ZEB_ConfirmDirectory, &ZEB_ConfirmFolder}) {
        zeb_test::TempDir dir;
        fs::create_directory(dir / "existing");
        fs::create_directory(dir / ".hidden");
        std::ofstream(dir / "existing" / "keep.txt") << "kept";
        std::ofstream(dir / "file") << "a file";
        struct Case {
            std::string path;
            int result;
            bool directoryAfterwards;
        };
        // The order matters: "existing/nested" succeeds only because "existing" already exists,
        // while "missing/child" fails because only the last component is made.
        const Case cases[] = {
            {(dir / "existing").string(), 1, true},
            {(dir / "existing/").string(), 1, true},
            {(dir / ".hidden").string(), 1, true},
            {(dir / "new").string(), 1, true},
            {(dir / "existing/nested").string(), 1, true},
            {(dir / "missing/child").string(), 0, false},  // only one level is created
            {(dir / "file").string(), 0, false},           // a file of that name stays a file
            {(dir / "file/child").string(), 0, false},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.path);
            EXPECT_EQ(confirm(c.path.c_str()), c.result);
            // The filesystem is checked as well as the return value, so a failed call must leave
            // no directory behind.
            EXPECT_EQ(fs::is_directory(c.path), c.directoryAfterwards);
        }
        // keep.txt surviving shows that an existing directory is found, not removed and made
        // again.
        EXPECT_TRUE(fs::exists(dir / "existing" / "keep.txt"));  // found, not recreated
        EXPECT_FALSE(fs::exists(dir / "missing"));
        EXPECT_TRUE(fs::is_regular_file(dir / "file"));
        EXPECT_EQ(confirm(nullptr), 0);
    }
}

}  // namespace
