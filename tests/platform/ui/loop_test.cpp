// SPDX-License-Identifier: MIT
// The event loop, Delay, timers and pop-ups.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "rte.h"
#include "ui_test_support.h"

namespace {

class Loop : public FixturePanelTest {
protected:
    size_t ticks() { return eventsOf(panel, 9).size(); }
};

constexpr int kTimer = 9;  // interval 0.05 s, off in the panel file

TEST_F(Loop, TimerTicksAtItsIntervalOnlyWhileEnabled) {
    pumpFor(200);
    EXPECT_EQ(ticks(), 0u);

    ASSERT_EQ(SetCtrlAttribute(panel, kTimer, ATTR_ENABLED, 1), RTE_SUCCESS);
    QElapsedTimer clock;
    clock.start();
    pumpFor(520);
    const double expected = static_cast<double>(clock.elapsed()) / 50.0;
    EXPECT_GE(static_cast<double>(ticks()), expected - 3);
    EXPECT_LE(static_cast<double>(ticks()), expected + 1);
    for (const SeenEvent &e : seenEvents()) EXPECT_EQ(e.event, EVENT_TIMER_TICK);

    ASSERT_EQ(SetCtrlAttribute(panel, kTimer, ATTR_ENABLED, 0), RTE_SUCCESS);
    const size_t stopped = ticks();
    pumpFor(200);
    EXPECT_EQ(ticks(), stopped);

    // A new interval holds from then on.
    ASSERT_EQ(SetCtrlAttribute(panel, kTimer, ATTR_INTERVAL, 0.2), RTE_SUCCESS);
    ASSERT_EQ(SetCtrlAttribute(panel, kTimer, ATTR_ENABLED, 1), RTE_SUCCESS);
    pumpFor(450);
    EXPECT_GE(ticks() - stopped, 1u);
    EXPECT_LE(ticks() - stopped, 3u);
    EXPECT_EQ(SetCtrlAttribute(panel, kTimer, ATTR_INTERVAL, -1.0), RTE_ERR_INVALID_ARGUMENT);
}

TEST_F(Loop, TimerCallbackMaySwitchItsOwnTimerOffAndOn) {
    int enabledSeen = -1;
    onControlEvent = [&](int p, int c, int e) {
        if (e != EVENT_TIMER_TICK) return;
        GetCtrlAttribute(p, c, ATTR_ENABLED, &enabledSeen);
        SetCtrlAttribute(p, c, ATTR_ENABLED, 0);  // the clock's pattern: off while it updates...
        if (ticks() < 3) SetCtrlAttribute(p, c, ATTR_ENABLED, enabledSeen);  // ...then as found
    };
    SetCtrlAttribute(panel, kTimer, ATTR_ENABLED, 1);
    pumpFor(400);
    EXPECT_EQ(ticks(), 3u);
    EXPECT_EQ(enabledSeen, 1);
}

TEST_F(Loop, DelayDeliversNoTickAndNoBurstAfterwards) {
    DisplayPanel(panel);
    SetCtrlAttribute(panel, kTimer, ATTR_ENABLED, 1);
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(Delay(0.4), RTE_SUCCESS);
    EXPECT_GE(clock.elapsed(), 390);
    EXPECT_EQ(ticks(), 0u);
    pumpFor(20);  // less than one interval: at most the one tick that fell due
    EXPECT_LE(ticks(), 1u);

    EXPECT_EQ(Delay(0.0), RTE_SUCCESS);
    EXPECT_EQ(Delay(-1.0), RTE_SUCCESS);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// (User input typed during a Delay is checked on a real X server: window_system_test.)
TEST_F(Loop, DelayKeepsWindowsDrawn) {
    DisplayPanel(panel);
    clearSeen();
    // A text changed during the wait is painted during the wait.
    PaintCounter counter;
    bodyOf(panel, 2)->installEventFilter(&counter);
    QTimer::singleShot(20, [this] { SetCtrlVal(panel, 2, "changed"); });
    Delay(0.1);
    EXPECT_GT(counter.paints, 0);
    bodyOf(panel, 2)->removeEventFilter(&counter);
}

TEST_F(Loop, FocusChangesDuringDelayArriveAfterIt) {
    DisplayPanel(panel);
    QWidget *window = bodyOf(panel, 2)->window();
    window->activateWindow();
    pumpFor(20);
    bodyOf(panel, 4)->setFocus();
    pumpFor(5);
    clearSeen();
    QTimer::singleShot(20, [this] { bodyOf(panel, 3)->setFocus(); });
    Delay(0.1);
    EXPECT_TRUE(seenEvents().empty());
    pumpFor(20);
    EXPECT_EQ(eventsOf(panel, 4), std::vector<int>{EVENT_LOST_FOCUS});
    EXPECT_EQ(eventsOf(panel, 3), std::vector<int>{EVENT_GOT_FOCUS});
}

TEST_F(Loop, NewTimerControlTicksUntilItsPanelIsDiscarded) {
    const int p = NewPanel(0, "", 0, 0, 10, 10);
    const int t = NewCtrl(p, CTRL_TIMER, "", 0, 0);
    ASSERT_GT(t, 0);
    static int count = 0;
    count = 0;
    InstallCtrlCallback(
        p, t,
        [](int, int, int e, void *, int, int) {
            if (e == EVENT_TIMER_TICK) ++count;
            return 0;
        },
        nullptr);
    SetCtrlAttribute(p, t, ATTR_INTERVAL, 0.02);
    SetCtrlAttribute(p, t, ATTR_ENABLED, 1);
    ASSERT_TRUE(pumpUntil([] { return count >= 3; }, 2000));
    DiscardPanel(p);
    const int atDiscard = count;
    pumpFor(100);
    EXPECT_EQ(count, atDiscard);
}

TEST_F(Loop, QuitEndsTheLoopWhateverThePanelsSay) {
    // The panel's callback ignores close requests and the panel is shown: Qt's own quit() would
    // be refused by it.
    DisplayPanel(panel);
    SetCtrlAttribute(panel, kTimer, ATTR_ENABLED, 1);
    onControlEvent = [this](int, int c, int e) {
        if (c == kTimer && e == EVENT_TIMER_TICK && ticks() == 3) QuitUserInterface(17);
    };
    EXPECT_EQ(RunUserInterface(), 17);
    EXPECT_EQ(ticks(), 3u);
    EXPECT_TRUE(bodyOf(panel, 2)->window()->isVisible());

    // A quit asked for outside the loop ends the next one at once.
    ASSERT_EQ(QuitUserInterface(4), RTE_SUCCESS);
    EXPECT_EQ(RunUserInterface(), 4);
}

TEST_F(Loop, ACallbackMayDiscardItsOwnPanel) {
    DisplayPanel(panel);
    onControlEvent = [this](int p, int c, int e) {
        if (c == 6 && e == EVENT_COMMIT) {
            DiscardPanel(p);
            QuitUserInterface(0);
        }
    };
    QPointer<QWidget> button = bodyOf(panel, 6);
    QTimer::singleShot(10, [button] {
        if (button) static_cast<QAbstractButton *>(button.data())->click();
    });
    EXPECT_EQ(RunUserInterface(), 0);
    int v;
    EXPECT_EQ(GetPanelAttribute(panel, ATTR_TOP, &v), RTE_ERR_INVALID_PANEL);
    panel = 0;
    pumpFor(10);
    EXPECT_TRUE(button.isNull());  // deleted once its click had finished
}

TEST_F(Loop, PopupsAreModalAndRemovedTopmostFirst) {
    const int second = LoadPanel(0, "ui_test.pnl", 2);
    const int third = NewPanel(0, "third", 10, 10, 50, 50);
    DisplayPanel(panel);
    QWidget *mainWindow = bodyOf(panel, 2)->window();
    QWidget *secondWindow = bodyOf(second, 2)->window();

    ASSERT_EQ(InstallPopup(second), RTE_SUCCESS);  // returns at once, shown and modal
    EXPECT_TRUE(secondWindow->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), secondWindow);
    EXPECT_TRUE(secondWindow->windowHandle()->isExposed());
    ASSERT_EQ(InstallPopup(third), RTE_SUCCESS);
    QWidget *thirdWindow = QApplication::activeModalWidget();
    EXPECT_NE(thirdWindow, secondWindow);

    // While a pop-up is up, the other panels get no user input.
    EXPECT_EQ(secondWindow->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(thirdWindow->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(mainWindow->windowModality(), Qt::NonModal);

    ASSERT_EQ(RemovePopup(0), RTE_SUCCESS);
    EXPECT_FALSE(thirdWindow->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), secondWindow);
    ASSERT_EQ(InstallPopup(third), RTE_SUCCESS);
    ASSERT_EQ(RemovePopup(1), RTE_SUCCESS);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(secondWindow->isVisible());
    EXPECT_EQ(RemovePopup(0), RTE_SUCCESS);  // none left: nothing to do

    // A removed pop-up is an ordinary panel again.
    DisplayPanel(second);
    EXPECT_EQ(secondWindow->windowModality(), Qt::NonModal);
    // Discarding an installed pop-up takes it off the stack.
    InstallPopup(second);
    DiscardPanel(second);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    DiscardPanel(third);
}

}  // namespace
