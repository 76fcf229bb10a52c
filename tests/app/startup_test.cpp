// SPDX-License-Identifier: MIT
// The start-up and shutdown sequences: what the program looks like before the main panel shows,
// after the start-up message, and what it leaves in the user file; how the two settings files
// layer over the registration defaults.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>

#include <rte.h>

#include "app_fixture.h"
#include "default_settings.h"
#include "popup_answer.h"

namespace zeb_test {
namespace {

using StartUp = AppTest;

TEST_F(StartUp, FirstRunPreparesHiddenPanelsThenFillsClockAndSavesAllEightKeys) {
    ASSERT_TRUE(preInit());

    // Before the main panel shows: titles and menu prepared, samples gone, logo hidden again.
    EXPECT_EQ(std::string(glovar.panelTitle), "ZEBVORNIX v1.0.001");
    char title[100] = "";
    GetPanelAttributeString(glovar.panelMain, ATTR_TITLE, title, sizeof title);
    EXPECT_STREQ(title, "ZEBVORNIX v1.0.001");
    EXPECT_EQ(ctrlText(glovar.panelMain, PANEL_tmProgTitleMain), "ZEBVORNIX");
    EXPECT_EQ(ctrlText(glovar.panelMain, PANEL_strDate), "");
    EXPECT_EQ(ctrlText(glovar.panelMain, PANEL_strTime), "");
    char caption[100] = "";
    GetMenuBarAttributeString(glovar.menuBarMain, MENU_Help_HAbout, ATTR_ITEM_NAME, caption,
                              sizeof caption);
    EXPECT_STREQ(caption, "ZEBVORNIX에 관하여...");
    int dimmed = -1;
    GetMenuBarAttribute(glovar.menuBarMain, MENU_Options_OSettings, ATTR_DIMMED, &dimmed);
    EXPECT_EQ(dimmed, 0);
    for (int panel :
         {glovar.panelMain, glovar.panelAbout, glovar.panelDuring, glovar.panelOption}) {
        EXPECT_EQ(panelInt(panel, ATTR_VISIBLE), 0) << "panel " << panel;
    }
    EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_TIMER, ATTR_ENABLED), 0);
    int attribute1400 = -1;
    GetSystemAttribute(ATTR_SYSTEM_1400, &attribute1400);
    EXPECT_EQ(attribute1400, 1);

    // Registration defaults, in the fields and in the controls.
    EXPECT_EQ(panelInt(glovar.panelMain, ATTR_TOP), 29);
    EXPECT_EQ(panelInt(glovar.panelMain, ATTR_LEFT), 5);
    EXPECT_EQ(glovar.chkConfirmExit, 1);
    EXPECT_EQ(ctrlInt(glovar.panelOption, PNLOption_chkConfirmExit), 1);
    EXPECT_EQ(ctrlInt(glovar.panelOption, PNLOption_chkOpt1), 0);
    EXPECT_EQ(ctrlText(glovar.panelMain, PANEL_strSTRING), "");
    EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_bsPower), 0);
    EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_LED_Power), 0);

    postInit();
    EXPECT_EQ(panelInt(glovar.panelMain, ATTR_VISIBLE), 1);
    EXPECT_EQ(panelInt(glovar.panelDuring, ATTR_VISIBLE), 0);
    EXPECT_EQ(ctrlText(glovar.panelDuring, PNLDuring_tmDuring), "프로그램을 시작합니다...");
    EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_TIMER, ATTR_ENABLED), 1);
    EXPECT_TRUE(std::regex_match(ctrlText(glovar.panelMain, PANEL_strTime),
                                 std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]")));
    EXPECT_NE(ctrlText(glovar.panelMain, PANEL_strDate), "");

    finish();
    const std::string saved = readSettings(ZEBVORNIX_INI_USER_FILE);
    for (const auto &item : zeb_test::kDefaultSettings) {
        EXPECT_EQ(iniValue(saved, item.section, item.key), item.value)
            << item.section << "/" << item.key << " in\n"
            << saved;
    }
}

