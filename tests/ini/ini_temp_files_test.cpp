// SPDX-License-Identifier: MIT
// Temporary files that saves leave behind: a later save removes those of killed saves, and
// never one that a live save still holds, nor anything that merely looks like one (another
// name, a link, a directory, another user's file). Saves running side by side, each reclaiming
// while the others write, never take each other's files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "IniStore.h"
#include "ReplacingFile.h"
#include "environment.h"
#include "temp_kinds.h"
#include "test_files.h"
#include "unprivileged.h"

namespace fs = std::filesystem;
using zeb::ini::ReplacingFile;
using zeb::ini::TempKind;

namespace {

std::vector<std::string> namesIn(const fs::path &dir) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The save under test reclaims with the temporary file it starts as the parameter says.
class TempFiles : public testing::TestWithParam<TempKind> {
protected:
    zeb_test::TempDir root_;
    fs::path dir_ = root_ / "d";
    fs::path target_ = dir_ / "settings.ini";
};

TEST_P(TempFiles, LeftoversAreRemovedFilesHeldByLiveSavesAreNot) {
    fs::create_directory(dir_);
    zeb_test::writeFile(target_, "old");
    const fs::path victim = root_ / "victim";
    zeb_test::writeFile(victim, "untouched");

    // A live save, halfway through writing: it holds "ini$$0.TMP".
    ReplacingFile live;
    ASSERT_EQ(live.open(target_.c_str(), TempKind::Named), 0);
    live.write("live ");
    ASSERT_TRUE(fs::exists(dir_ / "ini$$0.TMP"));

    // A save killed halfway in another process: it passed the live save's file by and left
    // "ini$$1.TMP" behind.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplacingFile killed;
        if (killed.open(target_.c_str(), TempKind::Named) != 0) _exit(1);
        killed.write(std::string(20000, 'k'));  // more than the buffer: bytes reach the file
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(dir_ / "ini$$0.TMP"));
    ASSERT_TRUE(fs::exists(dir_ / "ini$$1.TMP"));

    // An older leftover, and things that are not leftovers of this store.
    zeb_test::writeFile(dir_ / "ini$$7.TMP", "left by a save killed long ago");
    const std::vector<std::string> otherFiles = {"ini$$07.TMP", "ini$$1000.TMP",  "ini$$2.tmp",
                                                 "ini$$.TMP",   "ini$$3.TMP.bak", "xini$$4.TMP"};
    for (const std::string &name : otherFiles) zeb_test::writeFile(dir_ / name, "someone else's");
    fs::create_symlink(victim, dir_ / "ini$$5.TMP");
    fs::create_directory(dir_ / "ini$$6.TMP");
    std::vector<std::string> expected = otherFiles;
    expected.insert(expected.end(), {"ini$$5.TMP", "ini$$6.TMP", "ini$$0.TMP", "settings.ini"});
    if (geteuid() == 0) {  // another user's leftover is that user's to remove
        zeb_test::writeFile(dir_ / "ini$$8.TMP", "another user's");
        ASSERT_EQ(chown((dir_ / "ini$$8.TMP").c_str(), 65534, 65534), 0);
        expected.push_back("ini$$8.TMP");
    }
    std::sort(expected.begin(), expected.end());

    ReplacingFile save;
    ASSERT_EQ(save.open(target_.c_str(), GetParam()), 0);
    save.write("saved");
    ASSERT_EQ(save.commit(), 0);
    EXPECT_EQ(zeb_test::readFile(target_), "saved");
    EXPECT_EQ(namesIn(dir_), expected);
    EXPECT_EQ(zeb_test::readFile(victim), "untouched");

    // The live save ends well, with all it wrote.
    live.write("save");
    EXPECT_EQ(live.commit(), 0);
    EXPECT_EQ(zeb_test::readFile(target_), "live save");
    EXPECT_FALSE(fs::exists(dir_ / "ini$$0.TMP"));
}

// A thousand leftovers take every name a temporary file may have; the next save clears them all
// and goes through.
TEST_P(TempFiles, AThousandLeftoversDoNotStopSaving) {
    fs::create_directory(dir_);
    zeb_test::writeFile(target_, "old");
    for (int n = 0; n < zeb::ini::kTempNames; ++n)
        zeb_test::writeFile(dir_ / ("ini$$" + std::to_string(n) + ".TMP"), "left behind");
    ReplacingFile save;
    ASSERT_EQ(save.open(target_.c_str(), GetParam()), 0);
    save.write("saved");
    ASSERT_EQ(save.commit(), 0);
    EXPECT_EQ(zeb_test::readFile(target_), "saved");
    EXPECT_EQ(namesIn(dir_), std::vector<std::string>{"settings.ini"});
}

