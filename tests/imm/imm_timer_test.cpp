// SPDX-License-Identifier: MIT
// The life of each instance's timer control (created on focus, moved with the focus from panel to
// panel, re-enabled on the same panel, forgotten but left running by a reset), its ticks, and
// instance 2's offsets; in-process on the offscreen engine with real timer ticks.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <ZebLib.h>
#include <rte.h>

#include "imm_fixture.h"

namespace {

using zeb_test::ImePoint;

constexpr int kTop = 30;
constexpr int kLeft = 50;

class ImmTimerTest : public zeb_test::ImmFixture {
protected:
    void SetUp() override {
        ImmFixture::SetUp();
        control_ = addString(panel_);
    }

    void TearDown() override {
        if (other_ > 0) DiscardPanel(other_);
        ImmFixture::TearDown();
    }

    int addString(int panel, int left = kLeft) {
        const int control = addControl(CTRL_STRING, kTop, left, 300, 22, JUSTIFY_LEFT, panel);
        SetCtrlVal(panel, control, "xyzabc");
        SetCtrlAttribute(panel, control, ATTR_CARET_OFFSET, 1);
        return control;
    }

    int secondPanel() {
        other_ = newShownPanel();
        return other_;
    }

    // The point of the left-justified control with the caret after `before`.
    ImePoint caretPoint(const std::string &before) const {
        return {kLeft + widthOf(control_, before) + 3, kTop};
    }

    // Lets the event loop run long enough for several ticks of a 0.1 s timer.
    static void runEventLoopFor(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            ProcessSystemEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // A timer control's enabled state, or a negative code when the control does not exist.
    static int timerEnabled(int panel, int control) {
        int enabled = -1;
        const int result = GetCtrlAttribute(panel, control, ATTR_ENABLED, &enabled);
        return result < 0 ? result : enabled;
    }

    int control_ = 0;
    int other_ = 0;
};

TEST_F(ImmTimerTest, GotFocusCreatesTheTimerAndLostFocusOnlyDisablesIt) {
    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_GOT_FOCUS);
    EXPECT_EQ(placed(), caretPoint("x"));
    const int timer = imm1.timerCtrl;
    ASSERT_GT(timer, 0);
    EXPECT_EQ(imm1.timerPanel, panel_);
    EXPECT_EQ(attr(timer, ATTR_CTRL_STYLE), CTRL_TIMER);
    double interval = 0;
    GetCtrlAttribute(panel_, timer, ATTR_INTERVAL, &interval);
    EXPECT_DOUBLE_EQ(interval, 0.1);
    EXPECT_EQ(timerEnabled(panel_, timer), 1);

    markUnplaced();
    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_LOST_FOCUS);
    EXPECT_EQ(timerEnabled(panel_, timer), 0);
    EXPECT_EQ(placed(), kUnplaced);

    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_GOT_FOCUS);
    EXPECT_EQ(imm1.timerCtrl, timer);
    EXPECT_EQ(timerEnabled(panel_, timer), 1);

    // Events other than commit, key press and focus change nothing.
    markUnplaced();
    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_LEFT_CLICK);
    EXPECT_EQ(placed(), kUnplaced);
}

TEST_F(ImmTimerTest, TimerMovesWithTheFocusFromPanelToPanel) {
    const int panelB = secondPanel();
    const int controlB = addString(panelB);
    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_GOT_FOCUS);
    const int timerA = imm1.timerCtrl;

    ZEB_IMM_AdjustIMMPosition(panelB, controlB, EVENT_GOT_FOCUS);
    EXPECT_LT(timerEnabled(panel_, timerA), 0) << "the first panel's timer is discarded";
    EXPECT_EQ(imm1.timerPanel, panelB);
    ASSERT_GT(imm1.timerCtrl, 0);
    EXPECT_EQ(timerEnabled(panelB, imm1.timerCtrl), 1);
    const int timerB = imm1.timerCtrl;

    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_GOT_FOCUS);
    EXPECT_LT(timerEnabled(panelB, timerB), 0);
    EXPECT_EQ(imm1.timerPanel, panel_);
    EXPECT_EQ(timerEnabled(panel_, imm1.timerCtrl), 1);
}

TEST_F(ImmTimerTest, TicksKeepTheWindowAtTheCaret) {
    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_GOT_FOCUS);
    SetCtrlAttribute(panel_, control_, ATTR_CARET_OFFSET, 4);
    runEventLoopFor(std::chrono::milliseconds(350));
    EXPECT_EQ(placed(), caretPoint("xyza"));

    // Disabled, it stops following.
    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_LOST_FOCUS);
    SetCtrlAttribute(panel_, control_, ATTR_CARET_OFFSET, 0);
    runEventLoopFor(std::chrono::milliseconds(250));
    EXPECT_EQ(placed(), caretPoint("xyza"));
}

