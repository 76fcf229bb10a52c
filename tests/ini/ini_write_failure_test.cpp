// Saving when the file cannot be written: the save reports failure, the old file stays byte for
// byte as it was, and no temporary file is left behind. Also the temporary file's name: never
// an existing file or link, and a clear error when all thousand names are taken.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "IniStore.h"
#include "ZebLib.h"
#include "environment.h"
#include "test_files.h"
#include "unprivileged.h"

namespace fs = std::filesystem;

namespace {

const std::string kOldFile = "[S]\r\nold = 1\r\n\r\n";

// Names in the directory other than `keep`.
std::vector<std::string> strayFiles(const fs::path &dir, const std::string &keep) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir))
        if (entry.path().filename() != keep) names.push_back(entry.path().filename());
    return names;
}

// Saves `items` string items of 200 bytes each to `path` through a registry: 1 or 0.
int saveSettings(const std::string &path, int items) {
    static char buffers[2000][100];
    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, items);
    const std::string text(99, 'v');
    for (int i = 0; i < items; ++i)
        ini.AddItemString(&ini, "S", 0, buffers[i], ("key" + std::to_string(i)).c_str(),
                          text.c_str(), 0, 0);
    const int result = ini.Save(&ini, path.c_str(), 0);
    ZEB_INI_Finish(&ini);
    return result;
}

class WriteFailure : public testing::Test {
protected:
    void SetUp() override {
        // The unprivileged child must reach the directories.
        fs::permissions(root_.path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directory(dir_);
    }
    zeb_test::TempDir root_;
    fs::path dir_ = root_ / "d";
    fs::path target_ = dir_ / "settings.ini";
};

TEST_F(WriteFailure, UnwritableDirectory) {
    zeb_test::writeFile(target_, kOldFile);
    fs::permissions(target_, fs::perms::all);  // the file itself is writable
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(zeb_test::runUnprivileged([&] { return saveSettings(target_, 10); }), 0);
    EXPECT_EQ(zeb_test::runUnprivileged([&] {
                  IniStore store = Ini_New(1);
                  Ini_PutInt(store, "S", "k", 1);
                  const int result = Ini_WriteToFile(store, (dir_ / "new.ini").c_str());
                  Ini_Dispose(store);
                  return result == INI_ERR_ACCESS_DENIED ? 1 : 0;
              }),
              1);
    EXPECT_EQ(zeb_test::readFile(target_), kOldFile);
    EXPECT_TRUE(strayFiles(dir_, "settings.ini").empty());
}

TEST_F(WriteFailure, ReadOnlyTarget) {
    zeb_test::writeFile(target_, kOldFile);
    fs::permissions(target_,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir_, fs::perms::all);
    EXPECT_EQ(zeb_test::runUnprivileged([&] { return saveSettings(target_, 10); }), 0);
    EXPECT_EQ(zeb_test::runUnprivileged([&] {
                  IniStore store = Ini_New(1);
                  const int result = Ini_WriteToFile(store, target_.c_str());
                  Ini_Dispose(store);
                  return result == INI_ERR_ACCESS_DENIED ? 1 : 0;
              }),
              1);
    EXPECT_EQ(zeb_test::readFile(target_), kOldFile);
    EXPECT_TRUE(strayFiles(dir_, "settings.ini").empty());
}

TEST_F(WriteFailure, FullDiskOnASmallFilesystem) {
    if (geteuid() != 0 || ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (the file-size limit test covers it)";
    zeb_test::writeFile(target_, kOldFile);
    const int saved = saveSettings(target_, 2000);  // about 240 KB of settings
    int code = 0;
    {
        IniStore store = Ini_New(1);
        for (int i = 0; i < 2000; ++i)
            Ini_PutString(store, "S", ("k" + std::to_string(i)).c_str(),
                          std::string(99, 'v').c_str());
        code = Ini_WriteToFile(store, target_.c_str());
        Ini_Dispose(store);
    }
    const std::string after = zeb_test::readFile(target_);
    const auto stray = strayFiles(dir_, "settings.ini");
    ::umount(dir_.c_str());
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(code, INI_ERR_DISK_FULL);
    EXPECT_EQ(after, kOldFile);
    EXPECT_TRUE(stray.empty());
}

TEST_F(WriteFailure, FileSizeLimitReached) {
    zeb_test::writeFile(target_, kOldFile);
    const int result = zeb_test::runUnprivileged([&] {
        // Writes past the limit fail with EFBIG instead of killing the process.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16 * 1024, 16 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        return saveSettings(target_, 2000) == 0 ? 1 : 0;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(zeb_test::readFile(target_), kOldFile);
    EXPECT_TRUE(strayFiles(dir_, "settings.ini").empty());
}

TEST_F(WriteFailure, NoFileDescriptorLeft) {
    zeb_test::writeFile(target_, kOldFile);
    const int result = zeb_test::runUnprivileged([&] {
        IniStore store = Ini_New(1);
        Ini_PutInt(store, "S", "k", 1);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_NOFILE, &none);
        const int code = Ini_WriteToFile(store, target_.c_str());
        Ini_Dispose(store);
        return code == INI_ERR_TOO_MANY_FILES ? 1 : 0;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(zeb_test::readFile(target_), kOldFile);
    EXPECT_TRUE(strayFiles(dir_, "settings.ini").empty());
}

TEST_F(WriteFailure, TemporaryNamesInUseAreSkippedNeverFollowed) {
    fs::permissions(dir_, fs::perms::all);
    zeb_test::writeFile(target_, kOldFile);
    const fs::path victim = root_ / "victim";
    zeb_test::writeFile(victim, "untouched");
    zeb_test::writeFile(dir_ / "ini$$0.TMP", "someone else's");
    fs::create_symlink(victim, dir_ / "ini$$1.TMP");
    fs::create_symlink(root_ / "nowhere", dir_ / "ini$$2.TMP");
    ASSERT_EQ(saveSettings(target_, 1), 1);
    EXPECT_EQ(zeb_test::readFile(victim), "untouched");
    EXPECT_EQ(zeb_test::readFile(dir_ / "ini$$0.TMP"), "someone else's");
    EXPECT_FALSE(fs::exists(root_ / "nowhere"));
    EXPECT_FALSE(fs::exists(dir_ / "ini$$3.TMP"));
    EXPECT_EQ(zeb_test::readFile(target_).substr(0, 5), "[S]\r\n");

    for (int n = 3; n < 1000; ++n)
        zeb_test::writeFile(dir_ / ("ini$$" + std::to_string(n) + ".TMP"), "");
    IniStore store = Ini_New(1);
    EXPECT_EQ(Ini_WriteToFile(store, target_.c_str()), INI_ERR_NO_TEMP_NAME);
    Ini_Dispose(store);
}

TEST_F(WriteFailure, PermissionsOfTheOldFileAreKept) {
    zeb_test::writeFile(target_, kOldFile);
    fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(saveSettings(target_, 1), 1);
    EXPECT_EQ(fs::status(target_).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
