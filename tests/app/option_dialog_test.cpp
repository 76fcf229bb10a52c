// SPDX-License-Identifier: MIT
// The option dialog: opened with the stored options, Apply takes and saves them and stays open,
// OK takes, saves and closes, Cancel and the close box close without taking anything.
#include <gtest/gtest.h>

#include <string>

#include <rte.h>

#include "app_fixture.h"

namespace zeb_test {
namespace {

// Each test starts after preInit has succeeded and with the main panel shown; a failed preInit is
// a fatal failure in SetUp, so the test body does not run.
class OptionDialog : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(preInit());
        DisplayPanel(glovar.panelMain);
    }
    static void open() {
        // The menu callback is called directly, as if Options > Settings had been picked on the
        // main menu bar.
        mnuOSettings(glovar.menuBarMain, MENU_Options_OSettings, nullptr, glovar.panelMain);
    }
    // The dialog counts as open only while the option panel's ATTR_VISIBLE reads 1.
    static bool isOpen() { return panelInt(glovar.panelOption, ATTR_VISIBLE) == 1; }
    // What the user changes in the dialog before pressing a button.
    static void edit(int opt1, double time, int confirm) {
        // Only the controls change here; the glovar fields keep their old values until a button
        // takes them.
        SetCtrlVal(glovar.panelOption, PNLOption_chkOpt1, opt1);
        SetCtrlVal(glovar.panelOption, PNLOption_numOptTime, time);
        SetCtrlVal(glovar.panelOption, PNLOption_chkConfirmExit, confirm);
    }
    static std::string saved(const char *key) {
        // A missing key gives "(none)", so the comparison fails with a readable value instead of
        // an empty one.
        return iniValue(readSettings(ZEBVORNIX_INI_USER_FILE), "Option", key).value_or("(none)");
    }
};

// The same edit goes through all four ways of leaving the dialog; the table says whether each one
// takes the edit and whether the dialog is still open afterwards.
TEST_F(OptionDialog, ButtonsTakeAndSaveOrDiscardTheEdits) {
    const struct {
        const char *name;
        void (*press)();
        bool takes;
        bool staysOpen;
    } cases[] = {
        {"Apply",
         [] {
             cmdSetApply(glovar.panelOption, PNLOption_cmdSetApply, EVENT_COMMIT, nullptr, 0, 0);
         },
         true, true},
        {"OK",
         [] { cmdSetOK(glovar.panelOption, PNLOption_cmdSetOK, EVENT_COMMIT, nullptr, 0, 0); },
         true, false},
        {"Cancel",
         [] {
             cmdSetCancel(glovar.panelOption, PNLOption_cmdSetCancel, EVENT_COMMIT, nullptr, 0, 0);
         },
         false, false},
        {"close box", [] { PNLOptionCB(glovar.panelOption, EVENT_CLOSE, nullptr, 0, 0); }, false,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the fields and deletes the user file, so a case that takes nothing can
        // be checked by the file's absence even after an earlier Apply or OK has written it.
        glovar.chkOpt1 = 0;
        glovar.numOptTime = 1.0;
        glovar.chkConfirmExit = 1;
        std::filesystem::remove(settingsPath(ZEBVORNIX_INI_USER_FILE));

        open();
        ASSERT_TRUE(isOpen());
        // Every edited value differs from the reset one (0, 1.0, 1), so each field shows on its
        // own whether it was taken.
        edit(1, 42.5, 0);
        c.press();

        EXPECT_EQ(isOpen(), c.staysOpen);
        if (c.takes) {
            EXPECT_EQ(glovar.chkOpt1, 1);
            EXPECT_EQ(glovar.numOptTime, 42.5);
            EXPECT_EQ(glovar.chkConfirmExit, 0);
            EXPECT_EQ(saved("chkOpt1"), "1");
            EXPECT_EQ(saved("numOptTime"), "42.5");
            EXPECT_EQ(saved("chkConfirmExit"), "0");
        } else {
            EXPECT_EQ(glovar.chkOpt1, 0);
            EXPECT_EQ(glovar.numOptTime, 1.0);
            EXPECT_EQ(glovar.chkConfirmExit, 1);
            EXPECT_FALSE(std::filesystem::exists(settingsPath(ZEBVORNIX_INI_USER_FILE)));
        }
        // Apply leaves the dialog open; it is removed here so the next case opens it fresh.
        if (isOpen()) RemovePopup(0);
    }
}

TEST_F(OptionDialog, ReopeningShowsTheStoredValuesNotACancelledEdit) {
    open();
    edit(1, 9.0, 0);
    cmdSetCancel(0, 0, EVENT_COMMIT, nullptr, 0, 0);
    open();
    EXPECT_EQ(ctrlInt(glovar.panelOption, PNLOption_chkOpt1), 0);
    // The expected values are those held before the cancelled edit, not the 1, 9.0 and 0 typed
    // into the dialog.
    EXPECT_EQ(ctrlDouble(glovar.panelOption, PNLOption_numOptTime), 0.0);
    EXPECT_EQ(ctrlInt(glovar.panelOption, PNLOption_chkConfirmExit), 1);
    RemovePopup(0);
}

TEST_F(OptionDialog, ApplySavesEverySettingWithThePositionLoadedAtStartUp) {
    // The saved position is expected to be 29 and 5, the one loaded at start-up, not this one.
    SetPanelPos(glovar.panelMain, 300, 400);  // moved during the run
    SetCtrlVal(glovar.panelMain, PANEL_strSTRING, "저장할 글");
    strSTRING(0, 0, EVENT_COMMIT, nullptr, 0, 0);
    // Only the committed text is expected in the file; this uncommitted text must not replace it.
    SetCtrlVal(glovar.panelMain, PANEL_strSTRING, "아직 확정 안 함");  // typed, not committed
    open();
    cmdSetApply(0, 0, EVENT_COMMIT, nullptr, 0, 0);
    const std::string text = readSettings(ZEBVORNIX_INI_USER_FILE);
    EXPECT_EQ(iniValue(text, "Environment", "posPANEL.top"), "29") << text;
    EXPECT_EQ(iniValue(text, "Environment", "posPANEL.left"), "5") << text;
    EXPECT_EQ(iniValue(text, "General", "strSTRING"), "저장할 글") << text;
    RemovePopup(0);
}

TEST_F(OptionDialog, OpensCentredOverTheMainPanel) {
    // At top 40 and left 20, the main panel (756 x 459) ends at 776 and 499, inside the screen, so
    // centring the dialog is not pushed back by a screen edge.
    SetPanelPos(glovar.panelMain, 40, 20);  // all of it on the offscreen 800 x 600 screen
    open();
    // With the main panel's left at 20, its centre is near x = 20 + 378 = 398, so the dialog's
    // left is expected near 398 - 256 = 142.
    const int mainCentreX = panelInt(glovar.panelMain, ATTR_LEFT) + 756 / 2;
    const int mainCentreY = panelInt(glovar.panelMain, ATTR_TOP) + 459 / 2;
    const int optionCentreX = panelInt(glovar.panelOption, ATTR_LEFT) + 512 / 2;
    const int optionCentreY = panelInt(glovar.panelOption, ATTR_TOP) + 235 / 2;
    EXPECT_NEAR(optionCentreX, mainCentreX, 2);
    // The vertical check allows 20 pixels, the horizontal one only 2.
    EXPECT_NEAR(optionCentreY, mainCentreY, 20);  // frames may differ in height
    RemovePopup(0);
}

}  // namespace
}  // namespace zeb_test
