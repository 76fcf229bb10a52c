// SPDX-License-Identifier: MIT
// ui_test_support.h - what the engine's window tests share: the callbacks the fixture panel file
// names (they record every event they get), finding a control's widget the way a user would
// reach it, and running the event loop until something has happened.
#ifndef ZEB_TEST_UI_SUPPORT_H
#define ZEB_TEST_UI_SUPPORT_H

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SeenEvent {
    enum class From { Panel, Control, Menu } from;
    int panel = 0;  // panel handle (menu: the panel owning the bar)
    int id = 0;     // control or menu item; 0 for a panel
    int event = 0;  // 0 for a menu
    int data1 = 0, data2 = 0;
    int menuBar = 0;
    bool operator==(const SeenEvent &) const = default;
};

// The CP949 bytes of a UTF-8 text: what a program hands the engine. (Test sources stay UTF-8:
// Qt's headers do not compile with a CP949 execution character set.)
std::string cp949(std::string_view utf8);

// Everything the fixture callbacks saw, in order. Tests clear it before they act.
std::vector<SeenEvent> &seenEvents();
// The events of one control (or panel, with id 0), numbers only.
std::vector<int> eventsOf(int panel, int id);

// Optional extra work of the fixture callbacks, cleared by clearSeen().
extern std::function<void(int panel, int control, int event)> onControlEvent;
extern std::function<void(int panel, int event)> onPanelEvent;
void clearSeen();

// A test on the fixture file's main panel: loaded (not shown) before each test, discarded after
// it, with no event seen at its start or left for the next test.
class FixturePanelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    int panel = 0;
};

// Loads the fixture file's main panel, shows it and waits until its window is active, so that
// focus and keys reach it; returns its handle, or 0 when it did not come up.
int showActiveMainPanel();

// The widget marked as the body of (panel, control), or null.
QWidget *bodyOf(int panel, int control);

// Displays the panel and makes its window the active one, as a user's click would; true when
// it became active.
bool displayActive(int panel);

// Runs the toolkit's events until `done` or the timeout (ms); returns done().
bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 3000);
// Runs the toolkit's events for `ms` milliseconds.
void pumpFor(int ms);

extern "C" {
int uiTestPanelCB(int panel, int event, void *data, int eventData1, int eventData2);
int uiTestCtrlCB(int panel, int control, int event, void *data, int eventData1, int eventData2);
void uiTestMenuCB(int menuBar, int menuItem, void *data, int panel);
}

#endif