// The whole program: main's sequence around a real event loop, ended by the close box.
TEST_F(StartUp, MainRunsTheLoopUntilTheCloseBoxAndReturnsZero) {
    int mainVisible = -1, duringVisible = -1, aboutVisible = -1, timerOn = -1;
    const int observer = NewPanel(0, "observer", 0, 0, 10, 10);
    const int timer = NewCtrl(observer, CTRL_TIMER, "", 0, 0);
    struct Seen {
        int *mainVisible, *duringVisible, *aboutVisible, *timerOn;
    } seen{&mainVisible, &duringVisible, &aboutVisible, &timerOn};
    SetCtrlAttribute(observer, timer, ATTR_INTERVAL, 0.05);
    InstallCtrlCallback(
        observer, timer,
        [](int panel, int control, int event, void *data, int, int) {
            if (event != EVENT_TIMER_TICK) return 0;
            SetCtrlAttribute(panel, control, ATTR_ENABLED, 0);
            auto *s = static_cast<Seen *>(data);
            GetPanelAttribute(glovar.panelMain, ATTR_VISIBLE, s->mainVisible);
            GetPanelAttribute(glovar.panelDuring, ATTR_VISIBLE, s->duringVisible);
            GetPanelAttribute(glovar.panelAbout, ATTR_VISIBLE, s->aboutVisible);
            GetCtrlAttribute(glovar.panelMain, PANEL_TIMER, ATTR_ENABLED, s->timerOn);
            glovar.chkConfirmExit = 0;  // the close box then quits without a question
            PanelCB(glovar.panelMain, EVENT_CLOSE, nullptr, 0, 0);
            return 0;
        },
        &seen);
    SetCtrlAttribute(observer, timer, ATTR_ENABLED, 1);

    static char name[] = "ZEBVORNIX";
    char *argv[] = {name, nullptr};
    EXPECT_EQ(ZEBVORNIX_main(1, argv), 0);
    DiscardPanel(observer);

    EXPECT_EQ(mainVisible, 1);
    EXPECT_EQ(duringVisible, 0);
    EXPECT_EQ(aboutVisible, 0);
    EXPECT_EQ(timerOn, 1);
    const std::string saved = readSettings(ZEBVORNIX_INI_USER_FILE);
    EXPECT_EQ(iniValue(saved, "Option", "chkConfirmExit"), "0") << saved;
}

// Defaults file first, user file second, registration defaults for what neither holds.
TEST_F(StartUp, UserFileOverridesDefaultsFileKeyByKey) {
    writeSettings(ZEBVORNIX_INI_DEFAULT_FILE,
                  "[Environment]\r\nposPANEL.top = 100\r\n\r\n"
                  "[Option]\r\nchkOpt1 = 1\r\nnumOptTime = 2.5\r\n\r\n"
                  "[General]\r\nstrSTRING = \"기본 문자열\"\r\nbsPower = 1\r\n\r\n");
    writeSettings(ZEBVORNIX_INI_USER_FILE,
                  "[Environment]\r\nposPANEL.top = 200\r\n\r\n"
                  "[General]\r\nstrSTRING = \"사용자 문자열\"\r\nnumSettingTime = 7.25\r\n\r\n");
    ASSERT_TRUE(preInit());

    EXPECT_EQ(glovar.posPANEL.top, 200);  // user file
    EXPECT_EQ(glovar.posPANEL.left, 5);   // neither: registration default
    EXPECT_EQ(panelInt(glovar.panelMain, ATTR_TOP), 200);
    EXPECT_EQ(panelInt(glovar.panelMain, ATTR_LEFT), 5);
    EXPECT_EQ(glovar.chkOpt1, 1);  // defaults file only
    EXPECT_EQ(ctrlInt(glovar.panelOption, PNLOption_chkOpt1), 1);
    EXPECT_DOUBLE_EQ(ctrlDouble(glovar.panelOption, PNLOption_numOptTime), 2.5);
    EXPECT_EQ(glovar.chkConfirmExit, 1);
    EXPECT_STREQ(glovar.strSTRING, "사용자 문자열");
    EXPECT_EQ(ctrlText(glovar.panelMain, PANEL_strSTRING), "사용자 문자열");
    EXPECT_DOUBLE_EQ(ctrlDouble(glovar.panelMain, PANEL_numSettingTime), 7.25);
    // The switch comes back with its lamp.
    EXPECT_EQ(glovar.bsPower, 1);
    EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_bsPower), 1);
    EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_LED_Power), 1);

    // The next save copies what came from the defaults file into the user file.
    finish();
    const std::string saved = readSettings(ZEBVORNIX_INI_USER_FILE);
    EXPECT_EQ(iniValue(saved, "Option", "chkOpt1"), "1") << saved;
    EXPECT_EQ(iniValue(saved, "Option", "numOptTime"), "2.5") << saved;
}

