// SPDX-License-Identifier: MIT
// Panels: loading from the embedded fixture file, failures, and panel attributes.
#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "rte.h"
#include "ui_test_support.h"

namespace {

// Fixture for panel tests: tests load panels through load(), which records each positive handle so
// TearDown discards it even when an assertion ends the test early.
class Panels : public ::testing::Test {
protected:
    // Discards every handle that load() or a test pushed onto loaded, then calls clearSeen, so
    // nothing carries over into the next test.
    void TearDown() override {
        for (int p : loaded) DiscardPanel(p);
        clearSeen();
    }
    // Loads panel id from the embedded ui_test.pnl with parent 0. Only positive results are
    // recorded, because a negative result is an error code and there is no panel to discard.
    int load(int id) {
        const int p = LoadPanel(0, "ui_test.pnl", id);
        if (p > 0) loaded.push_back(p);
        return p;
    }
    // Handles TearDown discards. A test that discards a panel itself takes that panel out of this
    // list.
    std::vector<int> loaded;
};

// Reads an int panel attribute. A failing call records a failure tagged with the attribute number,
// and the sentinel -12345 makes a read that wrote nothing stand out in the caller's comparison.
int intAttr(int panel, int attribute) {
    int v = -12345;
    EXPECT_EQ(GetPanelAttribute(panel, attribute, &v), RTE_SUCCESS) << attribute;
    return v;
}

TEST_F(Panels, LoadedPanelHasItsControlsWithTheirKinds) {
    const int p = load(1);
    ASSERT_GT(p, 0);
    // Each control id of panel 1 is paired with the style its kind reports. The ids run from 2 to
    // 13, so 14 below is the first id past them.
    const struct {
        int control;
        int style;
    } cases[] = {{2, CTRL_TEXT_MSG},    {3, CTRL_STRING},         {4, CTRL_NUMERIC},
                 {5, CTRL_CHECK_BOX},   {6, CTRL_COMMAND_BUTTON}, {7, CTRL_BINARY_SWITCH},
                 {8, CTRL_LED},         {9, CTRL_TIMER},          {10, CTRL_CANVAS},
                 {11, CTRL_DECORATION}, {12, CTRL_TEXT_BOX},      {13, CTRL_TABLE_LS}};
    for (const auto &c : cases) {
        int style = 0;
        EXPECT_EQ(GetCtrlAttribute(p, c.control, ATTR_CTRL_STYLE, &style), RTE_SUCCESS)
            << c.control;
        EXPECT_EQ(style, c.style) << c.control;
    }
    int style = 0;
    // The panel has no control 14, so the lookup fails with an invalid-control code instead of
    // giving a style.
    EXPECT_EQ(GetCtrlAttribute(p, 14, ATTR_CTRL_STYLE, &style), RTE_ERR_INVALID_CONTROL);

    // 100 bytes hold this whole CP949 title. Cutting the title at a character is tested with a
    // short buffer in TitleIsCp949BothWaysAndCutAtACharacter.
    char title[100];
    ASSERT_EQ(GetPanelAttributeString(p, ATTR_TITLE, title, sizeof title), RTE_SUCCESS);
    EXPECT_EQ(std::string(title), cp949("시험 패널"));
    EXPECT_EQ(intAttr(p, ATTR_TOP), 40);
    EXPECT_EQ(intAttr(p, ATTR_LEFT), 60);
    EXPECT_EQ(intAttr(p, ATTR_HEIGHT), 300);
    EXPECT_EQ(intAttr(p, ATTR_WIDTH), 500);
    EXPECT_EQ(intAttr(p, ATTR_VISIBLE), 0);  // loaded panels stay hidden
    // Panel 1 of the fixture has a menu bar, so a positive handle comes back. Panel 2 gives a
    // negative value, as checked below.
    EXPECT_GT(GetPanelMenuBar(p), 0);

    // The same file gives every load a new panel; the second panel has no menu bar.
    const int again = load(1);
    const int plain = load(2);
    EXPECT_GT(again, 0);
    // A second load of the same id yields a distinct handle, so each load makes its own instance.
    EXPECT_NE(again, p);
    EXPECT_GT(plain, 0);
    EXPECT_LT(GetPanelMenuBar(plain), 0);
}

// The lookup ignores the directory part and the letter case. The path below has mixed separators
// and an upper-case name, yet still finds the embedded ui_test.pnl.
TEST_F(Panels, FileIsFoundByBaseNameWhateverTheCase) {
    EXPECT_GT(load(2), 0);
    // Called directly because the name differs from the one load() uses. The handle is recorded by
    // hand so TearDown still discards it.
    const int p = LoadPanel(0, "C:\\somewhere/else\\UI_TEST.PNL", 2);
    EXPECT_GT(p, 0);
    if (p > 0) loaded.push_back(p);
}

// Broken panel files, registered under their own names: each load fails with a negative code
// and leaves no window behind.
struct BadFile {
    // Name under which text is registered as an embedded file and then loaded.
    const char *name;
    const char *text;
    // The negative code LoadPanel must return for panel 1 of this file.
    int expected;
};

// Each entry breaks one rule of the panel format: syntax, root type, an unknown or mistyped key, a
// missing or duplicate id, an unknown kind, a reference to a callback, menu bar or picture that
// does not exist, a key on a kind that does not take it, an empty or violated range, or a bad
// default button, role or shortcut. other_panel.pnl is well formed but has no panel 1, so it alone
// fails with panel-not-found.
const BadFile kBadFiles[] = {
    {"bad_json.pnl", "{ \"panels\": [ ", RTE_ERR_BAD_FILE_FORMAT},
    {"bad_root.pnl", "[1, 2]", RTE_ERR_BAD_FILE_FORMAT},
    {"unknown_key.pnl", R"({"panels":[{"id":1,"titel":"x"}]})", RTE_ERR_BAD_FILE_FORMAT},
    {"wrong_type.pnl", R"({"panels":[{"id":1,"top":"10"}]})", RTE_ERR_BAD_FILE_FORMAT},
    {"no_id.pnl", R"({"panels":[{"title":"x"}]})", RTE_ERR_BAD_FILE_FORMAT},
    {"dup_control.pnl",
     R"({"panels":[{"id":1,"controls":[{"id":2,"kind":"led"},{"id":2,"kind":"led"}]}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"dup_panel.pnl", R"({"panels":[{"id":1},{"id":1}]})", RTE_ERR_BAD_FILE_FORMAT},
    {"unknown_kind.pnl", R"({"panels":[{"id":1,"controls":[{"id":2,"kind":"slider"}]}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"value_type.pnl",
     R"({"panels":[{"id":1,"controls":[{"id":2,"kind":"numeric","value":"1.0"}]}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"no_callback.pnl",
     R"({"panels":[{"id":1,"controls":[{"id":2,"kind":"command","callback":"noSuchCallbackAnywhere"}]}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"no_menu_callback.pnl",
     R"({"menuBars":[{"id":1,"items":[{"id":2,"caption":"m","items":[{"id":3,"callback":"noSuchMenuCB"}]}]}],
         "panels":[{"id":1,"menuBar":1}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"no_menu_bar.pnl", R"({"panels":[{"id":1,"menuBar":4}]})", RTE_ERR_BAD_FILE_FORMAT},
    {"no_picture.pnl",
     R"({"panels":[{"id":1,"controls":[{"id":2,"kind":"canvas","picture":"absent.png"}]}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"other_panel.pnl", R"({"panels":[{"id":2}]})", RTE_ERR_PANEL_NOT_FOUND},
    // A key that some kind takes, on a kind that does not.
    {"led_rows.pnl", R"({"panels":[{"id":1,"controls":[{"id":2,"kind":"led","rows":3}]}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"command_value.pnl",
     R"({"panels":[{"id":1,"controls":[{"id":2,"kind":"command","value":1}]}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"empty_range.pnl",
     R"({"panels":[{"id":1,"controls":[{"id":2,"kind":"numeric","minimum":5,"maximum":1}]}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"outside_range.pnl",
     R"({"panels":[{"id":1,"controls":[{"id":2,"kind":"numeric","maximum":1,"value":2}]}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    // A default button that is not a command control of the panel.
    {"default_checkbox.pnl",
     R"({"panels":[{"id":1,"defaultButton":2,"controls":[{"id":2,"kind":"checkbox"}]}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"default_absent.pnl", R"({"panels":[{"id":1,"defaultButton":3}]})", RTE_ERR_BAD_FILE_FORMAT},
    // A role a panel cannot have; a name for a timer, which nothing reads.
    {"role_bad.pnl", R"({"panels":[{"id":1,"accessibleRole":"alert"}]})", RTE_ERR_BAD_FILE_FORMAT},
    {"timer_name.pnl",
     R"({"panels":[{"id":1,"controls":[{"id":2,"kind":"timer","accessibleName":"x"}]}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    // A shortcut that is no key, more than one, or on a menu.
    {"shortcut_bad.pnl",
     R"({"menuBars":[{"id":1,"items":[{"id":2,"items":[{"id":3,"shortcut":"Ctrl+"}]}]}],
         "panels":[{"id":1,"menuBar":1}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"shortcut_two.pnl",
     R"({"menuBars":[{"id":1,"items":[{"id":2,"items":[{"id":3,"shortcut":"Ctrl+Q, Ctrl+W"}]}]}],
         "panels":[{"id":1,"menuBar":1}]})",
     RTE_ERR_BAD_FILE_FORMAT},
    {"shortcut_menu.pnl",
     R"({"menuBars":[{"id":1,"items":[{"id":2,"shortcut":"F5","items":[]}]}],
         "panels":[{"id":1,"menuBar":1}]})",
     RTE_ERR_BAD_FILE_FORMAT},
};

// Reads the whole file in binary so its bytes pass unchanged. A file that cannot be opened yields
// an empty string, which the caller's ASSERT_FALSE catches.
std::string fileText(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// LoadPanel names every fault of a file, with its line, in the words zebpanel check uses for the
// same file (the list both tests hold it to).
TEST_F(Panels, LoadPanelReportsEveryFaultAsTheCheckerDoes) {
    // static keeps the registered bytes alive for the rest of the program, whether or not the
    // registration holds on to the pointer.
    static const std::string text = fileText(ZEBPANEL_FIXTURES "/faulty.pnl");
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(RTE_RegisterEmbeddedFile("faulty.pnl", text.data(), text.size()), RTE_SUCCESS);
    // Each line of faulty.faults becomes one expected message: the line gets the fixed prefix and
    // ends in a newline, kept in file order.
    std::istringstream faults(fileText(ZEBPANEL_FIXTURES "/faulty.faults"));
    std::string expected;
    for (std::string line; std::getline(faults, line);)
        expected += "LoadPanel: faulty.pnl: line " + line + '\n';
    // Capture starts just before the load, so only LoadPanel's output is compared. The comparison
    // is exact, so an extra, missing or reordered line fails.
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadPanel(0, "faulty.pnl", 1), RTE_ERR_BAD_FILE_FORMAT);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
}

TEST_F(Panels, BrokenOrMissingFilesGiveNegativeHandles) {
    // The top-level widgets are counted first, so the test can show that failed loads leave no
    // window behind.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    for (const BadFile &f : kBadFiles) {
        // strlen excludes the terminator, so each file is registered as exactly its text.
        ASSERT_EQ(RTE_RegisterEmbeddedFile(f.name, f.text, std::strlen(f.text)), RTE_SUCCESS);
        EXPECT_EQ(LoadPanel(0, f.name, 1), f.expected) << f.name;
    }
    // This name was never registered, which separates a missing file from a malformed one.
    EXPECT_EQ(LoadPanel(0, "not_embedded.pnl", 1), RTE_ERR_FILE_NOT_FOUND);
    // The file exists and parses, but it has no panel 99.
    EXPECT_EQ(LoadPanel(0, "ui_test.pnl", 99), RTE_ERR_PANEL_NOT_FOUND);
    EXPECT_EQ(LoadPanel(0, nullptr, 1), RTE_ERR_INVALID_ARGUMENT);
    // Dispatches pending deferred deletions, so widgets queued with deleteLater are gone before
    // the count. Without this, such widgets would still be listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST_F(Panels, RangeByteLimitAndWordWrapComeFromTheFile) {
    // The numeric has the range -1.5 to 10 and starts at 5. The text box has a 5-byte limit and a
    // three-syllable start value.
    const char text[] = R"({"panels":[{"id":1,"controls":[
        {"id":2,"kind":"numeric","minimum":-1.5,"maximum":10,"value":5},
        {"id":3,"kind":"textbox","maxEntryLength":5,"wordWrap":1,"value":"가나다"}]}]})";
    ASSERT_EQ(RTE_RegisterEmbeddedFile("limits.pnl", text, std::strlen(text)), RTE_SUCCESS);
    const int p = LoadPanel(0, "limits.pnl", 1);
    ASSERT_GT(p, 0);
    // Return codes are not checked here. The zero starting values make a read that wrote nothing
    // fail the comparisons.
    double minimum = 0, maximum = 0;
    GetCtrlAttribute(p, 2, ATTR_MIN_VALUE, &minimum);
    GetCtrlAttribute(p, 2, ATTR_MAX_VALUE, &maximum);
    EXPECT_EQ(minimum, -1.5);
    EXPECT_EQ(maximum, 10.0);
    // 11 lies above the file's maximum of 10, so the set is refused with an argument error.
    EXPECT_EQ(SetCtrlVal(p, 2, 11.0), RTE_ERR_INVALID_ARGUMENT);
    int limit = 0, wrap = 0;
    GetCtrlAttribute(p, 3, ATTR_MAX_ENTRY_LENGTH, &limit);
    GetCtrlAttribute(p, 3, ATTR_WORD_WRAP, &wrap);
    EXPECT_EQ(limit, 5);
    EXPECT_EQ(wrap, 1);
    // In CP949 each of the three syllables takes 2 bytes, 6 in all. A 5-byte limit would split the
    // third syllable, so only the first two, 4 bytes, remain.
    char value[20];
    GetCtrlValString(p, 3, value, sizeof value);
    EXPECT_EQ(std::string(value), cp949("가나"));  // the file's text cut to the limit
    // Discarded here because this panel did not go through load() and TearDown does not know it.
    DiscardPanel(p);
}

