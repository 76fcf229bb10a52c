// SPDX-License-Identifier: MIT
// ZEBVORNIX_PANEL_TimerCB.cpp - the clock's timer. Each tick reads the clock and lets the two
// text routines rewrite only what changed. The timer is off while an update runs and is then
// put back as it was found, so the direct call made before the timer starts leaves it off. The
// tick also answers later starts of the program for the same settings (they want this window).
#include "ZEBVORNIX.h"

#include <rte.h>

namespace {
int timerEnabledSaved;
}  // namespace

int TimerCB(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
    if (event != EVENT_TIMER_TICK) return 0;
    GetCtrlAttribute(glovar.panelMain, PANEL_TIMER, ATTR_ENABLED, &timerEnabledSaved);
    SetCtrlAttribute(glovar.panelMain, PANEL_TIMER, ATTR_ENABLED, 0);
    glovar.dtCurrent.GetCurrent(&glovar.dtCurrent);
    Proc_DateTime_ChangeDate();
    Proc_DateTime_ChangeTime();
    SetCtrlAttribute(glovar.panelMain, PANEL_TIMER, ATTR_ENABLED, timerEnabledSaved);
    // Later starts for the same settings are answered on the clock's tick.
    Proc_SingleInstance_Serve();
    return 0;
}
