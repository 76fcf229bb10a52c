// SPDX-License-Identifier: MIT
// A save killed at a random instant, hundreds of times over: the file is always one whole
// version, old or new, byte for byte, and reads back; at most the killed save's own temporary
// file is left, since every save removes what the saves killed before it left; and saving
// still works at the end. The saver is a forked child that alternates between two versions
// until it is killed; it works on a memory file system where there is one, so that many saves,
// and many kills in the middle of one, fit in a few seconds. Both ways of starting the
// temporary file are run: unnamed (what a save does wherever it can) and named (the fallback),
// each once on the file itself and once through a symbolic link in another folder, which must
// stay a link to the same file however the saves end.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "IniStore.h"
#include "ReplacingFile.h"
#include "ZebLib.h"
#include "environment.h"
#include "temp_kinds.h"
#include "test_files.h"

namespace fs = std::filesystem;
using zeb::ini::TempKind;

namespace {

constexpr int kItems = 1000;
constexpr int kKills = 300;
// A machine so busy that 300 rounds do not fit the time still shows the faults in this many.
constexpr int kFewestKills = 100;

std::string versionText(int version, int i) {
    return (version == 0 ? "first version " : "second, longer version ") +
           std::to_string(i * 7919 % 1000);
}

// Saves version 0 or 1 of a settings file of 2 * kItems items, the way the registry's Save
// does, with the temporary file started as `kind` says; 1 when written.
int saveVersion(const fs::path &target, int version, TempKind kind) {
    IniStore store = Ini_New(1);
    for (int i = 0; i < kItems; ++i) {
        const std::string key = "key" + std::to_string(i);
        Ini_PutString(store, (i % 2 == 0) ? "Even" : "Odd", key.c_str(),
                      versionText(version, i).c_str());
        Ini_PutInt(store, "Numbers", key.c_str(), version * 100000 + i);
    }
    const int result = zeb::ini::writeStoreToFile(store, target.c_str(), kind);
    Ini_Dispose(store);
    return result == 0 ? 1 : 0;
}

// Names in the directory other than `keep`.
std::vector<std::string> otherNames(const fs::path &dir, const fs::path &keep) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir))
        if (entry.path() != keep) names.push_back(entry.path().filename());
    return names;
}

// A private directory on the memory file system when there is one.
class WorkDirectory {
public:
    WorkDirectory() {
        std::string pattern =
            (fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string()) +
            "/zeb-ini-XXXXXX";
        path_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    }
    ~WorkDirectory() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

enum class Through { File, Link };

class IniInterruptedSave : public testing::TestWithParam<std::tuple<TempKind, Through>> {};

TEST_P(IniInterruptedSave, TargetIsAlwaysAWholeVersionAndLeftoversNeverPileUp) {
    const TempKind kind = std::get<0>(GetParam());
    const Through through = std::get<1>(GetParam());
    WorkDirectory dir;
    ASSERT_FALSE(dir.path().empty());
    const fs::path target = dir.path() / "settings.ini";
    // Saves go to `saved`: the file itself, or a link to it from a folder of its own.
    const fs::path linkDir = dir.path() / "links";
    fs::path saved = target;
    if (through == Through::Link) {
        fs::create_directory(linkDir);
        saved = linkDir / "settings.ini";
        fs::create_symlink("../settings.ini", saved);
    }
    const auto linkIntact = [&] {
        return through == Through::File ||
               (fs::is_symlink(saved) && fs::read_symlink(saved) == "../settings.ini" &&
                std::distance(fs::directory_iterator(linkDir), fs::directory_iterator()) == 1);
    };

    std::string versions[2];
    const auto before = std::chrono::steady_clock::now();
    for (int v = 0; v < 2; ++v) {
        ASSERT_EQ(saveVersion(saved, v, kind), 1);
        versions[v] = zeb_test::readFile(target);
    }
    ASSERT_NE(versions[0], versions[1]);
    // Kills fall anywhere from before the first save ends to a few saves later, however fast or
    // loaded the machine is: both outcomes must come up. The delay counts from the moment the
    // saver reports that it runs, so a slow fork does not eat it; and when a busy machine still
    // lets no save finish in time, the range grows until some do. Two saves timed on a busy
    // machine can take far longer than they usually do: the range starts at 20 ms at most.
    const auto twoSaves = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - before);
    int maxDelay = static_cast<int>(std::clamp<long long>(3 * twoSaves.count() / 2, 2000, 20000));
    constexpr int kKillsBeforeWidening = 25;

