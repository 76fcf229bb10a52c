// SPDX-License-Identifier: MIT
// ZEBVORNIX.cpp - the program's main routine and the main panel's callback (its close box).
#include "ZEBVORNIX.h"

#include <rte.h>

// The command line, start-up, the event loop, shutdown. Returns 0 after a normal run (also when
// the settings could not be saved: the user has been told, and when the program already running
// for the same settings was shown instead), -1 when start-up fails, and the command line's own
// status after --help, --version or a wrong option. A failed start shows no window and releases
// nothing; without a display it says so on standard error.
int ZEBVORNIX_main(int argc, char *argv[]) {
    if (int status = 0; Proc_CmdLine(argc, argv, &status)) return status;
    if (const int started = Proc_PreInit(argc, argv); started != 0) {
        if (started > 0) return 0;
        Proc_PreInit_ReportNoDisplay(argc, argv);
        return -1;
    }
    DisplayPanel(glovar.panelMain);
    Proc_PostInit(argc, argv);
    RunUserInterface();
    Proc_Finish();
    return 0;
}

// The close box of the main panel (and File > Exit, which calls this with panel 0): with the
// exit confirmation on, only a "yes" ends the event loop.
int PanelCB(int panel, int event, void *callbackData, int eventData1, int eventData2) {
    if (event != EVENT_CLOSE) return 0;
    if (glovar.chkConfirmExit == 1) {
        if (ConfirmPopup(TXT_TITLE_INFO, TXT_CONFIRM_QUIT) == 1) QuitUserInterface(0);
    } else {
        QuitUserInterface(0);
    }
    return 0;
}
