// SPDX-License-Identifier: MIT
// The clock: texts rewritten only when the fields they show change, and the timer left as the
// update found it.
#include <gtest/gtest.h>

#include <string>

#include <rte.h>

#include "app_fixture.h"

namespace zeb_test {
namespace {

class Clock : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(preInit());
    }

    // A fixed moment in dtCurrent, as the clock would have filled it.
    static void setNow(int year, int month, int day, int hour, int minute, int second) {
        glovar.dtCurrent.year = static_cast<unsigned short>(year);
        glovar.dtCurrent.month = static_cast<signed char>(month);
        glovar.dtCurrent.day = static_cast<signed char>(day);
        glovar.dtCurrent.hour = static_cast<signed char>(hour);
        glovar.dtCurrent.minute = static_cast<signed char>(minute);
        glovar.dtCurrent.second = static_cast<signed char>(second);
    }
    static void update() {
        Proc_DateTime_ChangeDate();
        Proc_DateTime_ChangeTime();
    }
    static void mark() {
        SetCtrlVal(glovar.panelMain, PANEL_strDate, "date untouched");
        SetCtrlVal(glovar.panelMain, PANEL_strTime, "time untouched");
    }
    static std::string date() { return ctrlText(glovar.panelMain, PANEL_strDate); }
    static std::string time() { return ctrlText(glovar.panelMain, PANEL_strTime); }
};

TEST_F(Clock, RewritesOnlyTheTextWhoseFieldsChanged) {
    setNow(2026, 12, 16, 23, 59, 58);
    update();
    EXPECT_EQ(time(), "23:59:58");
    EXPECT_NE(date().find("2026년 12월 16일"), std::string::npos) << date();

    mark();
    update();  // same second: nothing is written
    EXPECT_EQ(date(), "date untouched");
    EXPECT_EQ(time(), "time untouched");

    setNow(2026, 12, 16, 23, 59, 59);
    update();  // next second: only the time
    EXPECT_EQ(date(), "date untouched");
    EXPECT_EQ(time(), "23:59:59");

    mark();
    setNow(2026, 12, 17, 0, 0, 0);
    update();  // midnight: both
    EXPECT_NE(date().find("2026년 12월 17일"), std::string::npos) << date();
    EXPECT_EQ(time(), "00:00:00");
}

TEST_F(Clock, FirstUpdateAtMidnightLeavesTheTimeEmptyUntilTheNextSecond) {
    setNow(2026, 12, 17, 0, 0, 0);
    update();
    EXPECT_NE(date(), "");
    EXPECT_EQ(time(), "");
    setNow(2026, 12, 17, 0, 0, 1);
    update();
    EXPECT_EQ(time(), "00:00:01");
}

TEST_F(Clock, TickRestoresTheTimerStateItFound) {
    for (int enabled : {0, 1}) {
        SetCtrlAttribute(glovar.panelMain, PANEL_TIMER, ATTR_ENABLED, enabled);
        TimerCB(0, 0, EVENT_TIMER_TICK, nullptr, 0, 0);
        EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_TIMER, ATTR_ENABLED), enabled);
    }
    SetCtrlAttribute(glovar.panelMain, PANEL_TIMER, ATTR_ENABLED, 0);
    EXPECT_NE(time(), "");  // the tick read the clock and wrote the time
    // Other events do nothing.
    mark();
    glovar.dtShown.second = static_cast<signed char>(glovar.dtShown.second + 1);
    TimerCB(0, 0, EVENT_COMMIT, nullptr, 0, 0);
    EXPECT_EQ(time(), "time untouched");
}

TEST_F(Clock, TimerTicksDriveTheClockInTheEventLoop) {
    SetCtrlAttribute(glovar.panelMain, PANEL_TIMER, ATTR_ENABLED, 1);
    EXPECT_EQ(runEventLoop([] {}, 0.3), kStillRunning);
    EXPECT_NE(time(), "");
    EXPECT_GT(glovar.dtShown.year, 2000);
}

}  // namespace
}  // namespace zeb_test
