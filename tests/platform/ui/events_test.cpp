// SPDX-License-Identifier: MIT
// Events: what the user does reaches the right callback with the right event numbers.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <vector>

#include "rte.h"
#include "ui_test_support.h"

namespace {

class Events : public ::testing::Test {
protected:
    void SetUp() override {
        panel = showActiveMainPanel();
        ASSERT_GT(panel, 0);
        pumpFor(10);
        clearSeen();
    }
    void TearDown() override {
        DiscardPanel(panel);
        clearSeen();
    }
    // Moves the keyboard focus as a user's Tab or click would.
    void focus(int control) {
        bodyOf(panel, control)->setFocus(Qt::OtherFocusReason);
        pumpFor(5);
    }
    int panel = 0;
};

using Seen = std::vector<int>;

// The events of a control apart from focus changes (a click gives a button the focus first).
Seen withoutFocus(const Seen &events) {
    Seen out;
    for (int e : events)
        if (e != EVENT_GOT_FOCUS && e != EVENT_LOST_FOCUS) out.push_back(e);
    return out;
}

TEST_F(Events, StringCommitsOnEnterAndOnLeavingAfterAChange) {
    auto *edit = static_cast<QLineEdit *>(bodyOf(panel, 3));
    focus(4);
    clearSeen();
    focus(3);
    EXPECT_EQ(eventsOf(panel, 3), Seen{EVENT_GOT_FOCUS});

    // Each key reaches the callback after the entry has taken it.
    std::string valueAtKey;
    onControlEvent = [&](int p, int c, int e) {
        if (e == EVENT_KEYPRESS) {
            char buffer[50];
            GetCtrlValString(p, c, buffer, sizeof buffer);
            valueAtKey = buffer;
        }
    };
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_X);
    pumpFor(5);
    EXPECT_EQ(valueAtKey, cp949("가나x"));
    QTest::keyClick(edit, Qt::Key_Return);
    pumpFor(5);
    // Enter commits while the entry handles it; its key press is reported right after.
    EXPECT_EQ(eventsOf(panel, 3),
              (Seen{EVENT_GOT_FOCUS, EVENT_KEYPRESS, EVENT_COMMIT, EVENT_KEYPRESS}));
    const SeenEvent &key =
        *std::find_if(seenEvents().begin(), seenEvents().end(),
                      [](const SeenEvent &e) { return e.event == EVENT_KEYPRESS; });
    EXPECT_EQ(key.data1, Qt::Key_X);

    // Leaving without a change since the commit: no second commit.
    focus(4);
    EXPECT_EQ(eventsOf(panel, 3).back(), EVENT_LOST_FOCUS);
    EXPECT_EQ(eventsOf(panel, 4).back(), EVENT_GOT_FOCUS);

    // Changed and left: commit first, then lost focus; the other control then gets the focus.
    clearSeen();
    focus(3);
    QTest::keyClick(edit, Qt::Key_Y);
    pumpFor(5);
    focus(12);
    pumpFor(5);
    EXPECT_EQ(eventsOf(panel, 3),
              (Seen{EVENT_GOT_FOCUS, EVENT_KEYPRESS, EVENT_COMMIT, EVENT_LOST_FOCUS}));
    char value[50];
    GetCtrlValString(panel, 3, value, sizeof value);
    EXPECT_EQ(std::string(value), cp949("가나xy"));
    ASSERT_FALSE(eventsOf(panel, 12).empty());
    EXPECT_EQ(eventsOf(panel, 12).front(), EVENT_GOT_FOCUS);
}

TEST_F(Events, InputMethodCompositionCountsAsKeyPresses) {
    auto *edit = static_cast<QLineEdit *>(bodyOf(panel, 3));
    focus(3);
    clearSeen();
    QInputMethodEvent preedit(QString::fromUtf8("ㅎ"), {});
    QCoreApplication::sendEvent(edit, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("한"));
    QCoreApplication::sendEvent(edit, &commit);
    pumpFor(5);
    EXPECT_EQ(eventsOf(panel, 3), (Seen{EVENT_KEYPRESS, EVENT_KEYPRESS}));
    EXPECT_EQ(seenEvents()[0].data1, 0);
}

