// SPDX-License-Identifier: MIT
// ZEBVORNIX_MENU.cpp - the main panel's menu bar: exit, the option dialog, the program's folder
// and the About box.
#include "ZEBVORNIX.h"

#include <rte.h>

// Behaves exactly like the close box: the exit confirmation decides.
void mnuFExit(int menuBar, int menuItem, void *callbackData, int panel) {
    PanelCB(0, EVENT_CLOSE, nullptr, 0, 0);
}

// Opens the option dialog showing the stored options (edits left by a cancelled visit are
// overwritten), centred over the panel that owns the menu bar.
void mnuOSettings(int menuBar, int menuItem, void *callbackData, int panel) {
    glovar.ini.ApplyCtrl(&glovar.ini, INI_GROUP_OPTION);
    ZEB_MovePanelCenter(panel, glovar.panelOption);
    InstallPopup(glovar.panelOption);
}

// Opens the folder that holds the user's settings file in the desktop's file browser: the
// program's folder for a portable copy, the user's configuration folder for an installed one.
// The path is one argument of a program started directly, never part of a command line, so no
// character in it can do harm. Whether the browser starts is not reported.
void mnuFProjFolder(int menuBar, int menuItem, void *callbackData, int panel) {
    const char *const command[] = {"xdg-open", glovar.iniDir, nullptr};
    LaunchExecutable(command);
}

void mnuHAbout(int menuBar, int menuItem, void *callbackData, int panel) {
    Proc_View_Program_Logo(glovar.panelMain, 0.0);
}