// A reset forgets the timer without stopping it: the old one keeps placing for the cached control
// and the next got-focus event creates another.
TEST_F(ImmTimerTest, ResetLeavesTheOldTimerRunning) {
    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_GOT_FOCUS);
    const int oldTimer = imm1.timerCtrl;
    ZEB_IMM_Reset1();
    EXPECT_EQ(imm1.timerPanel, 0);
    EXPECT_EQ(imm1.timerCtrl, 0);
    EXPECT_EQ(imm1.panel, panel_);
    EXPECT_EQ(imm1.control, control_);
    EXPECT_EQ(timerEnabled(panel_, oldTimer), 1);

    SetCtrlAttribute(panel_, control_, ATTR_CARET_OFFSET, 3);
    runEventLoopFor(std::chrono::milliseconds(350));
    EXPECT_EQ(placed(), caretPoint("xyz"));

    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_GOT_FOCUS);
    EXPECT_GT(imm1.timerCtrl, 0);
    EXPECT_NE(imm1.timerCtrl, oldTimer);
    EXPECT_EQ(timerEnabled(panel_, oldTimer), 1);

    // Instance 2's reset is its own.
    ZEB_IMM_AdjustIMMPosition2(panel_, control_, EVENT_GOT_FOCUS, 0, 0);
    const int timer2 = imm2.timerCtrl;
    ZEB_IMM_Reset2();
    EXPECT_EQ(imm2.timerCtrl, 0);
    EXPECT_GT(imm1.timerCtrl, 0);
    EXPECT_EQ(timerEnabled(panel_, timer2), 1);
}

TEST_F(ImmTimerTest, InstanceTwoAddsItsOffsetsAndItsTimerReusesThem) {
    ZEB_IMM_AdjustIMMPosition2(panel_, control_, EVENT_GOT_FOCUS, 10, 5);
    const ImePoint base = caretPoint("x");
    EXPECT_EQ(placed(), ImePoint(base.first + 10, base.second + 5));
    EXPECT_EQ(imm1.panel, 0) << "instance 1 is untouched";
    EXPECT_EQ(imm1.timerCtrl, 0);

    SetCtrlAttribute(panel_, control_, ATTR_CARET_OFFSET, 5);
    runEventLoopFor(std::chrono::milliseconds(350));
    const ImePoint moved = caretPoint("xyzab");
    EXPECT_EQ(placed(), ImePoint(moved.first + 10, moved.second + 5));

    // Any call stores its offsets, even for an event that places nothing.
    ZEB_IMM_AdjustIMMPosition2(panel_, control_, EVENT_LEFT_CLICK, -4, 2);
    runEventLoopFor(std::chrono::milliseconds(350));
    EXPECT_EQ(placed(), ImePoint(moved.first - 4, moved.second + 2));

    // The same tick through the callback itself.
    SetCtrlAttribute(panel_, control_, ATTR_CARET_OFFSET, 0);
    EXPECT_EQ(TimerIME2CB(panel_, imm2.timerCtrl, EVENT_TIMER_TICK, nullptr, 0, 0), 0);
    EXPECT_EQ(placed(), ImePoint(kLeft + 3 - 4, kTop + 2));
}

// A timer that cannot be created stays recorded: no later focus tries again until a reset.
TEST_F(ImmTimerTest, FailedTimerCreationIsNotRetriedUntilReset) {
    const int noPanel = 987654;
    ZEB_IMM_AdjustIMMPosition(noPanel, control_, EVENT_GOT_FOCUS);
    const int failed = imm1.timerCtrl;
    EXPECT_LT(failed, 0);
    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_GOT_FOCUS);
    EXPECT_EQ(imm1.timerPanel, panel_);
    EXPECT_EQ(imm1.timerCtrl, failed);

    ZEB_IMM_Reset1();
    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_GOT_FOCUS);
    EXPECT_GT(imm1.timerCtrl, 0);
}

// Geometry is cached with the control identifier: the same identifier on another panel follows
// the new panel's window but keeps the first control's geometry.
TEST_F(ImmTimerTest, SameControlIdentifierOnAnotherPanelKeepsTheCachedGeometry) {
    const int panelB = secondPanel();
    const int controlB = addString(panelB, kLeft + 200);
    ASSERT_EQ(controlB, control_);
    ZEB_IMM_AdjustIMMPosition(panel_, control_, EVENT_COMMIT);
    SetCtrlAttribute(panelB, controlB, ATTR_CARET_OFFSET, 2);
    ZEB_IMM_AdjustIMMPosition(panelB, controlB, EVENT_COMMIT);
    EXPECT_EQ(placed(panelB), caretPoint("xy"));
}

}  // namespace
