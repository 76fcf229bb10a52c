// SPDX-License-Identifier: MIT
// ZEB_GetFileSize and ZEB_File_isExist.
#include <ZebLib.h>
#include <gtest/gtest.h>
#include <filesystem>

#include "file_fixture.h"

namespace {

namespace fs = std::filesystem;

class FileSize : public zeb_test::FileFixture {
protected:
    void SetUp() override {
        writeFile("empty.bin", "");
        // The length constructor keeps the embedded NUL, giving five bytes where a plain literal
        // would give two.
        writeFile("five.bin", std::string("ab\0cd", 5));
        fs::create_directory(tmp / "dir");
    }
};

TEST_F(FileSize, MeasuresFilesThatOpen) {
    struct Case {
        std::string name;
        long size;
    };
    for (const Case &c : {Case{"empty.bin", 0}, Case{"five.bin", 5}}) {
        SCOPED_TRACE(c.name);
        // Starting at -42, which no size takes, shows the size was written through the pointer.
        long stored = -42;
        EXPECT_EQ(ZEB_GetFileSize(at(c.name).c_str(), &stored), c.size);
        EXPECT_EQ(stored, c.size);
        EXPECT_EQ(ZEB_File_isExist(at(c.name).c_str()), 1);
    }
}

// A directory opens for reading on this system, but it is not an existing file.
TEST_F(FileSize, TreatsDirectoriesAndMissingFilesAsNotThere) {
    for (const std::string &path :
         {at("dir"), at("missing"), at("five.bin/below"), std::string()}) {
        SCOPED_TRACE(path);
        long stored = -42;
        EXPECT_EQ(ZEB_GetFileSize(path.c_str(), &stored), -1);
        EXPECT_EQ(stored, -42);  // unchanged
        EXPECT_EQ(ZEB_File_isExist(path.c_str()), 0);
    }
    long stored = -42;
    // A null path fails like a missing file.
    EXPECT_EQ(ZEB_GetFileSize(nullptr, &stored), -1);
    EXPECT_EQ(ZEB_File_isExist(nullptr), 0);
}

TEST_F(FileSize, TakesANullSizePointer) {
    // Without a place to store it, the size still comes back as the return value.
    EXPECT_EQ(ZEB_GetFileSize(at("five.bin").c_str(), nullptr), 5);
}

}  // namespace
