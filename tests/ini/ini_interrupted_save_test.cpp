// A save killed at a random instant, many times over: the file is always one whole version,
// old or new, byte for byte, and reads back. The saver is a forked child that alternates
// between two versions until it is killed; it works on a memory file system where there is one,
// so that many saves, and many kills in the middle of one, fit in a few seconds.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "IniStore.h"
#include "ZebLib.h"
#include "environment.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

constexpr int kItems = 1000;

// Saves version 0 or 1 of a settings file of 2 * kItems items; 1 when written.
int saveVersion(const fs::path &target, int version) {
    static char texts[kItems][100];
    static int numbers[kItems];
    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, 2 * kItems);
    for (int i = 0; i < kItems; ++i) {
        const std::string key = "key" + std::to_string(i);
        const std::string text = (version == 0 ? "first version " : "second, longer version ") +
                                 std::to_string(i * 7919 % 1000);
        ini.AddItemString(&ini, (i % 2 == 0) ? "Even" : "Odd", 0, texts[i], key.c_str(),
                          text.c_str(), 0, 0);
        ini.AddItemInt(&ini, "Numbers", 0, &numbers[i], key.c_str(), version * 100000 + i, 0, 0);
    }
    const int result = ini.Save(&ini, target.c_str(), 0);
    ZEB_INI_Finish(&ini);
    return result;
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

TEST(IniInterruptedSave, TargetIsAlwaysAWholeVersion) {
    WorkDirectory dir;
    ASSERT_FALSE(dir.path().empty());
    const fs::path target = dir.path() / "settings.ini";

    std::string versions[2];
    const auto before = std::chrono::steady_clock::now();
    for (int v = 0; v < 2; ++v) {
        ASSERT_EQ(saveVersion(target, v), 1);
        versions[v] = zeb_test::readFile(target);
    }
    ASSERT_NE(versions[0], versions[1]);
    // Kills fall anywhere from before the first save ends to a few saves later, however fast or
    // loaded the machine is: both outcomes must come up.
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - before) / 2;
    const int maxDelay = static_cast<int>(std::max<long long>(3 * oneSave.count(), 2000));

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicroseconds(0, maxDelay);
    int kills = 0;
    int current = 1;                // the version the file holds
    int seen[2] = {0, 0};           // [0]: the old version still there, [1]: a newer one
    // 150 rounds take about three seconds on an idle machine; a busy one gets more time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (kills < 150 && std::chrono::steady_clock::now() < deadline) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int version = current ^ 1;; version ^= 1)
                if (saveVersion(target, version) != 1) _exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself";
        ++kills;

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

        // A killed save may leave its temporary file behind; clearing them gives every round
        // the same names to choose from.
        for (const auto &entry : fs::directory_iterator(dir.path()))
            if (entry.path() != target) fs::remove(entry.path());
    }
    std::printf("%d kills: old version found %d times, a newer one %d times\n", kills, seen[0],
                seen[1]);
    EXPECT_GE(kills, 30);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

}  // namespace
