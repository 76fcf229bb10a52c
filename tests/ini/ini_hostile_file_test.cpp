// SPDX-License-Identifier: MIT
// Hostile files: huge, with a line of megabytes, NUL bytes, a lead byte as the very last byte,
// unbalanced quotes and brackets, thousands of duplicate sections, random bytes, and paths that
// are no files at all (FIFOs, devices, directories). Reading never crashes or waits, keeps
// memory bounded by what it stores, and the store stays usable.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "IniStore.h"
#include "ZebLib.h"
#include "bounded_child.h"
#include "environment.h"
#include "test_files.h"

namespace {

// Writes `count` copies of `unit` after `head`.
void writeRepeated(const std::filesystem::path &path, std::string_view head, std::string_view unit,
                   std::size_t count) {
    std::ofstream out(path, std::ios::binary);
    out.write(head.data(), std::streamsize(head.size()));
    std::string block;
    for (int i = 0; i < 4096; ++i) block += unit;
    for (std::size_t done = 0; done < count; done += 4096)
        out.write(block.data(),
                  std::streamsize(unit.size() * std::min<std::size_t>(4096, count - done)));
}

// Peak memory growth in KiB of reading `path` in a fresh child process, and the read's result
// (exit code 100 + result, so that negative codes survive).
std::pair<long, int> readInChild(const std::filesystem::path &path) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {-1, -1};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        IniStore store = Ini_New(1);
        const int result = Ini_ReadFromFile(store, path.c_str());
        int value = 0;
        Ini_GetInt(store, "A", "k", &value);
        Ini_Dispose(store);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const long grown = after.ru_maxrss - before.ru_maxrss;
        if (write(pipeFds[1], &grown, sizeof grown) != sizeof grown) _exit(1);
        _exit(result == 0 ? 0 : 1);
    }
    close(pipeFds[1]);
    long grown = -1;
    if (read(pipeFds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {grown, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(IniHostileFile, ALineOfMegabytesCostsNoMoreThanItsFirst255Bytes) {
    zeb_test::TempDir dir;
    const auto path = dir / "long.ini";
    // One line of 64 MiB.
    writeRepeated(path, "[A]\nk=1", "abcdefgh", std::size_t{8} * 1024 * 1024);
    const auto [grownKiB, status] = readInChild(path);
    EXPECT_EQ(status, 0);
    EXPECT_GE(grownKiB, 0);
    EXPECT_LT(grownKiB, 4096);
    IniStore store = Ini_New(1);
    ASSERT_EQ(Ini_ReadFromFile(store, path.c_str()), 0);
    int value = 0;
    EXPECT_EQ(Ini_GetInt(store, "A", "k", &value), INI_ERR_INVALID_INTEGER);  // "1abcdefgh..."
    Ini_Dispose(store);
}

TEST(IniHostileFile, AHugeFileOfUnrecognisedLinesKeepsNothing) {
    zeb_test::TempDir dir;
    const auto path = dir / "huge.ini";
    writeRepeated(path, "[A]\nk=5\n", "no separator on this line at all\n",
                  std::size_t{2} * 1024 * 1024);
    const auto [grownKiB, status] = readInChild(path);
    EXPECT_EQ(status, 0);
    EXPECT_LT(grownKiB, 4096);
}

TEST(IniHostileFile, ThousandsOfDuplicateSectionsAreKeptAndTheFirstIsFound) {
    zeb_test::TempDir dir;
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "[A]\nk=" + std::to_string(i) + "\nk=x\n";
    zeb_test::writeFile(dir / "dup.ini", text);
    IniStore store = Ini_New(1);
    ASSERT_EQ(Ini_ReadFromFile(store, (dir / "dup.ini").c_str()), 0);
    int value = -1;
    EXPECT_EQ(Ini_GetInt(store, "a", "K", &value), 1);
    EXPECT_EQ(value, 0);
    ASSERT_EQ(Ini_WriteToFile(store, (dir / "out.ini").c_str()), 0);
    Ini_Dispose(store);
    const std::string out = zeb_test::readFile(dir / "out.ini");
    std::size_t sections = 0;
    for (std::size_t at = out.find("[A]"); at != std::string::npos; at = out.find("[A]", at + 1))
        ++sections;
    EXPECT_EQ(sections, 5000u);
}

TEST(IniHostileFile, MalformedBytesReadWithoutHarm) {
    using namespace std::string_literals;  // "..."s keeps every byte of the literal, NULs too
    const std::string cases[] = {
        "[A]\r\nk=\xB0"s,  // lead byte as the very last byte
        "[A]\r\nk\xB0"s,
        "[\xB0"s,
        "[A]\r\nk=\"\xB0"s,
        "\0\0\0[A]\0k=1\0\0=\0"s,  // NUL bytes everywhere
        "[A]\r\nk=\"unbalanced\r\nm=\"\r\nn=\"\"\"\r\n",
        "[[[[\r\n]]]]\r\n[A]]]\r\n[A\r\n[]\r\n][\r\nk=1\r\n",
        "[A]\r\nk Line0001 = \"a\r\nk Line0002 = b\"\r\nk Line2 =\r\nk Line1 = \"\\\r\n",
        "[A]\r\n" + std::string(10000, '\\') + "=" + std::string(10000, '"') + "\r\n",
    };
    zeb_test::TempDir dir;
    for (const std::string &bytes : cases) {
        zeb_test::writeFile(dir / "bad.ini", bytes);
        for (int sorting : {0, 1}) {
            IniStore store = Ini_New(sorting);
            EXPECT_EQ(Ini_ReadFromFile(store, (dir / "bad.ini").c_str()), 0);
            char *copy = nullptr;
            if (Ini_GetStringCopy(store, "A", "k", &copy) == 1) std::free(copy);
            EXPECT_EQ(Ini_WriteToFile(store, (dir / "out.ini").c_str()), 0);
            Ini_Dispose(store);
        }
    }
}

TEST(IniHostileFile, RandomBytesReadAndLoadWithoutHarm) {
    zeb_test::TempDir dir;
    std::mt19937 random(99);
    const char alphabet[] = "[]=\";\\ \t\r\n\0aAkK1-.xLine\xB0\xA1\xFF";
    for (int round = 0; round < 50; ++round) {
        std::string bytes(20000, ' ');
        for (char &c : bytes) c = alphabet[random() % (sizeof alphabet - 1)];
        zeb_test::writeFile(dir / "random.ini", bytes);
        char text[100];
        int number = 0;
        double real = 0;
        ZEB_INI_s ini{};
        ZEB_INI_Initialize2(&ini, 3);
        ini.AddItemString(&ini, "A", 0, text, "k", "", 0, 0);
        ini.AddItemInt(&ini, "a", 0, &number, "K", 0, 0, 0);
        ini.AddItemDouble(&ini, "[", 0, &real, "1", 0.0, 0, 0);
        EXPECT_EQ(ini.Load(&ini, (dir / "random.ini").c_str(), 0), 1);
        EXPECT_LT(std::strlen(text), 100u);
        EXPECT_EQ(ini.Save(&ini, (dir / "out.ini").c_str(), 0), 1);
        ZEB_INI_Finish(&ini);
    }
}

// Settings paths that are no regular files: a FIFO nobody writes to (a plain open for reading
// waits for a writer), one whose writer never writes (a read waits), a device that never ends,
// a directory. Load refuses each at once, leaving the variable at its default; each load runs
// in a child with an alarm, so that one that waits fails here instead of hanging the suite.
// Save does not wait either, and replaces none of them: a FIFO, a socket or a directory stays
// what it was, with Save's result 0.
TEST(IniHostileFile, PathsThatAreNoRegularFileAreRefusedAtOnce) {
    namespace fs = std::filesystem;
    zeb_test::TempDir dir;
    zeb_test::writeFile(dir / "real.ini", "[S]\r\nk = 7\r\n");
    int heldWriter = -1;  // the silent writer of one FIFO, open while that case runs
    enum class Expect { Refused, Loads };
    struct Case {
        const char *what;
        std::function<void(const fs::path &)> make;
        Expect load;
        bool trySave;  // Save is tried afterwards, and must leave the path as it is
    };
    std::vector<Case> cases = {
        {"FIFO without a writer", [](const fs::path &p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         Expect::Refused, true},
        {"FIFO whose writer never writes",
         [&](const fs::path &p) {
             ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
             heldWriter = open(p.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
             ASSERT_GE(heldWriter, 0);
         },
         Expect::Refused, true},
        {"socket",
         [](const fs::path &p) {
             const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(p.native().size(), sizeof address.sun_path);
             std::strcpy(address.sun_path, p.c_str());
             ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
             close(fd);
         },
         Expect::Refused, true},
        {"link to /dev/zero", [](const fs::path &p) { fs::create_symlink("/dev/zero", p); },
         Expect::Refused, true},
        // Never saved to: a fault would replace the machine's own device.
        {"/dev/zero itself", nullptr, Expect::Refused, false},
        {"directory", [](const fs::path &p) { fs::create_directory(p); }, Expect::Refused, true},
        {"link to a regular file",
         [&](const fs::path &p) { fs::create_symlink(dir / "real.ini", p); }, Expect::Loads, false},
    };
    if (geteuid() == 0) {  // making a device node takes root
        cases.push_back({"a device node of /dev/zero's numbers",
                         [](const fs::path &p) {
                             ASSERT_EQ(mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 5)), 0);
                         },
                         Expect::Refused, true});
    }
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path =
            c.make ? dir / ("case" + std::to_string(index++) + ".ini") : fs::path("/dev/zero");
        if (c.make) c.make(path);
        const zeb_test::BoundedResult loaded = zeb_test::runBounded(10, [&] {
            IniStore store = Ini_New(1);
            const int read = Ini_ReadFromFile(store, path.c_str());
            Ini_Dispose(store);
            int value = -1;
            ZEB_INI_s ini{};
            ZEB_INI_Initialize2(&ini, 1);
            ini.AddItemInt(&ini, "S", 0, &value, "k", 3, 0, 0);
            const int result = ini.Load(&ini, path.c_str(), 0);
            ZEB_INI_Finish(&ini);
            if (read == INI_ERR_CANNOT_OPEN && result == 0 && value == 3) return 10;
            if (read == 0 && result == 1 && value == 7) return 11;
            return 12;
        });
        EXPECT_FALSE(loaded.timedOut) << "the load waited";
        EXPECT_EQ(loaded.exitCode, c.load == Expect::Refused ? 10 : 11);

        const fs::file_type kind = fs::symlink_status(path).type();
        if (c.trySave) {
            const zeb_test::BoundedResult saved = zeb_test::runBounded(10, [&] {
                int value = 5;
                ZEB_INI_s ini{};
                ZEB_INI_Initialize2(&ini, 1);
                ini.AddItemInt(&ini, "S", 0, &value, "k", 5, 0, 0);
                const int result = ini.Save(&ini, path.c_str(), 0);
                ZEB_INI_Finish(&ini);
                return result;
            });
            EXPECT_FALSE(saved.timedOut) << "the save waited";
            EXPECT_EQ(saved.exitCode, 0);
            EXPECT_EQ(fs::symlink_status(path).type(), kind);
            EXPECT_FALSE(fs::exists(path.parent_path() / "ini$$0.TMP"));
        }
        if (heldWriter >= 0) close(heldWriter);
        heldWriter = -1;
    }
}

}  // namespace
