// SPDX-License-Identifier: MIT
// ZEBVORNIX_PANEL.cpp - the main panel's value controls: the power switch with its lamp, the
// text field and the numeric setting. Each copies its value into `glovar` on commit only; the
// values reach the user file at the next save.
#include "ZEBVORNIX.h"

#include <rte.h>

int bsPower(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
    if (event != EVENT_COMMIT) return 0;
    GetCtrlVal(glovar.panelMain, PANEL_bsPower, &glovar.bsPower);
    SetCtrlVal(glovar.panelMain, PANEL_LED_Power, glovar.bsPower);
    return 0;
}

// Every event of the text field goes to the input-method placement first, so the composition
// window follows the caret; a direct call (panel or control 0) means the main panel's field.
int strSTRING(int panel, int control, int event, void *callbackData, int eventData1,
              int eventData2) {
    if (panel < 1 || control < 1) {
        ZEB_IMM_AdjustIMMPosition(glovar.panelMain, PANEL_strSTRING, event);
    } else {
        ZEB_IMM_AdjustIMMPosition(panel, control, event);
    }
    if (event == EVENT_COMMIT) {
        // The field accepts at most 99 bytes; the bounded read keeps the buffer safe regardless.
        GetCtrlValString(glovar.panelMain, PANEL_strSTRING, glovar.strSTRING,
                         sizeof glovar.strSTRING);
    }
    return 0;
}

int numSettingTime(int panel, int control, int event, void *callbackData, int eventData1,
                   int eventData2) {
    if (event != EVENT_COMMIT) return 0;
    GetCtrlVal(glovar.panelMain, PANEL_numSettingTime, &glovar.numSettingTime);
    return 0;
}
