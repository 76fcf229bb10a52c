// SPDX-License-Identifier: MIT
// ZEB_IMM.cpp - the exported entry points of the input-method placement: event dispatch, the
// hidden timer control that follows the caret while a served control has the focus, and resets.
//
// A caller hands every event of its control's callback to ZEB_IMM_AdjustIMMPosition (or to
// ZEB_IMM_AdjustIMMPosition2 for the second instance). Commits and key presses re-place the
// composition window at once; got focus enables the instance's timer, which re-places it every
// 0.1 s for the cached panel and control until lost focus disables it. The timer is created on
// the focused control's panel and belongs to that panel: focus on another panel discards it there
// and creates a new one; it is never discarded otherwise.
#include <ZebLib.h>

#include "ZEB_IMM.h"

ZEB_IMM_s imm1{};
ZEB_IMM_s imm2{};
int saved_offset_x = 0;
int saved_offset_y = 0;

namespace {

constexpr double kTimerInterval = 0.1;  // seconds

// Makes sure `rec` has a timer on `panel` and enables it.
void enableTimerOn(ZEB_IMM_s &rec, int panel, CtrlCallbackPtr timerCallback) {
    if (panel != rec.timerPanel) {
        if (rec.timerCtrl > 0) {
            DiscardCtrl(rec.timerPanel, rec.timerCtrl);
            rec.timerCtrl = 0;
        }
        rec.timerPanel = panel;
        // A failed creation stays recorded (not 0), so no later got-focus event tries again until
        // the instance is reset.
        if (rec.timerCtrl == 0) {
            rec.timerCtrl = NewCtrl(rec.timerPanel, CTRL_TIMER, "", 0, 0);
            if (rec.timerCtrl > 0) {
                InstallCtrlCallback(rec.timerPanel, rec.timerCtrl, timerCallback, nullptr);
                SetCtrlAttribute(rec.timerPanel, rec.timerCtrl, ATTR_INTERVAL, kTimerInterval);
            }
        }
    }
    SetCtrlAttribute(rec.timerPanel, rec.timerCtrl, ATTR_ENABLED, 1);
}

// The dispatch both instances share; `place` runs the instance's core.
template <typename Place>
void dispatch(ZEB_IMM_s &rec, CtrlCallbackPtr timerCallback, int panel, int event, Place place) {
    switch (event) {
        case EVENT_COMMIT:
        case EVENT_KEYPRESS:
            place();
            break;
        case EVENT_GOT_FOCUS:
            enableTimerOn(rec, panel, timerCallback);
            place();
            break;
        case EVENT_LOST_FOCUS:
            SetCtrlAttribute(rec.timerPanel, rec.timerCtrl, ATTR_ENABLED, 0);
            break;
        default:
            break;
    }
}

void resetTimer(ZEB_IMM_s &rec) {
    rec.timerPanel = 0;
    rec.timerCtrl = 0;
}

}  // namespace

int TimerIMECB(int panel, int control, int event, void *callbackData, int eventData1,
               int eventData2) {
    if (event == EVENT_TIMER_TICK) ZEB_IMM_AdjustIMMPosition(0, 0, EVENT_COMMIT);
    return 0;
}

int TimerIME2CB(int panel, int control, int event, void *callbackData, int eventData1,
                int eventData2) {
    if (event == EVENT_TIMER_TICK) {
        ZEB_IMM_AdjustIMMPosition2(0, 0, EVENT_COMMIT, saved_offset_x, saved_offset_y);
    }
    return 0;
}

extern "C" {

void ZEB_IMM_AdjustIMMPosition(int panel, int control, int event) {
    dispatch(imm1, TimerIMECB, panel, event,
             [&] { ZEB_IMM_AdjustIMMPosition_core(panel, control); });
}

void ZEB_IMM_AdjustIMMPosition2(int panel, int control, int event, int offset_x, int offset_y) {
    saved_offset_x = offset_x;
    saved_offset_y = offset_y;
    dispatch(imm2, TimerIME2CB, panel, event,
             [&] { ZEB_IMM_AdjustIMMPosition_core2(panel, control, offset_x, offset_y); });
}

// A reset forgets the timer without touching it: an enabled one keeps ticking for the cached
// control, and the next got-focus event creates a fresh timer.
void ZEB_IMM_Reset1(void) {
    resetTimer(imm1);
}

void ZEB_IMM_Reset2(void) {
    resetTimer(imm2);
}

}  // extern "C"
