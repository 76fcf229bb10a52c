// SPDX-License-Identifier: MIT
// The panels as the program addresses them, and the main panel's value controls: each copies its
// value into the program's variable on commit only.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QWidget>

#include <cstring>
#include <string>

#include <rte.h>

#include "app_fixture.h"

namespace zeb_test {
namespace {

// This fixture starts the program but does not show the main panel; a test that needs a window
// displays it itself.
class MainPanel : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(preInit());
    }
};

// Each panel is held as a pointer to its handle in glovar, and the pointer is dereferenced at each
// check.
TEST_F(MainPanel, EveryIdentifierIsAControlOfItsKindWithItsLabel) {
    const struct {
        int *panel;
        int control;
        int style;
        const char *label;  // nullptr: not checked
    } controls[] = {
        {&glovar.panelMain, PANEL_tmProgTitleMain, CTRL_TEXT_MSG, nullptr},
        {&glovar.panelMain, PANEL_tmProgTitleMainBack, CTRL_TEXT_MSG, nullptr},
        {&glovar.panelMain, PANEL_strDate, CTRL_TEXT_MSG, nullptr},
        {&glovar.panelMain, PANEL_TIMER, CTRL_TIMER, nullptr},
        {&glovar.panelMain, PANEL_strTime, CTRL_TEXT_MSG, nullptr},
        {&glovar.panelMain, PANEL_strSTRING, CTRL_STRING, "String 컨트롤"},
        {&glovar.panelMain, PANEL_bsPower, CTRL_BINARY_SWITCH, "POWER"},
        {&glovar.panelMain, PANEL_LED_Power, CTRL_LED, nullptr},
        {&glovar.panelMain, PANEL_numSettingTime, CTRL_NUMERIC, "Setting Time"},
        {&glovar.panelDuring, PNLDuring_tmDuring, CTRL_TEXT_MSG, nullptr},
        {&glovar.panelOption, PNLOption_cmdSetOK, CTRL_COMMAND_BUTTON, "확 인"},
        {&glovar.panelOption, PNLOption_cmdSetApply, CTRL_COMMAND_BUTTON, "적 용"},
        {&glovar.panelOption, PNLOption_cmdSetCancel, CTRL_COMMAND_BUTTON, "취 소"},
        {&glovar.panelOption, PNLOption_chkConfirmExit, CTRL_CHECK_BOX,
         "프로그램 종료시에 물어보기"},
        {&glovar.panelOption, PNLOption_chkOpt1, CTRL_CHECK_BOX, "Opt1"},
        {&glovar.panelOption, PNLOption_DECORATION, CTRL_DECORATION, nullptr},
        {&glovar.panelOption, PNLOption_numOptTime, CTRL_NUMERIC, "옵션타임"},
        {&glovar.panelOption, PNLOption_TEXTMSG, CTRL_TEXT_MSG, nullptr},
        {&glovar.panelAbout, PNLAbout_txtVer, CTRL_TEXT_MSG, nullptr},
        {&glovar.panelAbout, PNLAbout_tmProgTitle, CTRL_TEXT_MSG, nullptr},
        {&glovar.panelAbout, PNLAbout_tmProgEngTitle, CTRL_TEXT_MSG, nullptr},
        {&glovar.panelAbout, PNLAbout_tmProgTitleBack, CTRL_TEXT_MSG, nullptr},
        {&glovar.panelAbout, PNLAbout_tmProgEnTitleBack, CTRL_TEXT_MSG, nullptr},
        {&glovar.panelAbout, PNLAbout_canSurface, CTRL_CANVAS, nullptr},
    };
    for (const auto &c : controls) {
        SCOPED_TRACE("control " + std::to_string(c.control) + " of panel " +
                     std::to_string(*c.panel));
        EXPECT_EQ(ctrlInt(*c.panel, c.control, ATTR_CTRL_STYLE), c.style);
        // The label text is compared only for the rows that give one.
        if (c.label) {
            EXPECT_EQ(ctrlText(*c.panel, c.control, ATTR_LABEL_TEXT), c.label);
        }
    }
    // The text message's shown text is its value, so it is read with the default ATTR_CTRL_VAL
    // rather than ATTR_LABEL_TEXT.
    EXPECT_EQ(ctrlText(glovar.panelOption, PNLOption_TEXTMSG), "옵션");
    // The interval is read into a double by a small lambda, because ctrlInt reads only int
    // attributes; the clock timer must tick every 0.05 seconds.
    EXPECT_DOUBLE_EQ(
        [] {
            double interval = 0;
            GetCtrlAttribute(glovar.panelMain, PANEL_TIMER, ATTR_INTERVAL, &interval);
            return interval;
        }(),
        0.05);
    // A maximum of 99 entered bytes leaves room for the terminator in the program's 100-byte copy
    // of the field.
    EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_strSTRING, ATTR_MAX_ENTRY_LENGTH), 99);
    EXPECT_EQ(ctrlText(glovar.panelMain, PANEL_bsPower, ATTR_ON_TEXT), "On");
    EXPECT_EQ(ctrlText(glovar.panelMain, PANEL_bsPower, ATTR_OFF_TEXT), "Off");

    const struct {
        int item;
        const char *caption;
    } menu[] = {{MENU_File, "파일"},    {MENU_File_FExit, "끝내기"},
                {MENU_Options, "옵션"}, {MENU_Options_OSettings, "설정하기..."},
                {MENU_Folder, "폴더"},  {MENU_Folder_FProjFolder, "실행파일 폴더 열기"},
                {MENU_Help, "도움말"}};
    // Each caption is read into a 100-byte buffer. The call must return 0 and the text must match
    // exactly.
    for (const auto &m : menu) {
        char caption[100] = "";
        EXPECT_EQ(GetMenuBarAttributeString(glovar.menuBarMain, m.item, ATTR_ITEM_NAME, caption,
                                            sizeof caption),
                  0);
        EXPECT_STREQ(caption, m.caption) << "menu item " << m.item;
    }
    // One title buffer serves all three panels; the main panel's title is not checked.
    char title[100] = "";
    for (const auto &[panel, expected] :
         {std::pair{&glovar.panelDuring, "During..."}, std::pair{&glovar.panelOption, "Option"},
          std::pair{&glovar.panelAbout, "About"}}) {
        GetPanelAttributeString(*panel, ATTR_TITLE, title, sizeof title);
        EXPECT_STREQ(title, expected);
    }
    // Heights and widths are given in that order. The About width of 400 and the main width of 756
    // are the values the About test's centring check uses.
    const struct {
        int *panel, height, width;
    } sizes[] = {{&glovar.panelMain, 459, 756},
                 {&glovar.panelDuring, 48, 497},
                 {&glovar.panelOption, 235, 512},
                 {&glovar.panelAbout, 247, 400}};
    for (const auto &s : sizes) {
        EXPECT_EQ(panelInt(*s.panel, ATTR_HEIGHT), s.height);
        EXPECT_EQ(panelInt(*s.panel, ATTR_WIDTH), s.width);
    }
}