TEST_F(Panels, GeometryRoundTripsAndDoesNotCreep) {
    const int p = load(1);  // with a menu bar: the client area starts below it
    // The position checks run on a shown window.
    ASSERT_EQ(DisplayPanel(p), RTE_SUCCESS);
    EXPECT_EQ(SetPanelAttribute(p, ATTR_TOP, 120), RTE_SUCCESS);
    EXPECT_EQ(SetPanelAttribute(p, ATTR_LEFT, 130), RTE_SUCCESS);
    EXPECT_EQ(SetPanelAttribute(p, ATTR_WIDTH, 410), RTE_SUCCESS);
    EXPECT_EQ(SetPanelAttribute(p, ATTR_HEIGHT, 220), RTE_SUCCESS);
    // Each round reads the position and writes it straight back. If a read and a write used
    // different frames of reference, every round would shift the window by their difference, so
    // the position must still be 120,130 after four rounds.
    for (int round = 0; round < 4; ++round) {
        const int top = intAttr(p, ATTR_TOP), left = intAttr(p, ATTR_LEFT);
        EXPECT_EQ(top, 120);
        EXPECT_EQ(left, 130);
        SetPanelPos(p, top, left);
        pumpFor(10);
    }
    EXPECT_EQ(intAttr(p, ATTR_WIDTH), 410);
    EXPECT_EQ(intAttr(p, ATTR_HEIGHT), 220);
    // Top and left are the window's client area (menu bar included); width and height are the
    // surface that holds the controls, below the menu bar.
    QWidget *body = bodyOf(p, 2);
    ASSERT_NE(body, nullptr);
    // The control's parent is the surface that holds the controls. Its offset inside the window is
    // the menu bar's height.
    const QWidget *surface = body->parentWidget();
    EXPECT_EQ(body->window()->geometry().topLeft(), QPoint(130, 120));
    // Example: with a 25-pixel menu bar, the surface starts at global (130,145) and the window is
    // 245 tall.
    const int menuHeight = surface->mapTo(body->window(), QPoint(0, 0)).y();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(surface->mapToGlobal(QPoint(0, 0)), QPoint(130, 120 + menuHeight));
    EXPECT_EQ(surface->size(), QSize(410, 220));
    EXPECT_EQ(body->window()->height(), 220 + menuHeight);
    // A negative width is refused.
    EXPECT_EQ(SetPanelAttribute(p, ATTR_WIDTH, -1), RTE_ERR_INVALID_ARGUMENT);
}