TEST_F(Events, TextBoxCommitsWhenLeftAfterAChange) {
    auto *box = static_cast<QPlainTextEdit *>(bodyOf(panel, 12));
    focus(12);
    QTest::keyClick(box, Qt::Key_Return);  // a line break, not a commit
    QTest::keyClick(box, Qt::Key_A);
    pumpFor(5);
    EXPECT_EQ(eventsOf(panel, 12), (Seen{EVENT_GOT_FOCUS, EVENT_KEYPRESS, EVENT_KEYPRESS}));
    focus(3);
    EXPECT_EQ(eventsOf(panel, 12), (Seen{EVENT_GOT_FOCUS, EVENT_KEYPRESS, EVENT_KEYPRESS,
                                         EVENT_COMMIT, EVENT_LOST_FOCUS}));
}

TEST_F(Events, ButtonsCommitOnClickAfterTheLeftClick) {
    QWidget *button = bodyOf(panel, 6);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 5));
    ASSERT_EQ(withoutFocus(eventsOf(panel, 6)), (Seen{EVENT_LEFT_CLICK, EVENT_COMMIT}));
    // The click's position is given in the panel's coordinates: y first, then x.
    const QPoint at = button->geometry().topLeft() + QPoint(4, 5);
    const SeenEvent &click =
        *std::find_if(seenEvents().begin(), seenEvents().end(),
                      [](const SeenEvent &e) { return e.event == EVENT_LEFT_CLICK; });
    EXPECT_EQ(click.data1, at.y());
    EXPECT_EQ(click.data2, at.x());

    clearSeen();
    QTest::mouseClick(bodyOf(panel, 5), Qt::LeftButton);  // check box: on -> off
    EXPECT_EQ(withoutFocus(eventsOf(panel, 5)), (Seen{EVENT_LEFT_CLICK, EVENT_COMMIT}));
    int v = -1;
    GetCtrlVal(panel, 5, &v);
    EXPECT_EQ(v, 0);

    clearSeen();
    QTest::mouseClick(bodyOf(panel, 7), Qt::LeftButton);  // switch: off -> on
    EXPECT_EQ(withoutFocus(eventsOf(panel, 7)), (Seen{EVENT_LEFT_CLICK, EVENT_COMMIT}));
    GetCtrlVal(panel, 7, &v);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(static_cast<QAbstractButton *>(bodyOf(panel, 7))->text(), QString::fromUtf8("켜짐"));

    // A right click is no left click, and a canvas reports its left clicks only (one with a
    // callback takes the focus as a button does).
    clearSeen();
    QTest::mouseClick(bodyOf(panel, 10), Qt::RightButton);
    QTest::mouseClick(bodyOf(panel, 10), Qt::LeftButton, {}, QPoint(10, 20));
    ASSERT_EQ(withoutFocus(eventsOf(panel, 10)), Seen{EVENT_LEFT_CLICK});
    const SeenEvent &canvasClick =
        *std::find_if(seenEvents().begin(), seenEvents().end(),
                      [](const SeenEvent &e) { return e.event == EVENT_LEFT_CLICK; });
    EXPECT_EQ(canvasClick.data1, 40 + 20);
    EXPECT_EQ(canvasClick.data2, 300 + 10);
}

TEST_F(Events, NumericCommitsStepsAndTakenText) {
    auto *spin = static_cast<QDoubleSpinBox *>(bodyOf(panel, 4));
    focus(4);
    QTest::keyClick(spin, Qt::Key_Up);  // one increment of 0.5
    pumpFor(5);
    double d = 0;
    GetCtrlVal(panel, 4, &d);
    EXPECT_EQ(d, 2.0);
    // The step commits at once; the key press is reported after the control has handled it.
    EXPECT_EQ(eventsOf(panel, 4), (Seen{EVENT_GOT_FOCUS, EVENT_COMMIT, EVENT_KEYPRESS}));

    // Typed digits count once taken with Enter.
    clearSeen();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("7.25"));
    pumpFor(5);
    const Seen typing = eventsOf(panel, 4);
    EXPECT_EQ(std::count(typing.begin(), typing.end(), EVENT_COMMIT), 0);
    QTest::keyClick(spin, Qt::Key_Return);
    pumpFor(5);
    GetCtrlVal(panel, 4, &d);
    EXPECT_EQ(d, 7.25);
    const Seen taken = eventsOf(panel, 4);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), EVENT_COMMIT), 1);
}

