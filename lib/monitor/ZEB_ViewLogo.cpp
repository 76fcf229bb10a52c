// SPDX-License-Identifier: MIT
// ZEB_ViewLogo.cpp - showing and hiding a panel such as a logo or splash panel, also for a fixed
// time, and ZEB_NoErrorProc, the empty top-level panel the program shows once at shutdown.
#include <ZebLib.h>

#include <rte.h>

extern "C" {

void ZEB_ViewLogo(int panel, int mode) {
    if (mode != 0) {
        DisplayPanel(panel);
    } else {
        HidePanel(panel);
    }
}

// The engine's Delay keeps shown windows drawn while it waits, so the panel stays on screen for
// the whole time; no callback runs meanwhile.
void ZEB_ViewLogo_delay(int panel, double t) {
    DisplayPanel(panel);
    Delay(t);
    HidePanel(panel);
}

void ZEB_NoErrorProc(void) {
    const int panel = NewPanel(0, "", 0, 0, 0, 0);
    DisplayPanel(panel);
    HidePanel(panel);
    DiscardPanel(panel);
}

}  // extern "C"
