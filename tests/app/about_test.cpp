// SPDX-License-Identifier: MIT
// The About box: its texts, and the pop-up from the Help menu that a left click on the picture
// or a close request (Escape, the close box) closes.
#include <gtest/gtest.h>

#include <rte.h>

#include "app_fixture.h"

namespace zeb_test {
namespace {

// Each About test starts the program's routines with preInit, which stops the test unless
// Proc_PreInit returned 0, and shows the main panel so that the pop-up's place can be measured
// against it.
class About : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(preInit());
        DisplayPanel(glovar.panelMain);
    }
    // The pop-up counts as open only when its panel's ATTR_VISIBLE reads 1; if the read fails,
    // panelInt records a failure and returns -12345, which counts as closed.
    static bool isOpen() { return panelInt(glovar.panelAbout, ATTR_VISIBLE) == 1; }
};

TEST_F(About, HelpMenuOpensAPopUpThatAClickOnThePictureOrACloseRequestCloses) {
    SetPanelPos(glovar.panelMain, 40, 20);  // all of it on the offscreen 800 x 600 screen
    mnuHAbout(glovar.menuBarMain, MENU_Help_HAbout, nullptr, glovar.panelMain);
    ASSERT_TRUE(isOpen());
    // Adding half of each panel's width (400 / 2 = 200 for About, 756 / 2 = 378 for the main
    // panel, the sizes MainPanel checks) compares the two horizontal centres, within 2 pixels.
    // With the main panel's left edge at 40 its centre is 418, so the pop-up's left edge should be
    // near 218.
    EXPECT_NEAR(panelInt(glovar.panelAbout, ATTR_LEFT) + 200,
                panelInt(glovar.panelMain, ATTR_LEFT) + 378, 2);

    // Canvas events other than a left click, EVENT_CLOSE among them, must leave the pop-up open.
    for (int event : {EVENT_COMMIT, EVENT_KEYPRESS, EVENT_GOT_FOCUS, EVENT_CLOSE}) {
        canvasAbout(glovar.panelAbout, PNLAbout_canSurface, event, nullptr, 0, 0);
        EXPECT_TRUE(isOpen()) << "picture event " << event;
    }
    // Focus changes on the panel itself must not close it either; only EVENT_CLOSE sent to
    // PNLAboutCB does, as checked below.
    for (int event : {EVENT_GOT_FOCUS, EVENT_LOST_FOCUS}) {
        PNLAboutCB(glovar.panelAbout, event, nullptr, 0, 0);
        EXPECT_TRUE(isOpen()) << "panel event " << event;
    }
    canvasAbout(glovar.panelAbout, PNLAbout_canSurface, EVENT_LEFT_CLICK, nullptr, 0, 0);
    EXPECT_FALSE(isOpen());

    // The pop-up is reopened from the menu so that the close request is tried on a panel that is
    // shown.
    mnuHAbout(glovar.menuBarMain, MENU_Help_HAbout, nullptr, glovar.panelMain);
    ASSERT_TRUE(isOpen());
    PNLAboutCB(glovar.panelAbout, EVENT_CLOSE, nullptr, 0, 0);
    EXPECT_FALSE(isOpen());
}

// No menu call comes first: preInit has already filled in the About panel's texts.
TEST_F(About, TextsComeFromTheProgramAndAnEmptySecondTitleIsHidden) {
    EXPECT_EQ(ctrlText(glovar.panelAbout, PNLAbout_txtVer), "v1.0.001");
    EXPECT_EQ(ctrlText(glovar.panelAbout, PNLAbout_tmProgTitle), "ZEBVORNIX");
    EXPECT_EQ(ctrlText(glovar.panelAbout, PNLAbout_tmProgTitleBack), "ZEBVORNIX");
    EXPECT_EQ(ctrlInt(glovar.panelAbout, PNLAbout_tmProgEngTitle, ATTR_VISIBLE), 1);

    // Emptying progEngTitle and rerunning Proc_Set_PNLAbout must hide both the English title and
    // its back copy, while the main title stays visible.
    glovar.progEngTitle[0] = '\0';
    Proc_Set_PNLAbout();
    EXPECT_EQ(ctrlInt(glovar.panelAbout, PNLAbout_tmProgEngTitle, ATTR_VISIBLE), 0);
    EXPECT_EQ(ctrlInt(glovar.panelAbout, PNLAbout_tmProgEnTitleBack, ATTR_VISIBLE), 0);
    EXPECT_EQ(ctrlInt(glovar.panelAbout, PNLAbout_tmProgTitle, ATTR_VISIBLE), 1);
}

}  // namespace
}  // namespace zeb_test