// What a screen reader is told beyond the labels: the lamp says what it shows, and the
// progress panel, which takes no focus, is read as a notification when it shows.
TEST_F(MainPanel, LampIsNamedForWhatItShowsAndTheProgressPanelIsANotification) {
    // The lambda finds the panel's window through its system handle. A control of 0 asks for the
    // window itself; any other number picks the child widget whose "rteControl" property equals
    // that number. It returns null when no child matches.
    const auto accessible = [](int panel, int control) {
        int handle = 0;
        GetPanelAttribute(panel, ATTR_SYSTEM_WINDOW_HANDLE, &handle);
        QWidget *window = QWidget::find(static_cast<WId>(handle));
        if (!window || control == 0) return QAccessible::queryAccessibleInterface(window);
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->property("rteControl").toInt() == control)
                return QAccessible::queryAccessibleInterface(w);
        return static_cast<QAccessibleInterface *>(nullptr);
    };
    // The main panel is shown first, because this fixture does not display it.
    DisplayPanel(glovar.panelMain);
    QAccessibleInterface *lamp = accessible(glovar.panelMain, PANEL_LED_Power);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->text(QAccessible::Name).toStdString(), utf8(u8"전원 표시등"));
    // The lamp's description is required only to be non-empty; its wording is not fixed.
    EXPECT_FALSE(lamp->text(QAccessible::Description).isEmpty());

    // The progress panel is shown through the program's own routine before its role is read. The
    // main panel, looked up the same way, must remain an ordinary window.
    Proc_DisplayPanel_During(TXT_STARTING);
    QAccessibleInterface *during = accessible(glovar.panelDuring, 0);
    ASSERT_NE(during, nullptr);
    EXPECT_EQ(during->role(), QAccessible::Notification);
    EXPECT_EQ(accessible(glovar.panelMain, 0)->role(), QAccessible::Window);
    Proc_DisplayPanel_During("");
}