// A number typed outside the range becomes its nearest end once taken, and is committed so.
TEST_F(Events, NumericTypedOutsideItsRangeBecomesItsNearestEnd) {
    ASSERT_EQ(SetCtrlAttribute(panel, 4, ATTR_MIN_VALUE, 10.0), RTE_SUCCESS);
    ASSERT_EQ(SetCtrlAttribute(panel, 4, ATTR_MAX_VALUE, 100.0), RTE_SUCCESS);
    auto *spin = static_cast<QDoubleSpinBox *>(bodyOf(panel, 4));
    focus(4);
    const struct {
        const char *typed;
        double taken;
    } cases[] = {{"150", 100.0}, {"5", 10.0}, {"42.5", 42.5}};
    for (const auto &c : cases) {
        clearSeen();
        spin->selectAll();
        QTest::keyClicks(spin, QString::fromLatin1(c.typed));
        QTest::keyClick(spin, Qt::Key_Return);
        pumpFor(5);
        double d = 0;
        GetCtrlVal(panel, 4, &d);
        EXPECT_EQ(d, c.taken) << c.typed;
        EXPECT_EQ(spin->value(), c.taken);
        const Seen taken = eventsOf(panel, 4);
        EXPECT_EQ(std::count(taken.begin(), taken.end(), EVENT_COMMIT), 1) << c.typed;
    }
}

