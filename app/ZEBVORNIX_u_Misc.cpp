// SPDX-License-Identifier: MIT
// ZEBVORNIX_u_Misc.cpp - the progress panel's one-line message at start-up and shutdown.
#include "ZEBVORNIX.h"

#include <rte.h>

// A non-empty text shows the panel, re-centred over the main panel each time; it is an ordinary
// panel, not a pop-up, and blocks nothing. An empty text hides it (the control keeps its text).
void Proc_DisplayPanel_During(const char *text) {
    if (text[0] != '\0') {
        SetCtrlVal(glovar.panelDuring, PNLDuring_tmDuring, text);
        ZEB_MovePanelCenter(glovar.panelMain, glovar.panelDuring);
        DisplayPanel(glovar.panelDuring);
    } else {
        HidePanel(glovar.panelDuring);
    }
}
