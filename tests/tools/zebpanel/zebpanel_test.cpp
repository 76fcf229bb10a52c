// SPDX-License-Identifier: MIT
// zebpanel as a build and a person run it: check without a display, the generated header and
// texts compiled into this test, outputs that are whole or untouched, and a preview drawn.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp949_utf8.h"
#include "process.h"
#include "zebpanel_test_ids.h"
#include "zebpanel_test_texts.h"

namespace fs = std::filesystem;

namespace {

// Both paths are fixed at build time by macros: kFixtures holds faulty.pnl with its expected
// faults in faulty.faults, and kApp holds the program's own .pnl files.
const std::string kFixtures = ZEBPANEL_FIXTURES;
const std::string kApp = ZEB_APP_SOURCE_DIR;

// Runs the built zebpanel with the binary's path as argv[0], followed by args. options carries
// changes to the environment, and the result holds the exit status, stdout and stderr.
zeb_test::ProcessResult zebpanel(const std::vector<std::string> &args,
                                 const zeb_test::ProcessOptions &options = {}) {
    std::vector<std::string> argv{ZEBPANEL_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return zeb_test::runProcess(argv, options);
}

// Reads the file's bytes unchanged in binary mode. If the file cannot be opened, the result is an
// empty string.
std::string readFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The expected faults, one "line: place: fault" a line, in the form `prefix` gives them.
std::string expectedFaults(const std::string &prefix) {
    // Example: with prefix "f.pnl:" the line "7: panel 1: x" becomes "f.pnl:7: panel 1: x", the
    // form check prints for a file.
    std::istringstream lines(readFile(kFixtures + "/faulty.faults"));
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(": ");
        out += prefix + line.substr(0, colon) + ':' + line.substr(colon + 1) + '\n';
    }
    return out;
}

// Each test gets its own directory under the temp directory, named by process id and test name, so
// tests running at once never share files.
class Zebpanel : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("zebpanel_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run with the same process id and test name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        // Gives the owner full rights back in case a test left the directory without write
        // permission. The error_code overloads keep teardown from throwing.
        fs::permissions(dir_, fs::perms::owner_all, ignored);
        fs::remove_all(dir_, ignored);
    }
    // Writes in binary mode so CP949 bytes and invalid UTF-8 arrive unchanged. Returns the full
    // path for use on a command line.
    std::string write(const std::string &name, const std::string &text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }
    fs::path dir_;
};

TEST_F(Zebpanel, CheckPassesGoodFilesWithoutADisplay) {
    // Each display variable is set to no value, which shows that check needs no display at all.
    zeb_test::ProcessOptions headless;
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        headless.env[name] = std::nullopt;
    const auto r = zebpanel({"check", kApp + "/ZEBVORNIX.pnl", kApp + "/ZEBVORNIX_PNLAbout.pnl",
                             std::string(ZEB_UI_FIXTURES) + "/ui_test.pnl",
                             std::string(ZEB_UI_FIXTURES) + "/desktop.pnl"},
                            headless);
    // Good files give exit 0 and nothing on either stream.
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");
}

// Every fault of the file, each with its line and in LoadPanel's words (the same list is what
// LoadPanel prints for this file: see the engine's panel tests).
TEST_F(Zebpanel, CheckReportsEveryFaultWithItsLine) {
    const std::string path = kFixtures + "/faulty.pnl";
    const auto r = zebpanel({"check", path});
    // Exit status 1 means faults were found in readable input.
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.err, expectedFaults(path + ":"));
}

