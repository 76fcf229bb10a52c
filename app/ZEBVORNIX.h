// SPDX-License-Identifier: MIT
// ZEBVORNIX.h - the program's global record `glovar` and the routines of its modules.
//
// The program is plain procedural code over the run-time engine (rte.h) and ZebLib (ZebLib.h):
// one global record that every module reads and writes, a fixed start-up and shutdown sequence,
// and callbacks that the engine finds by name in the program's exported symbols. The panel
// files' constants and the callbacks' declarations (with C linkage) are in ZEBVORNIX_panels.h,
// and the Korean texts in ZEBVORNIX_texts.h: the build makes both, from the panel files and from
// ZEBVORNIX.texts. Every text is CP949.
#ifndef ZEBVORNIX_H
#define ZEBVORNIX_H

#include <ZebLib.h>

#include "ZEBVORNIX_panels.h"
#include "ZEBVORNIX_texts.h"

// Panel files carried inside the program.
#define ZEBVORNIX_PANEL_FILE "ZEBVORNIX.pnl"
#define ZEBVORNIX_ABOUT_PANEL_FILE "ZEBVORNIX_PNLAbout.pnl"

// Main panel position in screen pixels (client area), persisted as a setting.
typedef struct PanelPos_s {
    int top;
    int left;
} PanelPos_s;

typedef struct GloVar_s {
    char progName[50];
    char progVersion[50];
    char progTitleMain[100];  // written into the main panel's two title texts
    char progTitle[100];      // written into the About panel's two title texts
    char progEngTitle[100];   // the About panel's second title; empty hides it
    char projDir[260];        // the directory that holds the program
    char iniDir[260];         // the folder that holds the user's settings file (Folder menu)

    PanelPos_s posPANEL;
    char panelTitle[100];  // the main window's title: progName, a blank, progVersion

    int panelMain;
    int panelOption;
    int panelAbout;
    int panelDuring;
    int menuBarMain;

    ZEB_DateTime_s dtCurrent;  // read from the clock on each tick
    ZEB_DateTime_s dtShown;    // the date and time fields last written to the main panel

    char textBuffer[330];  // scratch text for composed captions

    // Options of the option dialog.
    int chkOpt1;
    double numOptTime;
    int chkConfirmExit;  // 1: ask before quitting; any other value: quit at once

    // Values of the main panel.
    char strSTRING[100];
    int bsPower;
    double numSettingTime;

    ZEB_INI_s ini;
} GloVar_s;

extern GloVar_s glovar;

// Settings files: in the project directory, or for an installed copy in the user's and the
// system's configuration folders (ZEBVORNIX_AAA34_INI_Place).
#define ZEBVORNIX_INI_DEFAULT_FILE "ZEBVORNIX_default.ini"
#define ZEBVORNIX_INI_USER_FILE "ZEBVORNIX.ini"

// Settings groups: one section each; 0 selects them all.
#define INI_GROUP_ALL 0
#define INI_GROUP_ENVIRONMENT 1000
#define INI_GROUP_OPTION 1030
#define INI_GROUP_GENERAL 1080

// ZEBVORNIX: the program's main routine (the process's main calls it) and the main panel.
int ZEBVORNIX_main(int argc, char *argv[]);

// ZEBVORNIX_AAA10_CmdLine
bool Proc_CmdLine(int argc, char *argv[], int *exitStatus);
// The value of Qt's option `name` (given without its dash) on the command line, the last one
// given as Qt takes it; null when it is not given.
const char *Proc_CmdLine_QtOption(int argc, char *argv[], const char *name);
// ZEBVORNIX_AAA20_Init
int Proc_PreInit(int argc, char *argv[]);
int Proc_PostInit(int argc, char *argv[]);
// ZEBVORNIX_AAA21_Init_GloVar
void Proc_PreInit_GloVar(void);
// ZEBVORNIX_AAA22_Init_LoadPanel
int Proc_PreInit_LoadPanel(void);
// ZEBVORNIX_AAA23_Init_NoDisplay
void Proc_PreInit_ReportNoDisplay(int argc, char *argv[]);
// ZEBVORNIX_AAA30_INI
void Proc_INI_Initialize(void);
void Proc_INI_AddItem(void);
// ZEBVORNIX_AAA31_INI_Init
void Proc_INI_InitEx(void);
// ZEBVORNIX_AAA32_INI_Apply
void Proc_INI_ApplyEx(void);
// ZEBVORNIX_AAA33_INI_Finish
void Proc_INI_Finish(void);
// ZEBVORNIX_AAA34_INI_Place
void Proc_INI_Place(void);
// ZEBVORNIX_AAA35_INI_Save
int Proc_INI_Save(void);
// The main panel's position read, then every setting saved to the user file.
void Proc_INI_SaveAll(void);
// The desktop session's save request (InstallSessionSaveCallback).
void Proc_INI_SessionSave(void *callbackData);
// ZEBVORNIX_AAA90_Finish
void Proc_Finish(void);
// ZEBVORNIX_AAA91_Finish_GloVar
void Proc_GloVar_Finish(void);
// ZEBVORNIX_AAA92_Finish_DiscardPanel
void Proc_DiscardPanel(void);
// ZEBVORNIX_u_DateTime
void Proc_DateTime_ChangeDate(void);
void Proc_DateTime_ChangeTime(void);
// ZEBVORNIX_u_About
void Proc_Set_PNLAbout(void);
void Proc_View_Program_Logo(int referencePanel, double seconds);
// ZEBVORNIX_u_Misc
void Proc_DisplayPanel_During(const char *text);
// ZEBVORNIX_u_SingleInstance: one running program per user settings file. Claim: 1 when this
// program may run (it holds the file's name now, or there is nothing to hold); 0 when the
// program already running for that file has raised its window (or was told to), and this one
// must end. Serve: answers later starts (from the clock's tick). Release: once the settings
// are saved at shutdown.
int Proc_SingleInstance_Claim(void);
void Proc_SingleInstance_Serve(void);
void Proc_SingleInstance_Release(void);
// ZEBVORNIX_u_DamagedIni: reads the user file once, taking its settings as Load does, and
// judges it on that read; before each save over it, keeps it when it gave nothing or could not
// be read (1: the save may go on, 0: it must not write over the file).
void Proc_INI_LoadUserFile(const char *userPath);
int Proc_INI_KeepDamagedUserFile(const char *userPath);

// The callbacks, declared in ZEBVORNIX_panels.h, each return 0 for every event and ignore the
// panel and control they receive, so the program can call one directly with 0 and 0.

#endif