// A window keeps the size its panel file or the program gives it: the window system is told the
// user may not change it (its least and greatest size are that size), and the program still
// can. A panel file's "resizable" lets the user resize the window; NewPanel's windows are fixed.
TEST_F(Panels, WindowKeepsItsSizeUnlessItsPanelFileMakesItResizable) {
    // Panel 1 has no resizable key, panel 2 sets it to 1 and panel 3 sets it to 0. Of these three,
    // only panel 2 may be resized by the user.
    const char text[] = R"({"panels":[{"id":1,"width":300,"height":200},
        {"id":2,"width":300,"height":200,"resizable":1},
        {"id":3,"width":300,"height":200,"resizable":0}]})";
    ASSERT_EQ(RTE_RegisterEmbeddedFile("sizes.pnl", text, std::strlen(text)), RTE_SUCCESS);
    const struct {
        const char *name;
        int panel;
        bool resizable;
    } cases[] = {
        {"no key", LoadPanel(0, "sizes.pnl", 1), false},
        {"resizable", LoadPanel(0, "sizes.pnl", 2), true},
        {"not resizable", LoadPanel(0, "sizes.pnl", 3), false},
        {"NewPanel", NewPanel(0, "", 10, 10, 200, 300), false},
        {"with a menu bar", load(1), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.panel, 0);
        // load(1) has already recorded its handle, so only the other cases are recorded here. This
        // way TearDown discards each panel once.
        if (std::strcmp(c.name, "with a menu bar") != 0) loaded.push_back(c.panel);
        ASSERT_EQ(DisplayPanel(c.panel), RTE_SUCCESS);
        const QWidget *window =
            QWidget::find(static_cast<WId>(intAttr(c.panel, ATTR_SYSTEM_WINDOW_HANDLE)));
        ASSERT_NE(window, nullptr);
        const QSize size = window->size();
        // A fixed window has both its minimum and maximum pinned to its current size. A resizable
        // window must not have both pinned.
        EXPECT_EQ(window->minimumSize() == size && window->maximumSize() == size, !c.resizable);
        // The program changes the size; the limits follow.
        ASSERT_EQ(SetPanelAttribute(c.panel, ATTR_WIDTH, 350), RTE_SUCCESS);
        EXPECT_EQ(intAttr(c.panel, ATTR_WIDTH), 350);
        EXPECT_EQ(window->width(), 350);
        // After the program resizes the window to 350, a fixed window's maximum width follows to
        // 350. A resizable window's maximum width does not.
        EXPECT_EQ(window->maximumWidth() == 350, !c.resizable);
        HidePanel(c.panel);
    }
}