TEST_F(Zebpanel, CheckTellsUnreadableFilesAndMalformedJson) {
    const std::string broken = write("broken.pnl", "{\n  \"panels\": [\n");
    auto r = zebpanel({"check", broken});
    EXPECT_EQ(r.exitStatus, 1);
    // rfind with position 0 matches only at the start, so this checks that stderr begins with the
    // path, line and "file:".
    EXPECT_EQ(r.err.rfind(broken + ":3: file: ", 0), 0u) << r.err;

    // An unreadable file raises the status to 2, above the 1 for faults, yet the file after it is
    // still checked.
    r = zebpanel({"check", (dir_ / "absent.pnl").string(), broken});
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_NE(r.err.find("absent.pnl: No such file or directory"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("broken.pnl:3:"), std::string::npos) << "every file is checked";
}

// The generated header gives the values ZEBVORNIX's hand-kept header had.
TEST_F(Zebpanel, HeaderKeepsTheProgramsValues) {
    // Pairs the value a generated macro expands to with the number the hand-kept header gave it.
    struct Value {
        const char *name;
        int generated, kept;
    };
// The stringized name labels a failure, while the bare name expands to the generated value.
#define KEPT(name, value) \
    { #name, name, value }
    const Value values[] = {
        KEPT(PANEL, 1),
        KEPT(PANEL_tmProgTitleMain, 2),
        KEPT(PANEL_tmProgTitleMainBack, 3),
        KEPT(PANEL_strDate, 4),
        KEPT(PANEL_TIMER, 5),
        KEPT(PANEL_strTime, 6),
        KEPT(PANEL_strSTRING, 7),
        KEPT(PANEL_bsPower, 8),
        KEPT(PANEL_LED_Power, 9),
        KEPT(PANEL_numSettingTime, 10),
        KEPT(PNLDuring, 2),
        KEPT(PNLDuring_tmDuring, 2),
        KEPT(PNLOption, 3),
        KEPT(PNLOption_cmdSetOK, 2),
        KEPT(PNLOption_cmdSetApply, 3),
        KEPT(PNLOption_cmdSetCancel, 4),
        KEPT(PNLOption_chkConfirmExit, 5),
        KEPT(PNLOption_chkOpt1, 6),
        KEPT(PNLOption_DECORATION, 7),
        KEPT(PNLOption_numOptTime, 8),
        KEPT(PNLOption_TEXTMSG, 9),
        KEPT(PNLAbout, 1),
        KEPT(PNLAbout_txtVer, 2),
        KEPT(PNLAbout_tmProgTitle, 3),
        KEPT(PNLAbout_tmProgEngTitle, 4),
        KEPT(PNLAbout_tmProgTitleBack, 5),
        KEPT(PNLAbout_tmProgEnTitleBack, 6),
        KEPT(PNLAbout_canSurface, 7),
        KEPT(MENU, 1),
        KEPT(MENU_File, 2),
        KEPT(MENU_File_FExit, 3),
        KEPT(MENU_Options, 4),
        KEPT(MENU_Options_OSettings, 5),
        KEPT(MENU_Folder, 6),
        KEPT(MENU_Folder_FProjFolder, 7),
        KEPT(MENU_Help, 8),
        KEPT(MENU_Help_HAbout, 9),
    };
#undef KEPT
    for (const Value &v : values) EXPECT_EQ(v.generated, v.kept) << v.name;
}

// The texts reach the program as CP949 and read back as the UTF-8 they were written in, escapes
// and all, whatever character follows a Korean one.
TEST_F(Zebpanel, TextsRoundTrip) {
    // cp949 names a macro from the generated texts header; utf8 is the same text as a literal in
    // this source.
    struct Case {
        const char *cp949;
        const char *utf8;
    };
    const Case cases[] = {
        {QUESTION, "정말로 종료할까요?"},
        {INFO, "정보"},
        {ESCAPES, "따옴표 \" 역슬래시 \\ 줄\n탭\t끝"},
        {HEXLIKE, "가a나Fb"},
        {ASCII, "plain ?\?= text"},
        {EMPTY, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(rte::cp949ToUtf8(c.cp949), c.utf8);
        // value_or("?") turns a failed conversion into a plain mismatch instead of an exception.
        EXPECT_EQ(rte::utf8ToCp949Exact(c.utf8).value_or("?"), c.cp949);
    }
}

TEST_F(Zebpanel, TextsFaultsNameTheirLines) {
    const std::string path = write("bad.txt",
                                   "GOOD \"좋음\"\n"
                                   "1BAD \"x\"\n"
                                   "NOQUOTE text\n"
                                   "OPEN \"never closed\n"
                                   "ESC \"\\q\"\n"
                                   "GOOD \"again\"\n"
                                   "TRAIL \"x\" y\n"
                                   "EMOJI \"\xF0\x9F\x98\x80\"\n"
                                   "BROKEN \"\xC3\"\n");
    // An output path is given so the test can check that a run with faults writes nothing.
    const auto r = zebpanel({"texts", "-o", (dir_ / "out.h").string(), path});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.err, path + ":2: a line starts with the text's name, a C identifier\n" + path +
                         ":3: the text of NOQUOTE is missing (NAME \"text\")\n" + path +
                         ":4: the text of OPEN has no closing quote\n" + path +
                         ":5: \\q is not an escape of a text (\\\" \\\\ \\n \\t)\n" + path +
                         ":6: GOOD is named twice\n" + path +
                         ":7: after the text of TRAIL only a # comment may follow\n" + path +
                         ":8: the text of EMOJI holds U+1F600, which CP949 does not have\n" + path +
                         ":9: the text of BROKEN is not UTF-8\n");
    EXPECT_FALSE(fs::exists(dir_ / "out.h"));
}

// Both generated headers are plain C that each C compiler of the machine takes, pedantically.
TEST_F(Zebpanel, GeneratedHeadersCompileAsC) {
    // Uses one macro from each generated header, so both must parse in the same unit.
    const std::string source = write("both.c",
                                     "#include \"zebpanel_test_ids.h\"\n"
                                     "#include \"zebpanel_test_texts.h\"\n"
                                     "const char *question = QUESTION;\n"
                                     "int panel = PANEL;\n");
    // A compiler the build did not find has an empty name and is skipped.
    for (const std::string &compiler : {std::string(ZEB_C_COMPILER), std::string(ZEB_CLANG)}) {
        if (compiler.empty()) continue;
        // -fsyntax-only parses without writing output, and -Werror makes any warning fail the run.
        const auto r =
            zeb_test::runProcess({compiler, "-std=c11", "-pedantic", "-Wall", "-Wextra", "-Werror",
                                  "-fsyntax-only", "-I", ZEBPANEL_GENERATED_DIR, source});
        EXPECT_EQ(r.exitStatus, 0) << compiler << ": " << r.err;
    }
}

// An output is replaced whole or not at all: a run that finds faults, or cannot write, leaves
// the earlier output as it was.
TEST_F(Zebpanel, OutputsAreWholeOrUntouched) {
    const std::string out = (dir_ / "ids.h").string();
    // A good run first writes the output that the later runs must leave alone.
    ASSERT_EQ(zebpanel({"header", "-o", out, kApp + "/ZEBVORNIX.pnl"}).exitStatus, 0);
    const std::string good = readFile(out);
    EXPECT_NE(good.find("#define PANEL_bsPower 8\n"), std::string::npos);

    // A run with faults must leave the earlier file byte for byte as it was.
    EXPECT_EQ(zebpanel({"header", "-o", out, kFixtures + "/faulty.pnl"}).exitStatus, 1);
    EXPECT_EQ(readFile(out), good);

    if (::geteuid() != 0) {  // root writes anywhere
        // With no write permission on the directory, no file can be created in it, so writing the
        // output fails.
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        const auto r =
            zebpanel({"exports", "-o", (dir_ / "list").string(), kApp + "/ZEBVORNIX.pnl"});
        // Exit status 2 means an output could not be written.
        EXPECT_EQ(r.exitStatus, 2);
        // Write permission comes back before the directory is checked and listed.
        fs::permissions(dir_, fs::perms::owner_all);
        EXPECT_FALSE(fs::exists(dir_ / "list"));
    }
    // A name containing ".ids.h." would be a temporary file for ids.h, left behind by an
    // interrupted replacement.
    for (const auto &entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".ids.h."), std::string::npos)
            << "a temporary file is left: " << entry.path();
}

TEST_F(Zebpanel, HeaderRefusesAConstantMadeTwice) {
    // Two files give the constant MAIN to panels 1 and 2, so the clash spans files.
    const std::string a = write("a.pnl", R"({"panels":[{"id":1,"constant":"MAIN"}]})");
    const std::string b = write("b.pnl", R"({"panels":[{"id":2,"constant":"MAIN"}]})");
    const auto r = zebpanel({"header", a, b});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_NE(r.err.find("the constant MAIN is made twice (1 and 2)"), std::string::npos) << r.err;
}

TEST_F(Zebpanel, ExportsListsEachCallbackOnce) {
    // onQuit is the callback of two menu items, yet it must be listed once; onButton comes from a
    // control inside a panel.
    const std::string file = write("menu.pnl", R"({
      "menuBars": [{"id": 1, "items": [{"id": 2, "items": [
          {"id": 3, "callback": "onQuit"}, {"id": 4, "callback": "onQuit"}]}]}],
      "panels": [{"id": 1, "callback": "onPanel", "menuBar": 1,
                  "controls": [{"id": 2, "kind": "command", "callback": "onButton"}]}]})");
    const auto r = zebpanel({"exports", file});
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    // Cutting at the first '{' ignores whatever precedes the block. The names come sorted, each
    // followed by ";".
    EXPECT_EQ(r.out.substr(r.out.find('{')), "{\n  onButton;\n  onPanel;\n  onQuit;\n};\n");
}

