// SPDX-License-Identifier: MIT
// ZEB_File_MoveBak where no question is asked.
#include <ZebLib.h>
#include <gtest/gtest.h>
#include <filesystem>

#include "file_fixture.h"

namespace {

namespace fs = std::filesystem;

class MoveBak : public zeb_test::FileFixture {};

TEST_F(MoveBak, MovesAFileToItsBackupName) {
    writeFile("설정.ini", "new");  // a CP949 name
    EXPECT_EQ(ZEB_File_MoveBak(at("설정.ini").c_str(), 0), 1);
    EXPECT_EQ(readFile("설정.ini"), "<missing>");
    EXPECT_EQ(readFile("설정.ini.bak"), "new");
}

TEST_F(MoveBak, ReplacesAnExistingBackupWithoutAskingWhenAllowed) {
    writeFile("a.ini", "new");
    writeFile("a.ini.bak", "old");
    EXPECT_EQ(ZEB_File_MoveBak(at("a.ini").c_str(), 1), 1);
    EXPECT_EQ(readFile("a.ini"), "<missing>");
    EXPECT_EQ(readFile("a.ini.bak"), "new");
}

TEST_F(MoveBak, ReportsAMissingFileAndTouchesNothing) {
    fs::create_directory(tmp / "dir.ini");
    for (const std::string &path : {at("missing.ini"), at("dir.ini"), std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ZEB_File_MoveBak(path.c_str(), 1), 2);
    }
    EXPECT_EQ(ZEB_File_MoveBak(nullptr, 1), 2);
    EXPECT_FALSE(fs::exists(tmp / "missing.ini.bak"));
    EXPECT_FALSE(fs::exists(tmp / "dir.ini.bak"));
    EXPECT_TRUE(fs::is_directory(tmp / "dir.ini"));
}

// A directory under the backup name is not a backup file: the move fails and both stay.
TEST_F(MoveBak, NeverReplacesADirectoryUnderTheBackupName) {
    writeFile("a.ini", "new");
    fs::create_directory(tmp / "a.ini.bak");
    writeFile("a.ini.bak/inside", "kept");
    EXPECT_EQ(ZEB_File_MoveBak(at("a.ini").c_str(), 1), 0);
    EXPECT_EQ(readFile("a.ini"), "new");
    EXPECT_EQ(readFile("a.ini.bak/inside"), "kept");
}

// The backup path adds four bytes to a working text of 259: a path of up to 255 bytes moves,
// a longer one is refused before anything is looked at or changed.
TEST_F(MoveBak, RefusesAPathTooLongForItsBackupName) {
    const auto fileOfPathLength = [&](std::size_t length) {
        fs::path dir = tmp.path() / std::string(100, 'd');
        fs::create_directories(dir);
        const std::size_t used = dir.native().size() + 1;
        const fs::path file = dir / std::string(length - used, 'f');
        std::ofstream(file) << "content";
        return file.string();
    };
    const std::string fits = fileOfPathLength(255);
    const std::string tooLong = fileOfPathLength(256);
    ASSERT_EQ(fits.size(), 255u);
    ASSERT_EQ(tooLong.size(), 256u);

    EXPECT_EQ(ZEB_File_MoveBak(tooLong.c_str(), 1), 0);
    EXPECT_TRUE(fs::exists(tooLong));
    EXPECT_FALSE(fs::exists(tooLong + ".bak"));

    EXPECT_EQ(ZEB_File_MoveBak(fits.c_str(), 1), 1);
    EXPECT_FALSE(fs::exists(fits));
    EXPECT_TRUE(fs::exists(fits + ".bak"));
}

}  // namespace
