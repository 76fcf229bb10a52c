// SPDX-License-Identifier: MIT
// GetFirstFile: patterns in the last component, attribute selection, errors.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "environment.h"
#include "rte.h"

namespace {

namespace fs = std::filesystem;

struct Want {
    int normal = 0, readOnly = 0, hidden = 0, directory = 0;
};
constexpr Want kFiles{1, 0, 0, 0};
constexpr Want kDirectories{0, 0, 0, 1};
constexpr Want kReadOnly{0, 1, 0, 0};
constexpr Want kHidden{0, 0, 1, 0};

class FirstFile : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char *name : {"b.ini", "a.ini", "x[1].txt", "back\\slash", ".hidden.ini"})
            std::ofstream(tmp / name) << "x";
        std::ofstream(tmp / "ro.txt") << "x";
        fs::permissions(tmp / "ro.txt", fs::perms::owner_read);
        fs::create_directory(tmp / "sub");
        fs::create_directory(tmp / "zdir.ini");
        fs::create_directory(tmp / ".cfg");
    }
    int find(const std::string &pattern, Want w, std::string &name) const {
        char out[RTE_MAX_PATHNAME_LEN] = "unchanged";
        const std::string path = pattern.starts_with("/") ? pattern : (tmp / pattern).string();
        const int result =
            GetFirstFile(path.c_str(), w.normal, w.readOnly, 0, w.hidden, 0, w.directory, out);
        name = out;
        return result;
    }

    zeb_test::TempDir tmp;
};

TEST_F(FirstFile, FindsTheFirstWantedMatch) {
    struct Case {
        std::string pattern;
        Want want;
        int result;
        std::string name;
    };
    const Case cases[] = {
        {"*.ini", kFiles, 0, "a.ini"},  // first in byte order, wildcards skip ".hidden.ini"
        {"*.ini", kDirectories, 0, "zdir.ini"},  // only directories asked for
        {"?.ini", kFiles, 0, "a.ini"},
        {"*", kDirectories, 0, "sub"},  // ".cfg" needs its dot named
        {".*", kDirectories, 0, ".cfg"},
        {".cfg", kDirectories, 0, ".cfg"},
        {"*.txt", kReadOnly, 0, "ro.txt"},  // read-only by mode, even for the superuser
        {"*.ini", kHidden, -1, ""},         // a wildcard never matches the leading dot
        {".*.ini", kHidden, 0, ".hidden.ini"},
        {"x[1]*", kFiles, 0, "x[1].txt"},       // '[' stands for itself
        {"back\\*", kFiles, 0, "back\\slash"},  // so does a backslash
        {"sub", kDirectories, 0, "sub"},
        {"sub/", kDirectories, 0, "sub"},
        {"sub/.", kDirectories, 0, "."},
        {"/", kDirectories, 0, "/"},
        {"sub", kFiles, -1, ""},          // a directory where files are asked for
        {"a.ini", kDirectories, -1, ""},  // a file where directories are asked for
        {"missing", kDirectories, -1, ""},
        {"*.none", kFiles, -1, ""},
        {"sub/*", kFiles, -1, ""},  // an empty directory
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        std::string name;
        EXPECT_EQ(find(c.pattern, c.want, name), c.result);
        EXPECT_EQ(name, c.name);
    }
}

// Part of the path before the pattern missing or not a directory: an error, not "no match".
TEST_F(FirstFile, ReportsAMissingParentAsAnError) {
    for (const std::string pattern : {"missing/child", "missing/*", "a.ini/child", "a.ini/*"}) {
        SCOPED_TRACE(pattern);
        std::string name;
        EXPECT_EQ(find(pattern, kDirectories, name), RTE_ERR_FILE_NOT_FOUND);
    }
}

TEST_F(FirstFile, RefusesMissingArguments) {
    char out[RTE_MAX_PATHNAME_LEN];
    EXPECT_EQ(GetFirstFile(nullptr, 1, 0, 0, 0, 0, 1, out), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(GetFirstFile("", 1, 0, 0, 0, 0, 1, out), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(GetFirstFile(tmp.str().c_str(), 1, 0, 0, 0, 0, 1, nullptr), RTE_ERR_INVALID_ARGUMENT);
}

}  // namespace