// A menu bar made by the program: menus and items where they were put, numbered in one
// sequence, chosen items calling their callback; the panel's surface keeps its size.
TEST_F(Events, MenuBarMadeByTheProgramWorksAsAPanelFilesOne) {
    const int other = NewPanel(0, "menus", 100, 100, 200, 300);
    const int button = NewCtrl(other, CTRL_COMMAND_BUTTON, "b", 10, 10);
    QWidget *window = bodyOf(other, button)->window();
    const int bar = NewMenuBar(other);
    ASSERT_GT(bar, 0);
    EXPECT_EQ(GetPanelMenuBar(other), bar);
    EXPECT_EQ(NewMenuBar(other), RTE_ERR_GENERAL);
    const int file = NewMenu(bar, cp949("파일").c_str(), -1);
    const int help = NewMenu(bar, cp949("도움말").c_str(), -1);
    const int edit = NewMenu(bar, cp949("편집").c_str(), help);
    const int quit = NewMenuItem(bar, file, cp949("끝내기").c_str(), -1, uiTestMenuCB, nullptr);
    const int open = NewMenuItem(bar, file, "Open", quit, uiTestMenuCB, nullptr);
    ASSERT_EQ(InsertSeparator(bar, file, quit), RTE_SUCCESS);
    EXPECT_EQ((std::vector<int>{file, help, edit, quit, open}), (std::vector<int>{1, 2, 3, 4, 5}));

    auto *menuBar = window->findChild<QMenuBar *>();
    ASSERT_NE(menuBar, nullptr);
    QStringList menus;
    for (QAction *a : menuBar->actions()) menus += a->text();
    EXPECT_EQ(menus, QString::fromUtf8("파일 편집 도움말").split(u' '));
    const QList<QAction *> items = menuBar->actions()[0]->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Open"));
    EXPECT_TRUE(items[1]->isSeparator());
    items[2]->trigger();
    ASSERT_EQ(seenEvents().size(), 1u);
    EXPECT_EQ(seenEvents()[0], (SeenEvent{SeenEvent::From::Menu, other, quit, 0, 0, 0, bar}));
    ASSERT_EQ(SetMenuBarAttribute(bar, quit, ATTR_DIMMED, 1), RTE_SUCCESS);
    EXPECT_FALSE(items[2]->isEnabled());

    // As tall as a panel file's bar, above a surface of the size asked for.
    const auto *fileBar = bodyOf(panel, 2)->window()->findChild<QMenuBar *>();
    EXPECT_EQ(menuBar->height(), fileBar->height());
    int height = 0;
    GetPanelAttribute(other, ATTR_HEIGHT, &height);
    EXPECT_EQ(height, 200);

    EXPECT_EQ(NewMenuItem(bar, quit, "x", -1, nullptr, nullptr), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(NewMenuItem(bar, file, "x", edit, nullptr, nullptr), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(NewMenu(bar, "x", quit), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(NewMenu(bar + 100, "x", -1), RTE_ERR_INVALID_ARGUMENT);
    const int child = NewPanel(other, "child", 0, 0, 50, 50);
    EXPECT_EQ(NewMenuBar(child), RTE_ERR_INVALID_PANEL);

    ASSERT_EQ(DiscardMenuBar(bar), RTE_SUCCESS);
    EXPECT_EQ(GetPanelMenuBar(other), RTE_ERR_GENERAL);
    EXPECT_EQ(NewMenu(bar, "x", -1), RTE_ERR_INVALID_ARGUMENT);
    GetPanelAttribute(other, ATTR_HEIGHT, &height);
    EXPECT_EQ(height, 200);
    EXPECT_GT(NewMenuBar(other), 0);  // room for a new one
    DiscardPanel(other);
}

TEST_F(Events, MenuItemsCallTheirCallbackWithBarItemAndPanel) {
    const int bar = GetPanelMenuBar(panel);
    ASSERT_GT(bar, 0);
    char caption[50];
    ASSERT_EQ(GetMenuBarAttributeString(bar, 3, ATTR_ITEM_NAME, caption, sizeof caption),
              RTE_SUCCESS);
    EXPECT_EQ(std::string(caption), cp949("끝내기"));
    ASSERT_EQ(GetMenuBarAttributeString(bar, 2, ATTR_ITEM_NAME, caption, sizeof caption),
              RTE_SUCCESS);
    EXPECT_EQ(std::string(caption), cp949("파일"));
    ASSERT_EQ(SetMenuBarAttribute(bar, 9, ATTR_ITEM_NAME, "x"), RTE_ERR_INVALID_ARGUMENT);

    auto *menuBar = bodyOf(panel, 2)->window()->findChild<QMenuBar *>();
    ASSERT_NE(menuBar, nullptr);
    auto actionNamed = [&](const QString &text) -> QAction * {
        for (QAction *a : menuBar->findChildren<QAction *>())
            if (a->text() == text) return a;
        return nullptr;
    };
    QAction *exit = actionNamed(QString::fromUtf8("끝내기"));
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    ASSERT_EQ(seenEvents().size(), 1u);
    EXPECT_EQ(seenEvents()[0], (SeenEvent{SeenEvent::From::Menu, panel, 3, 0, 0, 0, bar}));

    // Dimmed in the file, made available by the program; captions change in CP949.
    int dimmed = -1;
    ASSERT_EQ(GetMenuBarAttribute(bar, 5, ATTR_DIMMED, &dimmed), RTE_SUCCESS);
    EXPECT_EQ(dimmed, 1);
    QAction *settings = actionNamed(QString::fromUtf8("설정하기..."));
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isEnabled());
    ASSERT_EQ(SetMenuBarAttribute(bar, 5, ATTR_DIMMED, 0), RTE_SUCCESS);
    EXPECT_TRUE(settings->isEnabled());
    ASSERT_EQ(SetMenuBarAttribute(bar, 5, ATTR_ITEM_NAME, cp949("ZEBVORNIX에 관하여...").c_str()),
              RTE_SUCCESS);
    EXPECT_EQ(settings->text(), QString::fromUtf8("ZEBVORNIX에 관하여..."));
    ASSERT_EQ(SetMenuBarAttribute(bar, 4, ATTR_DIMMED, 1), RTE_SUCCESS);  // a whole menu
    GetMenuBarAttribute(bar, 4, ATTR_DIMMED, &dimmed);
    EXPECT_EQ(dimmed, 1);

    // A callback installed at run time replaces the file's.
    static int calls = 0;
    static int five = 5;
    ASSERT_EQ(
        InstallMenuCallback(
            bar, 10, [](int, int, void *data, int) { calls += *static_cast<int *>(data); }, &five),
        RTE_SUCCESS);
    actionNamed(QString::fromUtf8("다른 것"))->trigger();
    EXPECT_EQ(calls, 5);
}

TEST_F(Events, InstalledCallbacksReplaceTheFilesAndGetTheirData) {
    static int data = 42;
    static std::vector<int> got;
    got.clear();
    ASSERT_EQ(InstallCtrlCallback(
                  panel, 6,
                  [](int, int control, int event, void *d, int, int) {
                      if (event == EVENT_COMMIT) got.push_back(control + *static_cast<int *>(d));
                      return 0;
                  },
                  &data),
              RTE_SUCCESS);
    QTest::mouseClick(bodyOf(panel, 6), Qt::LeftButton);
    EXPECT_EQ(got, std::vector<int>{6 + 42});
    EXPECT_TRUE(eventsOf(panel, 6).empty());
    ASSERT_EQ(InstallCtrlCallback(panel, 6, nullptr, nullptr), RTE_SUCCESS);
    QTest::mouseClick(bodyOf(panel, 6), Qt::LeftButton);  // no callback: nothing, no crash
    EXPECT_EQ(got.size(), 1u);
}

}  // namespace
