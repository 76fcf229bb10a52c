// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA22_Init_LoadPanel.cpp - loads the four panels (all top-level, all left hidden)
// and prepares the main panel's title, title texts and menu bar.
#include "ZEBVORNIX.h"

#include <cstdio>

#include <rte.h>

// Returns 0, or -1 at the first panel that cannot be loaded (the rest is skipped).
int Proc_PreInit_LoadPanel(void) {
    glovar.panelMain = LoadPanel(0, ZEBVORNIX_PANEL_FILE, PANEL);
    if (glovar.panelMain < 0) return -1;
    SetPanelAttribute(glovar.panelMain, ATTR_TITLE, glovar.panelTitle);
    SetCtrlVal(glovar.panelMain, PANEL_tmProgTitleMain, glovar.progTitleMain);
    SetCtrlVal(glovar.panelMain, PANEL_tmProgTitleMainBack, glovar.progTitleMain);

    glovar.menuBarMain = GetPanelMenuBar(glovar.panelMain);
    std::snprintf(glovar.textBuffer, sizeof glovar.textBuffer, TXT_ABOUT_FORMAT, glovar.progName);
    SetMenuBarAttribute(glovar.menuBarMain, MENU_Help_HAbout, ATTR_ITEM_NAME, glovar.textBuffer);
    // The panel file creates the item dimmed; it is made available before anything shows.
    SetMenuBarAttribute(glovar.menuBarMain, MENU_Options_OSettings, ATTR_DIMMED, 0);

    glovar.panelOption = LoadPanel(0, ZEBVORNIX_PANEL_FILE, PNLOption);
    if (glovar.panelOption < 0) return -1;
    glovar.panelDuring = LoadPanel(0, ZEBVORNIX_PANEL_FILE, PNLDuring);
    if (glovar.panelDuring < 0) return -1;
    glovar.panelAbout = LoadPanel(0, ZEBVORNIX_ABOUT_PANEL_FILE, PNLAbout);
    if (glovar.panelAbout < 0) return -1;

    Proc_Set_PNLAbout();
    return 0;
}
