// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA33_INI_Finish.cpp - at shutdown: captures where the main panel is, saves every
// setting to the user file and releases the registry. The same save serves the desktop
// session's save requests while the program runs.
#include "ZEBVORNIX.h"

#include <rte.h>

void Proc_INI_Finish(void) {
    InstallSessionSaveCallback(nullptr, nullptr);  // the registry goes below
    Proc_INI_SaveAll();
    ZEB_INI_Finish(&glovar.ini);
}

// A file that cannot be written is reported, and the program goes on; the previous file stays
// as it was.
void Proc_INI_SaveAll(void) {
    GetPanelAttribute(glovar.panelMain, ATTR_TOP, &glovar.posPANEL.top);
    GetPanelAttribute(glovar.panelMain, ATTR_LEFT, &glovar.posPANEL.left);
    Proc_INI_Save();
}

void Proc_INI_SessionSave(void *callbackData) {
    (void)callbackData;
    Proc_INI_SaveAll();
}