// In a shared folder another user can take all thousand numbered names with files of theirs,
// which no save of ours may remove. Saves there still go through, under a random name that
// nobody could have taken in advance, and such a name left by a killed save is reclaimed like
// any other leftover.
TEST_P(TempFiles, NamesTakenByAnotherUserDoNotStopSaving) {
    fs::create_directory(dir_);
    // Root makes the other user's files; without root, links stand in for them (never removed
    // either).
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        fs::permissions(root_.path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        ASSERT_EQ(chmod(dir_.c_str(), 01777), 0);
    }
    for (int n = 0; n < zeb::ini::kTempNames; ++n) {
        const fs::path name = dir_ / ("ini$$" + std::to_string(n) + ".TMP");
        if (asRoot) {
            zeb_test::writeFile(name, "another user's");
            ASSERT_EQ(chown(name.c_str(), 65533, 65533), 0);
        } else {
            fs::create_symlink("nowhere", name);
        }
    }
    const std::vector<std::string> taken = namesIn(dir_);
    // Run as user 65534 in the shared folder, or as ourselves.
    const auto saveAs = [&](const std::function<int()> &body) {
        return asRoot ? zeb_test::runUnprivileged(body) : body();
    };
    const auto save = [&](std::string_view text) {
        return saveAs([&] {
            ReplacingFile file;
            if (file.open(target_.c_str(), GetParam()) != 0) return 1;
            file.write(text);
            return file.commit() == 0 ? 0 : 2;
        });
    };

    EXPECT_EQ(save("saved"), 0);
    EXPECT_EQ(zeb_test::readFile(target_), "saved");
    std::vector<std::string> expected = taken;
    expected.push_back("settings.ini");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir_), expected);

    // A save killed while its random name exists leaves it behind; the next one removes it.
    EXPECT_EQ(saveAs([&] {
                  const pid_t child = fork();
                  if (child == 0) {
                      ReplacingFile killed;
                      if (killed.open(target_.c_str(), TempKind::Named) != 0) _exit(1);
                      raise(SIGKILL);
                  }
                  int status = 0;
                  return waitpid(child, &status, 0) == child && WIFSIGNALED(status) ? 0 : 1;
              }),
              0);
    EXPECT_EQ(namesIn(dir_).size(), expected.size() + 1);
    EXPECT_EQ(save("again"), 0);
    EXPECT_EQ(zeb_test::readFile(target_), "again");
    EXPECT_EQ(namesIn(dir_), expected);
}

// Six processes save the same file over and over while saves that die halfway keep leaving
// temporary files behind, so that every save reclaims while others create, claim, write and
// rename. Were a reclaim ever to take a live save's file, that save would fail (its file gone)
// or put another save's half-written file in place; both are checked after every save.
TEST_P(TempFiles, SavesSideBySideNeverTakeEachOthersFiles) {
    fs::create_directory(dir_);
    constexpr int kSavers = 6;
    constexpr int kRounds = 300;
    constexpr int kItems = 50;
    std::vector<pid_t> savers;
    for (int s = 0; s < kSavers; ++s) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child != 0) {
            savers.push_back(child);
            continue;
        }
        // Half of the savers start their files as the parameter says, the others named.
        const TempKind kind = s % 2 == 0 ? GetParam() : TempKind::Named;
        for (int round = 0; round < kRounds; ++round) {
            if (round % 3 == 0) {
                const pid_t doomed = fork();
                if (doomed == 0) {
                    ReplacingFile killed;
                    killed.open(target_.c_str(), TempKind::Named);
                    raise(SIGKILL);
                }
                waitpid(doomed, nullptr, 0);
                continue;
            }
            const int version = s * kRounds + round;
            IniStore store = Ini_New(1);
            for (int i = 0; i < kItems; ++i)
                Ini_PutInt(store, "S", ("k" + std::to_string(i)).c_str(), version);
            const int saved = zeb::ini::writeStoreToFile(store, target_.c_str(), kind);
            Ini_Dispose(store);
            if (saved != 0) _exit(1);

            // Whatever save came last, the file is one whole version.
            IniStore read = Ini_New(1);
            int first = -1;
            if (Ini_ReadFromFile(read, target_.c_str()) != 0 ||
                Ini_GetInt(read, "S", "k0", &first) != 1)
                _exit(2);
            for (int i = 1; i < kItems; ++i) {
                int value = -1;
                if (Ini_GetInt(read, "S", ("k" + std::to_string(i)).c_str(), &value) != 1 ||
                    value != first)
                    _exit(2);
            }
            Ini_Dispose(read);
        }
        _exit(0);
    }
    for (const pid_t child : savers) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a save failed, 2: the file was not whole";
    }
    // The last saves took every leftover but those of saves that died after them.
    EXPECT_LE(namesIn(dir_).size(), 1u + kSavers);
}

INSTANTIATE_TEST_SUITE_P(TempKinds, TempFiles, zeb_test::kTempKinds, zeb_test::tempKindName);

}  // namespace
