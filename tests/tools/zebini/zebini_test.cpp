// SPDX-License-Identifier: MIT
// zebini as a user runs it: a UTF-8 terminal on one side, CP949 files with CR LF on the other.
// What it writes is compared byte for byte with what the program's own registry writes; what
// it reads back is compared with what was given; and nothing is written when a value cannot
// be stored or a file cannot be read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <iconv.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "IniStore.h"
#include "ZebLib.h"
#include "environment.h"
#include "process.h"
#include "test_files.h"
#include "unprivileged.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

Result zebini(const std::vector<std::string> &args, const char *locale = "C.UTF-8") {
    std::vector<std::string> argv{ZEBINI_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    zeb_test::ProcessOptions options;
    options.env["LC_ALL"] = locale;
    const zeb_test::ProcessResult r = zeb_test::runProcess(argv, options);
    return {r.exitStatus, r.out, r.err};
}

// UTF-8 test text as the CP949 bytes the files hold.
std::string cp949(const std::string &utf8) {
    iconv_t cd = iconv_open("CP949", "UTF-8");
    std::string out(utf8.size() * 2 + 1, '\0');
    char *in = const_cast<char *>(utf8.data());
    std::size_t inLeft = utf8.size();
    char *at = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(cd, &in, &inLeft, &at, &outLeft);
    iconv_close(cd);
    EXPECT_NE(done, static_cast<std::size_t>(-1)) << utf8;
    out.resize(out.size() - outLeft);
    return out;
}

const std::string kLong = "앞부분 " + std::string(90, 'x') +
                          " \"인용\" \\ 그리고 한글이 조각의 경계에 걸리도록 이어지는 긴 문장";

class Zebini : public testing::Test {
protected:
    zeb_test::TempDir dir_;
    fs::path file_ = dir_ / "ZEBVORNIX.ini";
};

// Setting the program's eight settings one by one, in any order, gives the very file the
// program's own Save writes for the same values.
TEST_F(Zebini, SetWritesTheBytesTheProgramWrites) {
    const struct {
        const char *section, *key, *value;
    } sets[] = {
        {"General", "strSTRING", "한글 \"따옴표\" 와 \\ 역슬래시\t탭"},
        {"Option", "numOptTime", "2.5"},
        {"Environment", "posPANEL.left", "-1280"},
        {"General", "bsPower", "1"},
        {"Option", "chkConfirmExit", "0"},
        {"Environment", "posPANEL.top", "29"},
        {"General", "numSettingTime", "1e-7"},
        {"Option", "chkOpt1", "1"},
    };
    for (const auto &s : sets) {
        const Result r = zebini({"set", file_, s.section, s.key, s.value});
        ASSERT_EQ(r.status, 0) << s.key << ": " << r.err;
    }

    char text[100];
    std::snprintf(text, sizeof text, "%s", cp949(sets[0].value).c_str());
    int left = -1280, top = 29, power = 1, confirm = 0, opt1 = 1;
    double optTime = 2.5, settingTime = 1e-7;
    ZEB_INI_s ini{};
    ZEB_INI_Initialize2(&ini, 8);
    ini.AddItemInt(&ini, "Environment", 1000, &top, "posPANEL.top", top, 0, 0);
    ini.AddItemInt(&ini, "Environment", 1000, &left, "posPANEL.left", left, 0, 0);
    ini.AddItemInt(&ini, "Option", 1030, &opt1, "chkOpt1", opt1, 0, 0);
    ini.AddItemDouble(&ini, "Option", 1030, &optTime, "numOptTime", optTime, 0, 0);
    ini.AddItemInt(&ini, "Option", 1030, &confirm, "chkConfirmExit", confirm, 0, 0);
    ini.AddItemString(&ini, "General", 1080, text, "strSTRING", text, 0, 0);
    ini.AddItemInt(&ini, "General", 1080, &power, "bsPower", power, 0, 0);
    ini.AddItemDouble(&ini, "General", 1080, &settingTime, "numSettingTime", settingTime, 0, 0);
    const fs::path programs = dir_ / "program.ini";
    ASSERT_EQ(ini.Save(&ini, programs.c_str(), 0), 1);
    ZEB_INI_Finish(&ini);
    EXPECT_EQ(zeb_test::readFile(file_), zeb_test::readFile(programs));
}

// A file with comments, unsorted and with a section twice, comes back as the store writes it
// (sorted, comments where the store keeps them), with only the changed value different: the
// key keeps its spelling and its comment.
TEST_F(Zebini, SetKeepsWhatTheStoreKeepsOfAHandWrittenFile) {
    const std::string handWritten = cp949(
        "; 관리자가 쓴 기본값\r\n\r\n"
        "[Zeta]\r\nb = 2\r\n; 첫 번째 키\r\na = \"하나\"\r\n\r\n"
        "[Alpha]\r\nkey=value with \"stray\" quote\r\n\r\n"
        "[Zeta]\r\nc = 3\r\n; 끝\r\n");
    zeb_test::writeFile(file_, handWritten);
    ASSERT_EQ(zebini({"set", file_, "zeta", "A", "둘"}).status, 0);

    // The store's own rewrite of the original, the one value changed by hand.
    const fs::path rewritten = dir_ / "rewritten.ini";
    zeb_test::writeFile(dir_ / "original.ini", handWritten);
    IniStore store = Ini_New(1);
    ASSERT_EQ(Ini_ReadFromFile(store, (dir_ / "original.ini").c_str()), 0);
    ASSERT_EQ(Ini_WriteToFile(store, rewritten.c_str()), 0);
    Ini_Dispose(store);
    std::string expected = zeb_test::readFile(rewritten);
    const std::string oldLine = cp949("; 첫 번째 키\r\na = \"하나\"\r\n");
    ASSERT_NE(expected.find(oldLine), std::string::npos) << expected;
    expected.replace(expected.find(oldLine), oldLine.size(),
                     cp949("; 첫 번째 키\r\na = \"둘\"\r\n"));
    EXPECT_EQ(zeb_test::readFile(file_), expected);
}

struct Step {
    std::vector<std::string> args;  // "F" stands for the file
    int status;
    std::string out;
};

// One file through a sequence of commands, from missing to created, changed and emptied again.
TEST_F(Zebini, GetSetUnsetAndListAgreeWithEachOther) {
    const auto run = [&](const Step &step) {
        std::vector<std::string> args;
        std::string shown;
        for (const std::string &a : step.args) {
            args.push_back(a == "F" ? file_.string() : a);
            shown += a + " ";
        }
        const Result r = zebini(args);
        EXPECT_EQ(r.status, step.status) << shown << "\n" << r.err;
        EXPECT_EQ(r.out, step.out) << shown;
        if (r.status != 0) {
            EXPECT_NE(r.err, "") << shown;
        }
    };
    // A missing file: nothing to get or list, nothing to remove, and it is not created.
    const Step onMissingFile[] = {
        {{"get", "F", "General", "strSTRING"}, 1, ""},
        {{"list", "F"}, 1, ""},
        {{"list", "F", "General"}, 1, ""},
        {{"unset", "F", "General", "strSTRING"}, 0, ""},
        {{"unset", "F", "General"}, 0, ""},
    };
    for (const Step &step : onMissingFile) run(step);
    EXPECT_FALSE(fs::exists(file_));

    const Step steps[] = {
        // set creates it.
        {{"set", "F", "General", "strSTRING", "안녕하세요"}, 0, ""},
        {{"get", "F", "General", "strSTRING"}, 0, "안녕하세요\n"},
        // Names match without regard to case and surrounding blanks.
        {{"get", "F", " general ", "STRstring"}, 0, "안녕하세요\n"},
        // Quotes, backslashes, control characters, a value over several Line pieces.
        {{"set", "F", "General", "quoted", "say \"네\" \\ C:\\dir\\"}, 0, ""},
        {{"get", "F", "General", "quoted"}, 0, "say \"네\" \\ C:\\dir\\\n"},
        {{"set", "F", "General", "lines", "첫 줄\n둘째\t줄\r"}, 0, ""},
        {{"get", "F", "General", "lines"}, 0, "첫 줄\n둘째\t줄\r\n"},
        {{"set", "F", "General", "long", kLong}, 0, ""},
        {{"get", "F", "General", "long"}, 0, kLong + "\n"},
        {{"set", "F", "General", "empty", ""}, 0, ""},
        {{"get", "F", "General", "empty"}, 0, "\n"},
        // A key in two sections is two keys.
        {{"set", "F", "Alpha", "shared", "in alpha"}, 0, ""},
        {{"set", "F", "Beta", "shared", "in beta"}, 0, ""},
        {{"get", "F", "Alpha", "shared"}, 0, "in alpha\n"},
        {{"get", "F", "Beta", "shared"}, 0, "in beta\n"},
        {{"list", "F"}, 0, "Alpha\nBeta\nGeneral\n"},
        {{"list", "F", "general"}, 0, "empty\nlines\nlong\nquoted\nstrSTRING\n"},
        {{"unset", "F", "Alpha", "shared"}, 0, ""},
        {{"get", "F", "Alpha", "shared"}, 1, ""},
        {{"get", "F", "Beta", "shared"}, 0, "in beta\n"},
        {{"list", "F", "Alpha"}, 0, ""},
        {{"unset", "F", "Alpha"}, 0, ""},
        {{"list", "F", "Alpha"}, 1, ""},
        {{"list", "F"}, 0, "Beta\nGeneral\n"},
        // Numbers: a negative one needs no "--"; a number key keeps taking numbers only.
        {{"set", "F", "Environment", "posPANEL.left", "-1280"}, 0, ""},
        {{"get", "F", "Environment", "posPANEL.left"}, 0, "-1280\n"},
        {{"set", "F", "Environment", "posPANEL.left", "왼쪽"}, 2, ""},
        {{"set", "F", "Environment", "posPANEL.left", "+7"}, 0, ""},
        {{"get", "F", "Environment", "posPANEL.left"}, 0, "7\n"},
        {{"set", "--string", "F", "Environment", "posPANEL.left", "007"}, 0, ""},
        {{"get", "F", "Environment", "posPANEL.left"}, 0, "007\n"},
        {{"set", "--number", "F", "Environment", "width", "12x"}, 2, ""},
        {{"set", "--number", "F", "Environment", "width", "1.50"}, 0, ""},
        {{"get", "F", "Environment", "width"}, 0, "1.5\n"},
        {{"set", "F", "Environment", "huge", "1e999"}, 2, ""},
        // A text key stays a text, even for digits.
        {{"set", "F", "General", "strSTRING", "42"}, 0, ""},
        {{"get", "F", "General", "strSTRING"}, 0, "42\n"},
        {{"get", "F", "General", "nothing"}, 1, ""},
        {{"get", "F", "Nowhere", "strSTRING"}, 1, ""},
    };
    for (const Step &step : steps) run(step);
    EXPECT_FALSE(fs::exists(dir_ / "ini$$0.TMP"));
    // The file is CP949 with CR LF, numbers unquoted and strings quoted, as the program writes.
    const std::string bytes = zeb_test::readFile(file_);
    EXPECT_NE(bytes.find(cp949("strSTRING = \"42\"\r\n")), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("posPANEL.left = \"007\"\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("width = 1.5\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("long Line0002 = \""), std::string::npos) << bytes;
    EXPECT_NE(bytes.find(cp949("\"say \\\"네\\\" \\\\ C:\\\\dir\\\\\"")), std::string::npos)
        << bytes;
}

// What cannot be stored is refused with status 2, and the file stays byte for byte.
TEST_F(Zebini, UnstorableInputIsRefusedAndNothingIsWritten) {
    ASSERT_EQ(zebini({"set", file_, "General", "strSTRING", "처음"}).status, 0);
    const std::string before = zeb_test::readFile(file_);
    const struct {
        std::vector<std::string> args;
        const char *says;
    } refused[] = {
        {{"set", "F", "General", "strSTRING", "웃음 😀"}, "U+1F600"},
        {{"set", "F", "General", "strSTRING", "日本語 ok, but ♫ not"}, "U+266B"},
        {{"set", "F", "General", "strSTRING", "broken \xff utf-8"}, "not valid UTF-8"},
        // A tag character, which iconv would drop without a word.
        {{"set", "F", "General", "strSTRING", "flag\xf3\xa0\x80\x81"}, "U+E0001"},
        {{"set", "F", "Gen😀", "k", "v"}, "U+1F600"},
        {{"set", "F", "General", "a=b", "v"}, "cannot be a key"},
        {{"set", "F", "General", ";comment", "v"}, "cannot be a key"},
        {{"set", "F", "General", "[x]", "v"}, "cannot be a key"},
        {{"set", "F", "General", "piece Line0001", "v"}, "Line"},
        {{"set", "F", "General", "  ", "v"}, "is empty"},
        {{"set", "F", "", "k", "v"}, "is empty"},
        {{"set", "F", "General", std::string(100, 'k'), "v"}, "99 bytes"},
        {{"set", "F", "General", "tab\tkey", "v"}, "control character"},
        {{"get", "F", "General"}, "get takes"},
        {{"set", "F", "General", "k"}, "set takes"},
        {{"frobnicate", "F"}, "unknown command"},
        {{"get", "--bogus", "F", "General", "k"}, "unknown option"},
        {{"get", "--string", "F", "General", "k"}, "belong to set"},
        {{"set", "--string", "--number", "F", "General", "k", "1"}, "exclude"},
    };
    for (const auto &r : refused) {
        std::vector<std::string> args;
        for (const std::string &a : r.args) args.push_back(a == "F" ? file_.string() : a);
        const Result result = zebini(args);
        EXPECT_EQ(result.status, 2) << r.says;
        EXPECT_NE(result.err.find(r.says), std::string::npos) << result.err;
        EXPECT_EQ(zeb_test::readFile(file_), before) << r.says;
    }
}

// Files that cannot be read are never replaced: status 3 and the thing stays as it was.
TEST_F(Zebini, UnreadableOrUnwritableFilesGiveStatusThree) {
    fs::create_directory(dir_ / "folder.ini");
    ASSERT_EQ(::mkfifo((dir_ / "fifo.ini").c_str(), 0600), 0);
    fs::create_symlink("loop.ini", dir_ / "loop.ini");
    for (const char *name : {"folder.ini", "fifo.ini", "loop.ini"}) {
        const std::string path = (dir_ / name).string();
        EXPECT_EQ(zebini({"get", path, "S", "k"}).status, 3) << name;
        EXPECT_EQ(zebini({"list", path}).status, 3) << name;
        EXPECT_EQ(zebini({"check", path}).status, 3) << name;
        const Result set = zebini({"set", path, "S", "k", "v"});
        EXPECT_EQ(set.status, 3) << name;
        EXPECT_NE(set.err.find(name), std::string::npos) << set.err;
        EXPECT_EQ(zebini({"unset", path, "S"}).status, 3) << name;
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.ini"));
    EXPECT_TRUE(fs::is_fifo(dir_ / "fifo.ini"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop.ini"));
    EXPECT_EQ(zebini({"check", (dir_ / "missing.ini").string()}).status, 3);

    // As a user: a file without read permission, and a folder without write permission.
    if (::geteuid() != 0) return;  // the file and the folder are then the user's own
    fs::permissions(dir_.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    zeb_test::writeFile(file_, "[S]\r\nk = 1\r\n\r\n");
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    const auto asUser = [](std::vector<std::string> args) {
        return zeb_test::runUnprivileged([&] { return zebini(args).status; });
    };
    EXPECT_EQ(asUser({"get", file_, "S", "k"}), 3);
    EXPECT_EQ(asUser({"set", file_, "S", "k", "2"}), 3);
    fs::permissions(file_, fs::perms::all);
    EXPECT_EQ(asUser({"get", file_, "S", "k"}), 0);
    EXPECT_EQ(asUser({"set", file_, "S", "k", "2"}), 3);  // the folder is root's
    EXPECT_EQ(zeb_test::readFile(file_), "[S]\r\nk = 1\r\n\r\n");
}

// set writes through symbolic links: the linked file changes, the link stays.
TEST_F(Zebini, SetFollowsSymbolicLinks) {
    fs::create_directory(dir_ / "dotfiles");
    zeb_test::writeFile(dir_ / "dotfiles" / "ZEBVORNIX.ini", "[General]\r\nbsPower = 0\r\n\r\n");
    fs::create_symlink("dotfiles/ZEBVORNIX.ini", file_);
    ASSERT_EQ(zebini({"set", file_, "General", "bsPower", "1"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(zeb_test::readFile(dir_ / "dotfiles" / "ZEBVORNIX.ini"),
              "[General]\r\nbsPower = 1\r\n\r\n");

    fs::create_symlink("dotfiles/new.ini", dir_ / "dangling.ini");
    ASSERT_EQ(zebini({"set", dir_ / "dangling.ini", "General", "bsPower", "1"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.ini"));
    EXPECT_EQ(zeb_test::readFile(dir_ / "dotfiles" / "new.ini"),
              "[General]\r\nbsPower = 1\r\n\r\n");
}

// Changes made side by side all arrive, also through a link from another folder: each run of set
// takes its turn, where two read-modify-writes used to overlap and one change vanished.
TEST_F(Zebini, SetsSideBySideLoseNothing) {
    fs::create_directory(dir_ / "links");
    fs::create_symlink("../ZEBVORNIX.ini", dir_ / "links" / "settings.ini");
    constexpr int kWriters = 4;
    constexpr int kSets = 60;
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const fs::path path = w % 2 == 0 ? file_ : dir_ / "links" / "settings.ini";
            for (int i = 0; i < kSets; ++i) {
                const std::string key = "w" + std::to_string(w) + "k" + std::to_string(i);
                if (zebini({"set", path, "S", key, std::to_string(i)}).status != 0) _exit(1);
            }
            _exit(0);
        }
        writers.push_back(child);
    }
    for (const pid_t child : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a set failed";
    }
    const Result listed = zebini({"list", file_, "S"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), kWriters * kSets);
    EXPECT_TRUE(fs::is_symlink(dir_ / "links" / "settings.ini"));
}

// A change waits while another holds the folder, goes on once it is free, and gives up with
// status 4 after 10 seconds, writing nothing. Reading never waits.
TEST_F(Zebini, AChangeWaitsForAnotherAndGivesUpAfterTenSeconds) {
    ASSERT_EQ(zebini({"set", file_, "S", "k", "1"}).status, 0);
    const int folder = open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);  // as another zebini's change would

    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        flock(folder, LOCK_UN);
    });
    const auto start = std::chrono::steady_clock::now();
    const Result waited = zebini({"set", file_, "S", "k", "2"});
    const auto took = std::chrono::steady_clock::now() - start;
    release.join();
    EXPECT_EQ(waited.status, 0) << waited.err;
    EXPECT_GE(took, std::chrono::milliseconds(900));

    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    const std::string before = zeb_test::readFile(file_);
    EXPECT_EQ(zebini({"get", file_, "S", "k"}).out, "2\n");
    const Result busy = zebini({"unset", file_, "S", "k"});
    EXPECT_EQ(busy.status, 4);
    EXPECT_NE(busy.err.find("another zebini"), std::string::npos) << busy.err;
    EXPECT_EQ(zeb_test::readFile(file_), before);
    close(folder);
}

// A file with lines the program cannot read is not rewritten without them unannounced: set and
// unset show check's report on standard error and end with status 2, the file as it was;
// --drop-unreadable writes it without them. Nothing to write is no refusal.
TEST_F(Zebini, ChangesRefuseToDropLinesTheProgramCannotRead) {
    const std::string unreadable = "stray = 1\r\n[S]\r\nk = 1\r\nno setting\r\nj = 2\0tail\r\n"s;
    zeb_test::writeFile(file_, unreadable);
    const struct {
        std::vector<std::string> args;
        int status;
        const char *says;  // on standard error
        std::string after;
    } steps[] = {
        {{"set", "F", "S", "k", "5"}, 2, ":1: a key before the first section header", unreadable},
        {{"unset", "F", "S", "k"}, 2, "--drop-unreadable", unreadable},
        {{"unset", "F", "S", "missing"}, 0, "", unreadable},
        {{"get", "--drop-unreadable", "F", "S", "k"}, 2, "belongs to set and unset", unreadable},
        {{"set", "--drop-unreadable", "F", "S", "k", "5"}, 0, "", "[S]\r\nj = 2\r\nk = 5\r\n\r\n"},
        {{"unset", "F", "S", "j"}, 0, "", "[S]\r\nk = 5\r\n\r\n"},
    };
    for (const auto &step : steps) {
        std::vector<std::string> args;
        for (const std::string &a : step.args) args.push_back(a == "F" ? file_.string() : a);
        const Result r = zebini(args);
        SCOPED_TRACE(testing::PrintToString(step.args));
        EXPECT_EQ(r.status, step.status) << r.err;
        EXPECT_NE(r.err.find(step.says), std::string::npos) << r.err;
        EXPECT_EQ(zeb_test::readFile(file_), step.after);
    }
    // The report names the file and shows the line, as check does.
    zeb_test::writeFile(file_, unreadable);
    const Result refused = zebini({"set", file_, "S", "k", "5"});
    EXPECT_EQ(refused.err.rfind(file_.string() + ":1: ", 0), 0u) << refused.err;
    EXPECT_NE(refused.err.find("    stray = 1\n"), std::string::npos) << refused.err;
}

// check names the first line that reading passes over or cannot take whole.
TEST_F(Zebini, CheckNamesTheFirstLineItCannotRead) {
    const struct {
        std::string text;  // UTF-8; converted to CP949 unless raw
        bool raw;
        int status;
        const char *says;  // "F:<line>: ..." or the summary
    } cases[] = {
        {"; 설정\r\n\r\n[General]\r\nstrSTRING = \"값\"\r\nbsPower = 1\r\n\r\n", false, 0,
         "every line reads (1 sections, 2 key lines, 6 lines)"},
        {"", false, 0, "every line reads (0 sections, 0 key lines, 0 lines)"},
        {"[A]\nk = 1\n\nthis is no setting\n[B]\n", false, 2,
         ":4: not a section header, a \"key = value\" line or a comment"},
        {"[A]\r\nk =\r\n", false, 2, ":2: a key without a value"},
        {"[A]\r\n = v\r\n", false, 2, ":2: a value without a key"},
        {"[A\r\nk = 1\r\n", false, 2, ":1: a section header without \"]\""},
        {"[A] ; note\r\n", false, 2, ":1: text after a section header"},
        {"[ ]\r\n", false, 2, ":1: a section header without a name"},
        {"k = 1\r\n[A]\r\n", false, 2, ":1: a key before the first section header"},
        {"[A]\r\nk = \"" + std::string(300, 'v') + "\"\r\n", false, 2, ":2: longer than 255 bytes"},
        {"[A]\r\nk = \"\xed\x95\x9c\xea\xb8\x80\"\r\n", true, 2, ":2: not CP949 text"},
        {"[A]\r\nk = 1\r\nj = 2\0\r\n"s, true, 2, ":3: a NUL byte"},
        // A UTF-8 byte-order mark at the start is no content; part of one is.
        {"\xEF\xBB\xBF[A]\r\nk = 1\r\n", true, 0,
         "every line reads (1 sections, 1 key lines, 2 lines)"},
        {"\xEF\xBB\xBF", true, 0, "every line reads (0 sections, 0 key lines, 0 lines)"},
        {"\xEF\xBB[A]\r\n", true, 2, ":1: "},
    };
    for (const auto &c : cases) {
        const std::string bytes = c.raw ? c.text : cp949(c.text);
        zeb_test::writeFile(file_, bytes);
        const Result r = zebini({"check", file_});
        EXPECT_EQ(r.status, c.status) << c.says << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        EXPECT_EQ(r.out.rfind(file_.string(), 0), 0u) << r.out;
    }
}

TEST_F(Zebini, HelpVersionAndTheCLocale) {
    const Result help = zebini({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(
        help.out.find("zebini set [--string|--number] [--drop-unreadable] FILE SECTION KEY VALUE"),
        std::string::npos);
    const Result version = zebini({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("zebini (ZEBVORNIX) ") + ZEB_PROJECT_VERSION + "\n");
    EXPECT_EQ(zebini({}).status, 2);

    // The C locale names ASCII; zebini takes UTF-8 there, so scripts without a locale work.
    ASSERT_EQ(zebini({"set", file_, "General", "strSTRING", "한글"}, "C").status, 0);
    EXPECT_EQ(zebini({"get", file_, "General", "strSTRING"}, "C").out, "한글\n");
    EXPECT_EQ(zeb_test::readFile(file_), cp949("[General]\r\nstrSTRING = \"한글\"\r\n\r\n"));
}

// The bash completion offers the commands, then the file's sections, then the section's keys,
// quoted as the shell reads them back, asking zebini itself.
TEST_F(Zebini, BashCompletionOffersCommandsSectionsAndKeys) {
    ASSERT_EQ(zebini({"set", file_, "General", "strSTRING", "x"}).status, 0);
    ASSERT_EQ(zebini({"set", file_, "한글 구역", "키 하나", "1"}).status, 0);
    ASSERT_EQ(zebini({"set", file_, "Environment", "posPANEL.top", "1"}).status, 0);
    const std::string script =
        "source /usr/share/bash-completion/bash_completion\n"
        "source " ZEBINI_COMPLETION
        "\n"
        "complete_words() {\n"
        "  COMP_WORDS=(\"$@\"); COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))\n"
        "  COMP_LINE=\"$*\"; COMP_POINT=${#COMP_LINE}; COMPREPLY=()\n"
        "  _zebini zebini \"${COMP_WORDS[-1]}\" \"${COMP_WORDS[-2]}\"\n"
        "  printf '%s|' \"${COMPREPLY[@]}\"; echo\n"
        "}\n"
        "complete_words zebini u\n"
        "complete_words zebini --n\n"
        "complete_words zebini get \"$1\" ''\n"
        "complete_words zebini set --string \"$1\" E\n"
        "complete_words zebini get \"$1\" '\"한글 구역\"' ''\n"
        "complete_words zebini list \"$1\" General ''\n";
    zeb_test::ProcessOptions options;
    options.env["LC_ALL"] = "C.UTF-8";
    options.env["PATH"] = fs::path(ZEBINI_BINARY).parent_path().string() + ":/usr/bin:/bin";
    if (!fs::exists("/usr/share/bash-completion/bash_completion"))
        GTEST_SKIP() << "bash-completion is not installed (scripts/packages/test.txt)";
    const zeb_test::ProcessResult r =
        zeb_test::runProcess({"bash", "-c", script, "bash", file_.string()}, options);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.out,
              "unset|\n"
              "--number|\n"
              "Environment|General|한글\\ 구역|\n"
              "Environment|\n"
              "키\\ 하나|\n"
              "|\n")
        << r.err;
}

}  // namespace
