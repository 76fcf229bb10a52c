// SPDX-License-Identifier: MIT
// Saving when the file cannot be written: the save reports failure, the old file stays byte for
// byte as it was, and no temporary file is left behind. Also the temporary file's name: never
// an existing link, directory or FIFO, and a clear error when all thousand names are taken.
// Every case runs twice: with the temporary file unnamed until the end (what a save does
// wherever it can) and named from the start (the fallback).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "IniStore.h"
#include "ReplacingFile.h"
#include "ZebLib.h"
#include "bounded_child.h"
#include "environment.h"
#include "temp_kinds.h"
#include "test_files.h"
#include "unprivileged.h"

namespace fs = std::filesystem;
using zeb::ini::TempKind;

namespace {

const std::string kOldFile = "[S]\r\nold = 1\r\n\r\n";

// Names in the directory other than `keep`.
std::vector<std::string> strayFiles(const fs::path &dir, const std::string &keep) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir))
        if (entry.path().filename() != keep) names.push_back(entry.path().filename());
    return names;
}

class WriteFailure : public testing::TestWithParam<TempKind> {
protected:
    void SetUp() override {
        // The unprivileged child must reach the directories.
        fs::permissions(root_.path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directory(dir_);
    }

    // Saves `items` string items of 99 bytes each to `path`, as the registry's Save does: the
    // write's result (0 or an error code), and in *cause the errno it left.
    static int saveSettings(const fs::path &path, int items, int *cause = nullptr) {
        IniStore store = Ini_New(1);
        const std::string text(99, 'v');
        for (int i = 0; i < items; ++i)
            Ini_PutString(store, "S", ("key" + std::to_string(i)).c_str(), text.c_str());
        errno = 0;
        const int result = zeb::ini::writeStoreToFile(store, path.c_str(), GetParam());
        if (cause) *cause = errno;
        Ini_Dispose(store);
        return result;
    }

    // Runs the save unprivileged: 1 when it gave `expected`, with errno `expectedCause`.
    static int saveUnprivilegedGives(const fs::path &path, int items, int expected,
                                     int expectedCause) {
        return zeb_test::runUnprivileged([&] {
            int cause = 0;
            return saveSettings(path, items, &cause) == expected && cause == expectedCause;
        });
    }

    zeb_test::TempDir root_;
    fs::path dir_ = root_ / "d";
    fs::path target_ = dir_ / "settings.ini";
};

TEST_P(WriteFailure, UnwritableDirectory) {
    zeb_test::writeFile(target_, kOldFile);
    fs::permissions(target_, fs::perms::all);  // the file itself is writable
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(saveUnprivilegedGives(target_, 10, INI_ERR_CANNOT_CREATE_TEMP, EACCES), 1);
    EXPECT_EQ(saveUnprivilegedGives(dir_ / "new.ini", 1, INI_ERR_ACCESS_DENIED, EACCES), 1);
    EXPECT_EQ(zeb_test::readFile(target_), kOldFile);
    EXPECT_TRUE(strayFiles(dir_, "settings.ini").empty());
}

TEST_P(WriteFailure, ReadOnlyTarget) {
    zeb_test::writeFile(target_, kOldFile);
    fs::permissions(target_,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir_, fs::perms::all);
    EXPECT_EQ(saveUnprivilegedGives(target_, 10, INI_ERR_ACCESS_DENIED, EACCES), 1);
    EXPECT_EQ(zeb_test::readFile(target_), kOldFile);
    EXPECT_TRUE(strayFiles(dir_, "settings.ini").empty());
}

TEST_P(WriteFailure, FullDiskOnASmallFilesystem) {
    if (geteuid() != 0 || ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (the file-size limit test covers it)";
    zeb_test::writeFile(target_, kOldFile);
    int cause = 0;
    const int code = saveSettings(target_, 2000, &cause);  // about 240 KB of settings
    const std::string after = zeb_test::readFile(target_);
    const auto stray = strayFiles(dir_, "settings.ini");
    ::umount(dir_.c_str());
    EXPECT_EQ(code, INI_ERR_DISK_FULL);
    EXPECT_EQ(cause, ENOSPC);
    EXPECT_EQ(after, kOldFile);
    EXPECT_TRUE(stray.empty());
}

TEST_P(WriteFailure, FileSizeLimitReached) {
    zeb_test::writeFile(target_, kOldFile);
    fs::permissions(target_, fs::perms::all);
    fs::permissions(dir_, fs::perms::all);
    const int result = zeb_test::runUnprivileged([&] {
        // Writes past the limit fail with EFBIG instead of killing the process.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t{16} * 1024, rlim_t{16} * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        int cause = 0;
        return saveSettings(target_, 2000, &cause) == INI_ERR_IO && cause == EFBIG;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(zeb_test::readFile(target_), kOldFile);
    EXPECT_TRUE(strayFiles(dir_, "settings.ini").empty());
}

TEST_P(WriteFailure, NoFileDescriptorLeft) {
    zeb_test::writeFile(target_, kOldFile);
    const int result = zeb_test::runUnprivileged([&] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_NOFILE, &none);
        int cause = 0;
        return saveSettings(target_, 1, &cause) == INI_ERR_TOO_MANY_FILES && cause == EMFILE;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(zeb_test::readFile(target_), kOldFile);
    EXPECT_TRUE(strayFiles(dir_, "settings.ini").empty());
}

// Names of the temporary file's pattern that are links, directories or FIFOs are passed by:
// never followed, waited on, written or removed. When all thousand names are taken that way,
// the save goes through under a random name, and leaves every taken name as it was.
TEST_P(WriteFailure, TemporaryNamesInUseAreSkippedNeverFollowed) {
    fs::permissions(dir_, fs::perms::all);
    zeb_test::writeFile(target_, kOldFile);
    const fs::path victim = root_ / "victim";
    zeb_test::writeFile(victim, "untouched");
    fs::create_directory(dir_ / "ini$$0.TMP");
    fs::create_symlink(victim, dir_ / "ini$$1.TMP");
    fs::create_symlink(root_ / "nowhere", dir_ / "ini$$2.TMP");
    ASSERT_EQ(mkfifo((dir_ / "ini$$3.TMP").c_str(), 0600), 0);
    const auto taken = strayFiles(dir_, "settings.ini");
    const zeb_test::BoundedResult saved =
        zeb_test::runBounded(10, [&] { return -saveSettings(target_, 1); });
    EXPECT_FALSE(saved.timedOut);
    EXPECT_EQ(saved.exitCode, 0);
    EXPECT_EQ(zeb_test::readFile(victim), "untouched");
    EXPECT_FALSE(fs::exists(root_ / "nowhere"));
    EXPECT_EQ(strayFiles(dir_, "settings.ini"), taken);
    const std::string written = zeb_test::readFile(target_);
    EXPECT_EQ(written.substr(0, 5), "[S]\r\n");

    for (int n = 4; n < 1000; ++n)
        fs::create_symlink(root_ / "nowhere", dir_ / ("ini$$" + std::to_string(n) + ".TMP"));
    const auto allTaken = strayFiles(dir_, "settings.ini");
    EXPECT_EQ(saveSettings(target_, 2), 0);
    EXPECT_NE(zeb_test::readFile(target_), written);
    EXPECT_EQ(strayFiles(dir_, "settings.ini"), allTaken);
    EXPECT_FALSE(fs::exists(root_ / "nowhere"));
}

// The new version keeps the old one's mode, and its owner and group as far as the saver may set
// them: root saving a user's file leaves it the user's; a user who may not give the file its old
// group still saves it, as their own.
TEST_P(WriteFailure, ModeOwnerAndGroupOfTheOldFileAreKept) {
    constexpr uid_t kNobody = 65534;
    const uid_t me = geteuid();
    const gid_t myGroup = getegid();
    const struct {
        const char *what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool byNobody;  // saved by user 65534 (only when the test runs as root)
        uid_t ownerAfter;
        gid_t groupAfter;
    } cases[] = {
        {"the saver's own private file", me, myGroup, 0600, false, me, myGroup},
        {"a user's file saved by root", kNobody, kNobody, 0640, false, kNobody, kNobody},
        {"a user's file in root's group, saved by root", kNobody, 0, 0604, false, kNobody, 0},
        {"the user's own file in a group not theirs", kNobody, 0, 0660, true, kNobody, kNobody},
    };
    fs::permissions(dir_, fs::perms::all);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (me != 0 && (c.owner != me || c.byNobody)) continue;  // needs a second user
        zeb_test::writeFile(target_, kOldFile);
        ASSERT_EQ(chown(target_.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(target_.c_str(), c.mode), 0);
        if (c.byNobody) {
            EXPECT_EQ(zeb_test::runUnprivileged([&] { return saveSettings(target_, 1) == 0; }), 1);
        } else {
            ASSERT_EQ(saveSettings(target_, 1), 0);
        }
        struct stat after {};
        ASSERT_EQ(stat(target_.c_str(), &after), 0);
        EXPECT_NE(zeb_test::readFile(target_), kOldFile);
        EXPECT_EQ(after.st_uid, c.ownerAfter);
        EXPECT_EQ(after.st_gid, c.groupAfter);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
    }
}

INSTANTIATE_TEST_SUITE_P(TempKinds, WriteFailure, zeb_test::kTempKinds, zeb_test::tempKindName);

}  // namespace