TEST_F(Panels, AutomaticCentringCentresOnTheScreen) {
    const int p = load(2);
    ASSERT_EQ(SetPanelPos(p, RTE_AUTO_CENTER, RTE_AUTO_CENTER), RTE_SUCCESS);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int top = intAttr(p, ATTR_TOP), left = intAttr(p, ATTR_LEFT);
    // 240 and 120 are taken as panel 2's width and height. The tolerance of 1 allows for halving
    // an odd size.
    EXPECT_NEAR(left + 240 / 2.0, screen.center().x(), 1);
    EXPECT_NEAR(top + 120 / 2.0, screen.center().y(), 1);

    // One axis alone: the other takes the value given.
    ASSERT_EQ(SetPanelPos(p, 33, RTE_AUTO_CENTER), RTE_SUCCESS);
    EXPECT_EQ(intAttr(p, ATTR_TOP), 33);
    EXPECT_EQ(intAttr(p, ATTR_LEFT), left);
    ASSERT_EQ(SetPanelPos(p, RTE_AUTO_CENTER, 44), RTE_SUCCESS);
    EXPECT_EQ(intAttr(p, ATTR_TOP), top);
    EXPECT_EQ(intAttr(p, ATTR_LEFT), 44);

    // With a menu bar the whole window is centred, menu bar included.
    const int withMenu = load(1);
    ASSERT_EQ(SetPanelPos(withMenu, RTE_AUTO_CENTER, RTE_AUTO_CENTER), RTE_SUCCESS);
    // The window of control 2 is the panel's top-level window, menu bar included.
    const QRect window = bodyOf(withMenu, 2)->window()->geometry();
    EXPECT_NEAR(window.center().x(), screen.center().x(), 1);
    EXPECT_NEAR(window.center().y(), screen.center().y(), 1);
    // geometry() excludes the frame, so ATTR_TOP is the top of the client area, where the menu bar
    // begins.
    EXPECT_EQ(intAttr(withMenu, ATTR_TOP), window.top());
}

