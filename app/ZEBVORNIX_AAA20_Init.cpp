// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA20_Init.cpp - the start-up sequence before and after the main panel appears.
#include "ZEBVORNIX.h"

#include <rte.h>

// Everything up to the display of the main panel: global texts, the engine, the panels, the
// settings (pushed into the controls, the main panel moved to its saved place) and the logo.
// Returns 0; 1 when a program already running for the same settings file has been asked to
// show itself instead (nothing else was done); -1 when the engine or a panel cannot be set up.
int Proc_PreInit(int argc, char *argv[]) {
    Proc_PreInit_GloVar();
    if (Proc_SingleInstance_Claim() == 0) return 1;
    if (InitRTE(nullptr, argv, 0) == 0) return -1;
    if (Proc_PreInit_LoadPanel() < 0) return -1;
    SetSystemAttribute(ATTR_SYSTEM_1400, 1);
    Proc_INI_Initialize();
    // The panel file holds sample date and time texts for its designer; they must never show.
    SetCtrlAttribute(glovar.panelMain, PANEL_strDate, ATTR_CTRL_VAL, "");
    SetCtrlAttribute(glovar.panelMain, PANEL_strTime, ATTR_CTRL_VAL, "");
    Proc_View_Program_Logo(0, 1.0);
    return 0;
}

// Runs with the main panel on screen: the start-up message, the first clock update by hand (so
// the texts are filled before the timer runs), the timer switched on. Returns 0.
int Proc_PostInit(int argc, char *argv[]) {
    Proc_DisplayPanel_During(TXT_STARTING);
    TimerCB(0, 0, EVENT_TIMER_TICK, nullptr, 0, 0);
    SetCtrlAttribute(glovar.panelMain, PANEL_TIMER, ATTR_ENABLED, 1);
    Delay(1.0);
    Proc_DisplayPanel_During("");
    return 0;
}