    std::mt19937 random(12345);
    int kills = 0;
    int current = 1;       // the version the file holds
    int seen[2] = {0, 0};  // [0]: the old version still there, [1]: a newer one
    int roundsWithALeftover = 0;
    // 300 rounds take about a second on an idle machine; a busy one gets more time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (kills < kKills && std::chrono::steady_clock::now() < deadline) {
        if (seen[1] == 0 && kills > 0 && kills % kKillsBeforeWidening == 0) maxDelay *= 2;
        int running[2];
        ASSERT_EQ(pipe(running), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(running[0]);
            const char ready = 1;
            if (write(running[1], &ready, 1) != 1) _exit(1);
            for (int version = current ^ 1;; version ^= 1)
                if (saveVersion(saved, version, kind) != 1) _exit(1);
        }
        close(running[1]);
        char ready = 0;
        const bool started = read(running[0], &ready, 1) == 1;
        close(running[0]);
        if (started)
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelay)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself";
        ++kills;
        ASSERT_TRUE(linkIntact()) << "after kill " << kills;

        const std::string now = zeb_test::readFile(target);
        const int version = now == versions[0] ? 0 : now == versions[1] ? 1 : -1;
        ASSERT_NE(version, -1) << "after kill " << kills << " the file holds " << now.size()
                               << " bytes of neither version";
        ++seen[version == current ? 0 : 1];
        current = version;
        IniStore store = Ini_New(1);
        int value = -1;
        ASSERT_EQ(Ini_ReadFromFile(store, target.c_str()), 0);
        EXPECT_EQ(Ini_GetInt(store, "Numbers", "key999", &value), 1);
        EXPECT_EQ(value, version * 100000 + 999);
        Ini_Dispose(store);

        // Only the save just killed may have left its temporary file, beside the target.
        std::vector<std::string> left = otherNames(dir.path(), target);
        std::erase(left, "links");
        ASSERT_LE(left.size(), 1u)
            << "after kill " << kills << ", e.g. " << left[0] << " and " << left[1];
        if (!left.empty()) ++roundsWithALeftover;
    }
    std::printf(
        "%d kills within %d us: old version found %d times, a newer one %d times; %d kills left "
        "a temporary file\n",
        kills, maxDelay, seen[0], seen[1], roundsWithALeftover);
    EXPECT_GE(kills, kFewestKills);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);

    // Saving works as it did, through the registry, and takes the last leftover with it.
    int number = 0;
    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, 1);
    ini.AddItemInt(&ini, "Numbers", 0, &number, "key0", 4242, 0, 0);
    EXPECT_EQ(ini.Save(&ini, saved.c_str(), 0), 1);
    number = 0;
    EXPECT_EQ(ini.Load(&ini, target.c_str(), 0), 1);
    EXPECT_EQ(number, 4242);
    ZEB_INI_Finish(&ini);
    std::vector<std::string> left = otherNames(dir.path(), target);
    std::erase(left, "links");
    EXPECT_TRUE(left.empty());
    EXPECT_TRUE(linkIntact());
}

std::string caseName(const testing::TestParamInfo<std::tuple<TempKind, Through>> &info) {
    return std::string(zeb::ini::kindText(std::get<0>(info.param))) +
           (std::get<1>(info.param) == Through::Link ? "ThroughLink" : "");
}

INSTANTIATE_TEST_SUITE_P(TempKinds, IniInterruptedSave,
                         testing::Combine(zeb_test::kTempKinds,
                                          testing::Values(Through::File, Through::Link)),
                         caseName);

}  // namespace