TEST_F(Panels, DisplayHideVisibleAndDrawnOnReturn) {
    const int p = load(2);
    ASSERT_EQ(DisplayPanel(p), RTE_SUCCESS);
    QWidget *window = bodyOf(p, 2)->window();
    ASSERT_NE(window->windowHandle(), nullptr);
    // The window is already exposed when DisplayPanel returns, not merely queued for showing.
    EXPECT_TRUE(window->windowHandle()->isExposed());
    EXPECT_EQ(intAttr(p, ATTR_VISIBLE), 1);
    EXPECT_EQ(HidePanel(p), RTE_SUCCESS);
    EXPECT_EQ(intAttr(p, ATTR_VISIBLE), 0);
    // Setting ATTR_VISIBLE to 1 shows the window again, just as DisplayPanel does.
    EXPECT_EQ(SetPanelAttribute(p, ATTR_VISIBLE, 1), RTE_SUCCESS);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Panels, TitleIsCp949BothWaysAndCutAtACharacter) {
    const int p = load(2);
    // The title is given as CP949 bytes. The check below expects the Qt window title to hold the
    // same text decoded to Unicode.
    ASSERT_EQ(SetPanelAttribute(p, ATTR_TITLE, cp949("ZEBVORNIX 한글 v1.0.001").c_str()),
              RTE_SUCCESS);
    QWidget *window = bodyOf(p, 2)->window();
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("ZEBVORNIX 한글 v1.0.001"));
    // cut holds 12 bytes of text plus the terminator.
    char full[100], cut[13];
    ASSERT_EQ(GetPanelAttributeString(p, ATTR_TITLE, full, sizeof full), RTE_SUCCESS);
    EXPECT_EQ(std::string(full), cp949("ZEBVORNIX 한글 v1.0.001"));
    // 12 bytes fit "ZEBVORNIX " and one Hangul syllable (2 bytes), never half of the second.
    ASSERT_EQ(GetPanelAttributeString(p, ATTR_TITLE, cut, sizeof cut), RTE_SUCCESS);
    EXPECT_EQ(std::string(cut), cp949("ZEBVORNIX 한"));
    int notText = 0;
    // A text attribute read through the int getter, or an int attribute read as text, fails with a
    // type mismatch.
    EXPECT_EQ(GetPanelAttribute(p, ATTR_TITLE, &notText), RTE_ERR_TYPE_MISMATCH);
    EXPECT_EQ(GetPanelAttributeString(p, ATTR_TOP, full, sizeof full), RTE_ERR_TYPE_MISMATCH);
}

