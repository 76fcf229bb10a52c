// SPDX-License-Identifier: MIT
// ZEBVORNIX_PNLOption.cpp - the option dialog. Its controls hold the user's edits; `glovar`
// changes only on Apply or OK, which also save every setting to the user file.
#include "ZEBVORNIX.h"

#include <rte.h>

// The dialog's close box is Cancel.
int PNLOptionCB(int panel, int event, void *callbackData, int eventData1, int eventData2) {
    if (event == EVENT_CLOSE) cmdSetCancel(0, 0, EVENT_COMMIT, nullptr, 0, 0);
    return 0;
}

int cmdSetOK(int panel, int control, int event, void *callbackData, int eventData1,
             int eventData2) {
    if (event != EVENT_COMMIT) return 0;
    cmdSetApply(0, 0, EVENT_COMMIT, nullptr, 0, 0);
    cmdSetCancel(0, 0, EVENT_COMMIT, nullptr, 0, 0);
    return 0;
}

// Takes the three options and saves all settings; the dialog stays open. The position saved is
// the one loaded at start-up: the window's current place is captured only at shutdown.
int cmdSetApply(int panel, int control, int event, void *callbackData, int eventData1,
                int eventData2) {
    if (event != EVENT_COMMIT) return 0;
    GetCtrlVal(glovar.panelOption, PNLOption_chkOpt1, &glovar.chkOpt1);
    GetCtrlVal(glovar.panelOption, PNLOption_numOptTime, &glovar.numOptTime);
    GetCtrlVal(glovar.panelOption, PNLOption_chkConfirmExit, &glovar.chkConfirmExit);
    Proc_INI_Save();  // a failure is reported; the options stay in force for this run
    return 0;
}

// Closes the dialog without reading it; its edits are overwritten when it next opens.
int cmdSetCancel(int panel, int control, int event, void *callbackData, int eventData1,
                 int eventData2) {
    if (event != EVENT_COMMIT) return 0;
    RemovePopup(0);
    return 0;
}