// A stored text longer than the field's buffer must not run over the fields after it.
TEST_F(StartUp, OverlongStoredTextStaysInsideItsField) {
    const std::string longText(250, 'x');
    writeSettings(ZEBVORNIX_INI_USER_FILE, "[General]\r\nstrSTRING = \"" + longText +
                                               "\"\r\nbsPower = 1\r\nnumSettingTime = 3\r\n\r\n");
    ASSERT_TRUE(preInit());
    EXPECT_LE(std::strlen(glovar.strSTRING), 99u);
    EXPECT_EQ(glovar.bsPower, 1);
    EXPECT_DOUBLE_EQ(glovar.numSettingTime, 3.0);
    EXPECT_EQ(glovar.ini.numMax, 100);
    EXPECT_EQ(glovar.ini.numItem, 8);
}

// Settings files that are no files: the user file a FIFO nobody writes to, the defaults file a
// link to a device that never ends. Reading either must not hold the start: the program shows
// its window with the registration defaults. The FIFO gives no settings, so the exit's save
// keeps it under another name (and says so) and puts a regular file in its place. A load that
// waited would hang the test; the alarm ends it instead.
TEST_F(StartUp, SettingsFilesThatAreNoRegularFilesGiveAWindowWithDefaults) {
    ASSERT_EQ(mkfifo(settingsPath(ZEBVORNIX_INI_USER_FILE).c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", settingsPath(ZEBVORNIX_INI_DEFAULT_FILE));
    struct AlarmGuard {
        AlarmGuard() { alarm(30); }
        ~AlarmGuard() { alarm(0); }
    } guard;

    ASSERT_TRUE(preInit());
    postInit();
    EXPECT_EQ(panelInt(glovar.panelMain, ATTR_VISIBLE), 1);
    EXPECT_EQ(panelInt(glovar.panelMain, ATTR_TOP), 29);
    EXPECT_EQ(panelInt(glovar.panelMain, ATTR_LEFT), 5);
    EXPECT_EQ(ctrlInt(glovar.panelOption, PNLOption_chkConfirmExit), 1);
    EXPECT_EQ(ctrlInt(glovar.panelOption, PNLOption_chkOpt1), 0);
    EXPECT_EQ(ctrlText(glovar.panelMain, PANEL_strSTRING), "");
    EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_bsPower), 0);

    const SeenPopup &seen = answerNextPopup(Answer::Ok);
    finish();
    EXPECT_TRUE(seen.answered);
    EXPECT_NE(seen.text.find(utf8(u8"일반 파일이 아닙니다.")), std::string::npos) << seen.text;
    const std::vector<std::filesystem::path> kept = keptDamagedFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_fifo(kept[0]));
    EXPECT_TRUE(std::filesystem::is_regular_file(settingsPath(ZEBVORNIX_INI_USER_FILE)));
    const std::string saved = readSettings(ZEBVORNIX_INI_USER_FILE);
    EXPECT_EQ(iniValue(saved, "Option", "chkConfirmExit"), "1") << saved;
}

}  // namespace
}  // namespace zeb_test