TEST_F(Panels, WindowHandlesIdentifyTheirPanels) {
    const int a = load(2), b = load(2);
    // Two loads of the same panel have separate windows, so their handles differ.
    const int ha = intAttr(a, ATTR_SYSTEM_WINDOW_HANDLE),
              hb = intAttr(b, ATTR_SYSTEM_WINDOW_HANDLE);
    EXPECT_NE(ha, 0);
    EXPECT_NE(ha, hb);
    EXPECT_EQ(intAttr(a, ATTR_SYSTEM_WINDOW_HANDLE), ha);  // stable
    // The attribute is the Qt winId of the panel's window, compared as an int.
    EXPECT_EQ(static_cast<int>(bodyOf(a, 2)->window()->winId()), ha);
    // The handle can only be read, so a write reports an invalid attribute.
    EXPECT_EQ(SetPanelAttribute(a, ATTR_SYSTEM_WINDOW_HANDLE, 5), RTE_ERR_INVALID_ATTRIBUTE);
}

TEST_F(Panels, NewPanelAndDiscardedHandles) {
    const int p = NewPanel(0, "", 0, 0, 0, 0);  // the empty panel of a placement check
    ASSERT_GT(p, 0);
    EXPECT_EQ(DisplayPanel(p), RTE_SUCCESS);
    EXPECT_EQ(HidePanel(p), RTE_SUCCESS);
    EXPECT_EQ(DiscardPanel(p), RTE_SUCCESS);
    int v;
    // After a discard, the handle is refused by every call, including a second discard.
    EXPECT_EQ(GetPanelAttribute(p, ATTR_TOP, &v), RTE_ERR_INVALID_PANEL);
    EXPECT_EQ(DiscardPanel(p), RTE_ERR_INVALID_PANEL);
    // 0 is not a panel handle.
    EXPECT_EQ(DisplayPanel(0), RTE_ERR_INVALID_PANEL);

    const int q = NewPanel(0, cp949("새 패널").c_str(), 50, 60, 70, 80);
    ASSERT_GT(q, 0);
    loaded.push_back(q);
    EXPECT_EQ(intAttr(q, ATTR_TOP), 50);
    EXPECT_EQ(intAttr(q, ATTR_LEFT), 60);
    EXPECT_EQ(intAttr(q, ATTR_HEIGHT), 70);
    EXPECT_EQ(intAttr(q, ATTR_WIDTH), 80);
    // A negative height gives a negative result in place of a handle.
    EXPECT_LT(NewPanel(0, "x", 0, 0, -1, 10), 0);
}