// The main panel drawn offscreen, menu bar and all, at least the size its file gives.
TEST_F(Zebpanel, PreviewDrawsThePanel) {
    const std::string png = (dir_ / "panel.png").string();
    zeb_test::ProcessOptions offscreen;
    // Qt's offscreen platform lets the panel be drawn without any display.
    offscreen.env["QT_QPA_PLATFORM"] = "offscreen";
    const auto r =
        zebpanel({"preview", "--screenshot", png, kApp + "/ZEBVORNIX.pnl", "PANEL"}, offscreen);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const std::string bytes = readFile(png);
    // 24 bytes cover the PNG signature (8 bytes), the IHDR chunk's length and type (8 bytes), and
    // its 4-byte width and height at offsets 16 and 20.
    ASSERT_GE(bytes.size(), 24u);
    // Bytes 1 to 3 of the PNG signature spell "PNG".
    ASSERT_EQ(bytes.substr(1, 3), "PNG");
    // PNG stores integers big-endian; this reads the four bytes at `at` most significant first.
    const auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    EXPECT_GE(be32(16), 756u);  // width
    EXPECT_GT(be32(20), 459u);  // height: the surface, and the menu bar above it

    // A panel name the file lacks gives exit 1.
    EXPECT_EQ(zebpanel({"preview", kApp + "/ZEBVORNIX.pnl", "NOPANEL"}, offscreen).exitStatus, 1);
}

}  // namespace
