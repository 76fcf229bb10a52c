// Hostile files: huge, with a line of megabytes, NUL bytes, a lead byte as the very last byte,
// unbalanced quotes and brackets, thousands of duplicate sections, random bytes. Reading never
// crashes, keeps memory bounded by what it stores, and the store stays usable.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "IniStore.h"
#include "ZebLib.h"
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
    writeRepeated(path, "[A]\nk=1", "abcdefgh", 8 * 1024 * 1024);  // one line of 64 MiB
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
    writeRepeated(path, "[A]\nk=5\n", "no separator on this line at all\n", 2 * 1024 * 1024);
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
    const std::string cases[] = {
        std::string("[A]\r\nk=\xB0", 9),  // lead byte as the very last byte
        std::string("[A]\r\nk\xB0", 7),
        std::string("[\xB0", 2),
        std::string("[A]\r\nk=\"\xB0", 10),
        std::string("\0\0\0[A]\0k=1\0\0=\0", 15),  // NUL bytes everywhere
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

}  // namespace
