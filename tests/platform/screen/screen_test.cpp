// SPDX-License-Identifier: MIT
// Monitors and screen metrics as Qt sees the screens: the chain of monitors from the first
// (primary) one to 0, their rectangles in virtual-screen pixels, the virtual screen's size and
// the frame of a shown window.
#include <gtest/gtest.h>
#include <QApplication>
#include <QScreen>
#include <QWindow>

#include "rte.h"

namespace {

// The value starts at -1 so a call that fails without writing shows as -1 besides the reported
// error; EXPECT rather than ASSERT lets the caller carry on with that value.
int systemAttribute(int attribute) {
    int value = -1;
    EXPECT_EQ(GetSystemAttribute(attribute, &value), 0) << attribute;
    return value;
}

// Same as systemAttribute for one monitor; the failure message names both the id and the
// attribute.
int monitorAttribute(int id, int attribute) {
    int value = -1;
    EXPECT_EQ(GetMonitorAttribute(id, attribute, &value), 0) << id << " " << attribute;
    return value;
}

}  // namespace

// The chain is walked in the order of QGuiApplication::screens(), whose first entry is the primary
// screen, so the engine's order must match Qt's list; each hop reads ATTR_NEXT_MONITOR.
TEST(Monitors, ChainListsEveryScreenPrimaryFirst) {
    const QList<QScreen *> screens = QGuiApplication::screens();
    ASSERT_EQ(systemAttribute(ATTR_NUM_MONITORS), screens.size());
    int id = systemAttribute(ATTR_FIRST_MONITOR);
    for (QScreen *screen : screens) {
        // Stops with a fatal failure if the chain ends before the screens do, rather than reading
        // attributes of id 0.
        ASSERT_GT(id, 0);
        const QRect g = screen->geometry();
        EXPECT_EQ(monitorAttribute(id, ATTR_LEFT), g.left());
        EXPECT_EQ(monitorAttribute(id, ATTR_TOP), g.top());
        EXPECT_EQ(monitorAttribute(id, ATTR_WIDTH), g.width());
        EXPECT_EQ(monitorAttribute(id, ATTR_HEIGHT), g.height());
        EXPECT_NE(monitorAttribute(id, ATTR_MONITOR_SYSTEM_HANDLE), 0);
        id = monitorAttribute(id, ATTR_NEXT_MONITOR);
    }
    EXPECT_EQ(id, 0) << "the chain ends after the last screen";
    // Identifiers stay the same from one question to the next.
    EXPECT_EQ(systemAttribute(ATTR_FIRST_MONITOR), systemAttribute(ATTR_FIRST_MONITOR));
}

// 0 and 987654 are ids no monitor has, ATTR_TITLE is not a monitor attribute, and a null output is
// refused; GetSystemMetrics answers an unknown index with 0 rather than a negative code.
TEST(Monitors, UnknownMonitorsAndAttributesAreRefused) {
    int value = 0;
    EXPECT_LT(GetMonitorAttribute(0, ATTR_WIDTH, &value), 0);
    EXPECT_LT(GetMonitorAttribute(987654, ATTR_WIDTH, &value), 0);
    EXPECT_LT(GetMonitorAttribute(systemAttribute(ATTR_FIRST_MONITOR), ATTR_TITLE, &value), 0);
    EXPECT_LT(GetMonitorAttribute(systemAttribute(ATTR_FIRST_MONITOR), ATTR_WIDTH, nullptr), 0);
    EXPECT_LT(GetSystemAttribute(12345, &value), 0);
    EXPECT_LT(SetSystemAttribute(ATTR_NUM_MONITORS, 3), 0) << "read only";
    EXPECT_EQ(GetSystemMetrics(12345), 0);
}

TEST(SystemAttributes, SwitchReadsBackAsSet) {
    ASSERT_EQ(SetSystemAttribute(ATTR_SYSTEM_1400, 1), 0);
    EXPECT_EQ(systemAttribute(ATTR_SYSTEM_1400), 1);
    ASSERT_EQ(SetSystemAttribute(ATTR_SYSTEM_1400, 0), 0);
    EXPECT_EQ(systemAttribute(ATTR_SYSTEM_1400), 0);
}

TEST(SystemMetrics, VirtualScreenIsTheScreensBoundingBox) {
    QRect box;
    // An empty QRect united with a rectangle gives that rectangle, so the loop yields the union of
    // all screens; 1920x1080 at (0, 0) and 1280x1024 at (-1280, -100) give 3200x1180.
    for (QScreen *screen : QGuiApplication::screens()) box = box.united(screen->geometry());
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), box.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), box.height());
}

// The window is found by title among the top-level windows, and its frame margins are read right
// after DisplayPanel; the left margin is the border width, and the top margin is border plus
// caption.
TEST(SystemMetrics, FrameIsTheShownWindowsFrame) {
    const int panel = NewPanel(0, "framed", 200, 200, 100, 150);
    ASSERT_GT(panel, 0);
    ASSERT_EQ(DisplayPanel(panel), 0);
    QWindow *window = nullptr;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->title() == QLatin1String("framed")) window = w;
    ASSERT_NE(window, nullptr);
    const QMargins m = window->frameMargins();
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), m.left());
    // Border and caption together are the frame above the client area.
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CYCAPTION), m.top());
    DiscardPanel(panel);
}
