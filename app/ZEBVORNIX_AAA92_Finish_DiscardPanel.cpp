// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA92_Finish_DiscardPanel.cpp - discards the panels. The progress panel goes with
// its shutdown message still up, which is what takes the message off the screen.
#include "ZEBVORNIX.h"

#include <rte.h>

void Proc_DiscardPanel(void) {
    ZEB_NoErrorProc();
    DiscardPanel(glovar.panelAbout);
    DiscardPanel(glovar.panelDuring);
    DiscardPanel(glovar.panelMain);
    // Released here too rather than left to the end of the process, so that every panel the
    // program loaded is discarded by the program.
    DiscardPanel(glovar.panelOption);
}
