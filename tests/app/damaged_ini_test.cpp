// SPDX-License-Identifier: MIT
// A user file that gives none of the settings is kept, never overwritten: the first save renames
// it to "ZEBVORNIX.ini.damaged-YYYYMMDD-HHMMSS" beside it and tells the user once, in a message
// box, which file was kept and why. A file with even one setting, and an empty file, are used
// as they are. The program starts with its defaults in every case.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>

#include <rte.h>

#include "app_fixture.h"
#include "environment.h"
#include "popup_answer.h"

namespace zeb_test {
namespace {

namespace fs = std::filesystem;

std::string randomBytes(std::size_t size) {
    std::mt19937 random(1402);
    std::string bytes(size, '\0');
    for (char &c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A hung modal box fails the test instead of holding the suite.
struct AlarmGuard {
    AlarmGuard() { alarm(60); }
    ~AlarmGuard() { alarm(0); }
};

class DamagedIni : public AppTest {
protected:
    // Starts the program, checks that it came up with its defaults (or, when `givesPower`, with
    // the switch on from the file), and ends it, answering a message box when one is `expected`.
    // What the box said, when it was shown.
    SeenPopup startAndFinish(bool expectBox, bool givesPower = false) {
        AlarmGuard guard;
        EXPECT_TRUE(preInit());
        EXPECT_EQ(glovar.bsPower, givesPower ? 1 : 0);
        EXPECT_EQ(glovar.posPANEL.top, 29);
        EXPECT_EQ(glovar.chkConfirmExit, 1);
        const SeenPopup *seen = expectBox ? &answerNextPopup(Answer::Ok) : nullptr;
        finish();
        return seen != nullptr ? *seen : SeenPopup{};
    }
};

TEST_F(DamagedIni, AFileThatGivesNoSettingIsKeptAndTheUserIsTold) {
    const struct {
        const char *name;
        std::string bytes;
        bool kept;
        bool givesPower;
    } cases[] = {
        {"random bytes", randomBytes(1 << 20), true, false},
        {"foreign sections only",
         "; another program's file\r\n[Window]\r\nwidth = 640\r\n\r\n[Fonts]\r\nface = "
         "\"Nanum\"\r\n",
         true, false},
        {"known sections, unknown keys", "[General]\r\npower = 1\r\n[Option]\r\nopt = 1\r\n", true,
         false},
        {"a number key holding a text", "[General]\r\nbsPower = on\r\n", true, false},
        {"an empty file", "", false, false},
        // An editor's UTF-8 save of an empty file.
        {"a byte-order mark alone", "\xEF\xBB\xBF", false, false},
        {"one good key among garbage", "garbage\r\n[General]\r\nbsPower = 1\r\n\x01\xff\xfe\r\n",
         false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(ZEBVORNIX_INI_USER_FILE, c.bytes);
        const SeenPopup seen = startAndFinish(c.kept, c.givesPower);

        const std::vector<fs::path> kept = keptDamagedFiles();
        ASSERT_EQ(kept.size(), c.kept ? 1u : 0u);
        const std::string saved = readSettings(ZEBVORNIX_INI_USER_FILE);
        EXPECT_EQ(iniValue(saved, "Option", "chkConfirmExit"), "1") << saved;
        EXPECT_EQ(iniValue(saved, "General", "bsPower"), c.givesPower ? "1" : "0") << saved;
        if (!c.kept) {
            EXPECT_FALSE(seen.answered);
            continue;
        }
        // Kept whole, beside the user file, under a name that says when.
        const std::string name = kept[0].filename();
        EXPECT_TRUE(std::regex_match(name, std::regex(R"(ZEBVORNIX\.ini\.damaged-\d{8}-\d{6})")))
            << name;
        std::ifstream in(kept[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);
        // The box names the kept file and the reason.
        EXPECT_TRUE(seen.answered);
        EXPECT_EQ(seen.title, utf8(u8"설정 파일"));
        EXPECT_NE(seen.text.find(kept[0].string()), std::string::npos) << seen.text;
        EXPECT_NE(seen.text.find(utf8(u8"프로그램의 설정이 하나도 들어 있지 않습니다.")),
                  std::string::npos)
            << seen.text;
        fs::remove(kept[0]);
    }
}

// The user is told once: Apply saves first (and keeps the file), later saves go on silently.
TEST_F(DamagedIni, OnlyTheFirstSaveKeepsAndTellsOnce) {
    writeSettings(ZEBVORNIX_INI_USER_FILE, randomBytes(4096));
    AlarmGuard guard;
    ASSERT_TRUE(preInit());
    const SeenPopup &seen = answerNextPopup(Answer::Ok);
    cmdSetApply(0, 0, EVENT_COMMIT, nullptr, 0, 0);
    EXPECT_TRUE(seen.answered);
    ASSERT_EQ(keptDamagedFiles().size(), 1u);
    const std::string afterApply = readSettings(ZEBVORNIX_INI_USER_FILE);
    EXPECT_EQ(iniValue(afterApply, "Option", "chkConfirmExit"), "1") << afterApply;

    SetCtrlVal(glovar.panelOption, PNLOption_chkOpt1, 1);
    cmdSetApply(0, 0, EVENT_COMMIT, nullptr, 0, 0);  // a box now would hang until the alarm
    finish();
    EXPECT_EQ(keptDamagedFiles().size(), 1u);
    EXPECT_EQ(iniValue(readSettings(ZEBVORNIX_INI_USER_FILE), "Option", "chkOpt1"), "1");
}

// A user file linked from elsewhere (dotfiles): the linked file is kept in its own folder, and
// the new settings go behind the same link.
TEST_F(DamagedIni, ALinkedFileIsKeptInItsOwnFolderAndTheLinkStays) {
    TempDir dotfiles;
    const fs::path real = dotfiles / ZEBVORNIX_INI_USER_FILE;
    const std::string bytes = randomBytes(10000);
    std::ofstream(real, std::ios::binary) << bytes;
    fs::create_symlink(real, settingsPath(ZEBVORNIX_INI_USER_FILE));

    const SeenPopup seen = startAndFinish(true);
    EXPECT_TRUE(seen.answered);
    EXPECT_TRUE(fs::is_symlink(settingsPath(ZEBVORNIX_INI_USER_FILE)));
    EXPECT_TRUE(keptDamagedFiles().empty());
    const std::vector<fs::path> kept = keptDamagedFiles(dotfiles.path());
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream in(kept[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    const std::string saved = readSettings(ZEBVORNIX_INI_USER_FILE);
    EXPECT_EQ(iniValue(saved, "Option", "chkConfirmExit"), "1") << saved;
}

}  // namespace
}  // namespace zeb_test