TEST_F(MainPanel, PowerSwitchCommitLightsTheLamp) {
    // The value 1 comes first and 0 second, so each commit changes both the variable and the lamp.
    for (int state : {1, 0}) {
        SetCtrlVal(glovar.panelMain, PANEL_bsPower, state);
        bsPower(glovar.panelMain, PANEL_bsPower, EVENT_COMMIT, nullptr, 0, 0);
        EXPECT_EQ(glovar.bsPower, state);
        EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_LED_Power), state);
    }
    // Only a commit counts.
    SetCtrlVal(glovar.panelMain, PANEL_bsPower, 1);
    // The switch now holds 1, but only a left click is sent, so bsPower and the lamp must keep the
    // 0 from the last commit.
    bsPower(glovar.panelMain, PANEL_bsPower, EVENT_LEFT_CLICK, nullptr, 0, 0);
    EXPECT_EQ(glovar.bsPower, 0);
    EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_LED_Power), 0);
}

TEST_F(MainPanel, TextFieldAndNumericAreTakenOnCommitOnly) {
    SetCtrlVal(glovar.panelMain, PANEL_strSTRING, "한글 입력");
    SetCtrlVal(glovar.panelMain, PANEL_numSettingTime, 12.5);
    // None of these events may copy the values, so the variables keep their starting values, ""
    // and 0.0.
    for (int event : {EVENT_KEYPRESS, EVENT_GOT_FOCUS, EVENT_LOST_FOCUS}) {
        strSTRING(glovar.panelMain, PANEL_strSTRING, event, nullptr, 0, 0);
        numSettingTime(glovar.panelMain, PANEL_numSettingTime, event, nullptr, 0, 0);
    }
    EXPECT_STREQ(glovar.strSTRING, "");
    EXPECT_EQ(glovar.numSettingTime, 0.0);

    strSTRING(0, 0, EVENT_COMMIT, nullptr, 0, 0);  // a direct call means the main panel's field
    numSettingTime(0, 0, EVENT_COMMIT, nullptr, 0, 0);
    EXPECT_STREQ(glovar.strSTRING, "한글 입력");
    EXPECT_EQ(glovar.numSettingTime, 12.5);
}

// However the field came to hold a long text, the program's 100-byte copy stays whole and the
// fields after it keep their values.
TEST_F(MainPanel, OverlongFieldTextIsCutToTheBuffer) {
    // bsPower is given a value other than its default, so that a copy running past strSTRING would
    // show up as a change here.
    glovar.bsPower = 1;
    const std::string longText = std::string(98, 'a') + "가나다";  // 104 bytes in CP949
    SetCtrlVal(glovar.panelMain, PANEL_strSTRING, longText.c_str());
    strSTRING(glovar.panelMain, PANEL_strSTRING, EVENT_COMMIT, nullptr, 0, 0);
    const std::size_t length = std::strlen(glovar.strSTRING);
    // At most 99 bytes leaves room for the terminator within the 100-byte copy.
    EXPECT_LE(length, 99u);
    EXPECT_EQ(std::string(glovar.strSTRING), longText.substr(0, length));
    // The text holds 98 single bytes and then three two-byte characters. A 99-byte cut would end
    // halfway through the first of those characters, so a cut that keeps every character whole
    // stops at 98, an even length.
    EXPECT_EQ(length % 2, 0u) << "a double-byte character was split";
    EXPECT_EQ(glovar.bsPower, 1);
}

}  // namespace
}  // namespace zeb_test