TEST_F(Panels, ChildPanelsLiveInTheirParentAndGoWithIt) {
    const int parent = load(2);
    const int child = NewPanel(parent, "", 10, 20, 30, 40);
    ASSERT_GT(child, 0);
    EXPECT_EQ(intAttr(child, ATTR_TOP), 10);  // in the parent's coordinates
    EXPECT_EQ(intAttr(child, ATTR_LEFT), 20);
    // Given a parent, the loaded panel is placed in the parent's window instead of getting a
    // window of its own.
    const int loadedChild = LoadPanel(parent, "ui_test.pnl", 2);
    ASSERT_GT(loadedChild, 0);
    EXPECT_EQ(bodyOf(loadedChild, 2)->window(), bodyOf(parent, 2)->window());
    DisplayPanel(parent);
    DisplayPanel(child);
    EXPECT_EQ(intAttr(child, ATTR_VISIBLE), 1);
    EXPECT_EQ(InstallPopup(child), RTE_ERR_INVALID_PANEL);  // only a window pops up
    // 9999 names no panel, so both the NewPanel and the LoadPanel with it as parent fail.
    EXPECT_EQ(NewPanel(9999, "", 0, 0, 10, 10), RTE_ERR_INVALID_PANEL);
    EXPECT_EQ(LoadPanel(9999, "ui_test.pnl", 2), RTE_ERR_INVALID_PANEL);

    ASSERT_EQ(DiscardPanel(parent), RTE_SUCCESS);
    // Discarding the parent takes its child panels with it, as the checks below show. loaded is
    // cleared so TearDown does not discard handles that are already gone.
    loaded.clear();
    int v;
    EXPECT_EQ(GetPanelAttribute(child, ATTR_TOP, &v), RTE_ERR_INVALID_PANEL);
    EXPECT_EQ(GetPanelAttribute(loadedChild, ATTR_TOP, &v), RTE_ERR_INVALID_PANEL);
}

TEST_F(Panels, CloseBoxReachesThePanelCallbackAndTheWindowStays) {
    const int p = load(1);
    const int plain = load(2);  // no callback: a close request changes nothing
    DisplayPanel(p);
    DisplayPanel(plain);
    // Clears the events recorded so far, so only the close below is counted.
    clearSeen();
    QWidget *window = bodyOf(p, 2)->window();
    // QWidget::close sends a close request. It arrives as one EVENT_CLOSE under eventsOf(p, 0),
    // and the window stays visible.
    window->close();
    EXPECT_EQ(eventsOf(p, 0), std::vector<int>{EVENT_CLOSE});
    EXPECT_TRUE(window->isVisible());
    QWidget *plainWindow = bodyOf(plain, 2)->window();
    plainWindow->close();
    EXPECT_TRUE(plainWindow->isVisible());

    // The callback may discard its own panel while the close request is being handled.
    onPanelEvent = [](int panel, int event) {
        if (event == EVENT_CLOSE) DiscardPanel(panel);
    };
    // A QPointer becomes null when its widget is deleted, so it can watch the window across the
    // discard.
    QPointer<QWidget> closing = window;
    window->close();
    int v;
    EXPECT_EQ(GetPanelAttribute(p, ATTR_TOP, &v), RTE_ERR_INVALID_PANEL);
    // p was pushed first, by load(1) before load(2). It is removed so TearDown does not discard it
    // a second time.
    loaded.erase(loaded.begin());
    pumpFor(5);
    // Flushes deferred deletions, so the null QPointer shows the discarded panel's window has
    // really been destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}

}  // namespace
