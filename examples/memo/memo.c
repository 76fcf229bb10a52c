// SPDX-License-Identifier: MIT
/*
 * memo - a memo pad with a countdown timer: a small window program on ZebLib.
 *
 * One panel (memo.pnl) with today's date, a text box for the memo, the timer's minutes, Start
 * and Stop buttons and a line that shows the time left; a File menu with Save and Quit. The
 * settings (the minutes, the window's place) are kept by ZebLib's settings registry in
 * $XDG_CONFIG_HOME/zeb-memo/memo.ini, the memo itself beside it in memo.txt. Closing the window
 * asks first.
 *
 * The build makes two headers: memo_panels.h (the panel's constants and the callbacks'
 * prototypes, from memo.pnl) and memo_texts.h (the Korean texts of memo.texts as CP949).
 */
#include <ZebLib.h>
#include <rte.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "memo_panels.h"
#include "memo_texts.h"

enum { MEMO_BYTES = 64 * 1024 };

static int g_panel;
static int g_secondsLeft;
static char g_folder[RTE_MAX_PATHNAME_LEN];

/* The registry's variables: what memo.ini keeps. */
static ZEB_INI_s g_settings;
static double g_minutes;
static int g_top;
static int g_left;

/* ---- Files ---------------------------------------------------------------------------- */

/* $XDG_CONFIG_HOME/zeb-memo, or ~/.config/zeb-memo; made when missing. 0 when there is none. */
static int find_folder(void) {
    const char *config = getenv("XDG_CONFIG_HOME");
    const char *home = getenv("HOME");
    char parent[RTE_MAX_PATHNAME_LEN];
    if (config && config[0] == '/') {
        snprintf(parent, sizeof parent, "%s", config);
    } else if (home && home[0] == '/') {
        snprintf(parent, sizeof parent, "%s/.config", home);
    } else {
        return 0;
    }
    if (MakePathname(parent, "zeb-memo", g_folder) != RTE_SUCCESS) return 0;
    return ZEB_ConfirmDirectory(parent) && ZEB_ConfirmDirectory(g_folder);
}

static void path_of(const char *name, char path[RTE_MAX_PATHNAME_LEN]) {
    if (MakePathname(g_folder, name, path) != RTE_SUCCESS) path[0] = '\0';
}

/* The memo's text (CP949 bytes, as the text box gives them), replaced whole: written to a
   temporary file that then takes the memo's name, so a failed save leaves the old memo. */
static int save_memo(void) {
    static char text[MEMO_BYTES];
    char path[RTE_MAX_PATHNAME_LEN], temporary[RTE_MAX_PATHNAME_LEN];
    if (GetCtrlValString(g_panel, PANEL_MEMO, text, sizeof text) != RTE_SUCCESS) return 0;
    path_of("memo.txt", path);
    path_of("memo.txt.new", temporary);
    FILE *out = fopen(temporary, "wb");
    if (!out) return 0;
    const size_t length = strlen(text);
    int ok = fwrite(text, 1, length, out) == length;
    ok = fclose(out) == 0 && ok;
    ok = ok && rename(temporary, path) == 0;
    if (!ok) remove(temporary);
    return ok;
}

static void load_memo(void) {
    static char text[MEMO_BYTES];
    char path[RTE_MAX_PATHNAME_LEN];
    path_of("memo.txt", path);
    FILE *in = fopen(path, "rb");
    if (!in) return;
    const size_t length = fread(text, 1, sizeof text - 1, in);
    fclose(in);
    text[length] = '\0';
    SetCtrlVal(g_panel, PANEL_MEMO, text);
}

/* ---- Settings ------------------------------------------------------------------------- */

static void load_settings(void) {
    char path[RTE_MAX_PATHNAME_LEN];
    ZEB_INI_Initialize2(&g_settings, 3);
    /* Each item binds a key of the file to a variable, with its default; the minutes also to the
       control that shows them. */
    g_settings.AddItemDouble(&g_settings, "Timer", 0, &g_minutes, "Minutes", 5.0, g_panel,
                             PANEL_MINUTES);
    g_settings.AddItemInt(&g_settings, "Window", 0, &g_top, "Top", RTE_AUTO_CENTER, 0, 0);
    g_settings.AddItemInt(&g_settings, "Window", 0, &g_left, "Left", RTE_AUTO_CENTER, 0, 0);
    path_of("memo.ini", path);
    g_settings.Load(&g_settings, path, 0); /* a first run has no file: the defaults stay */
    g_settings.ApplyCtrl(&g_settings, 0);
    SetPanelPos(g_panel, g_top, g_left);
}

static int save_settings(void) {
    char path[RTE_MAX_PATHNAME_LEN];
    GetCtrlVal(g_panel, PANEL_MINUTES, &g_minutes);
    GetPanelAttribute(g_panel, ATTR_TOP, &g_top);
    GetPanelAttribute(g_panel, ATTR_LEFT, &g_left);
    path_of("memo.ini", path);
    return g_settings.Save(&g_settings, path, 0);
}

static void save_all(void) {
    if (save_memo() && save_settings()) return;
    char message[2 * RTE_MAX_PATHNAME_LEN];
    snprintf(message, sizeof message, TEXT_SAVE_FAILED, g_folder);
    MessagePopup(TEXT_ERROR_TITLE, message);
}

/* ---- Date and timer ------------------------------------------------------------------- */

/* Today in Korean, with the weekday: "2026년 12월 17일 목요일". */
static void show_today(void) {
    ZEB_DateTime_s now;
    char text[64];
    ZEB_DateTime_Initialize(&now);
    now.GetCurrent(&now);
    now.PutString(&now, text, 40);
    SetCtrlVal(g_panel, PANEL_TODAY, text);
    ZEB_DateTime_Finish(&now);
}

static void show_time_left(void) {
    char text[64];
    snprintf(text, sizeof text, TEXT_REMAINING, g_secondsLeft / 60, g_secondsLeft % 60);
    SetCtrlVal(g_panel, PANEL_REMAINING, text);
}

static void stop_timer(void) {
    SetCtrlAttribute(g_panel, PANEL_TICK, ATTR_ENABLED, 0);
    SetCtrlVal(g_panel, PANEL_REMAINING, TEXT_STOPPED);
}

int StartCB(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
    double minutes = 0.0;
    if (event != EVENT_COMMIT) return 0;
    GetCtrlVal(panel, PANEL_MINUTES, &minutes); /* a numeric control's value is a double */
    if (minutes <= 0.0) return 0;
    g_secondsLeft = (int)(minutes * 60.0 + 0.5);
    show_time_left();
    SetCtrlAttribute(panel, PANEL_TICK, ATTR_ENABLED, 1);
    return 0;
}

int StopCB(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
    if (event == EVENT_COMMIT) stop_timer();
    return 0;
}

int TickCB(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
    if (event != EVENT_TIMER_TICK) return 0;
    if (--g_secondsLeft > 0) {
        show_time_left();
        return 0;
    }
    stop_timer();
    MessagePopup(TEXT_ALARM_TITLE, TEXT_ALARM);
    return 0;
}

/* ---- Quitting ------------------------------------------------------------------------- */

static void ask_quit(void) {
    if (ConfirmPopup(TEXT_QUIT_TITLE, TEXT_QUIT_ASK) == 1) QuitUserInterface(0);
}

/* The close box comes here as EVENT_CLOSE; the window stays until the program quits. */
int MemoPanelCB(int panel, int event, void *callbackData, int eventData1, int eventData2) {
    if (event == EVENT_CLOSE) ask_quit();
    return 0;
}

void SaveMenuCB(int menuBar, int menuItem, void *callbackData, int panel) {
    save_all();
}

void QuitMenuCB(int menuBar, int menuItem, void *callbackData, int panel) {
    ask_quit();
}

int main(int argc, char *argv[]) {
    (void)argc;
    if (!InitRTE(0, argv, 0)) return 1; /* a display was named and cannot be reached */
    g_panel = LoadPanel(0, "memo.pnl", PANEL);
    if (g_panel < 0) {
        fprintf(stderr, "memo: the panel cannot be loaded (%d)\n", g_panel);
        CloseRTE();
        return 1;
    }
    if (!find_folder()) {
        fprintf(stderr, "memo: no folder for the settings (set HOME)\n");
        CloseRTE();
        return 1;
    }
    load_settings();
    load_memo();
    show_today();
    stop_timer();
    DisplayPanel(g_panel);
    /* Until Quit, or the session's end (SIGTERM and the like answer any open question "no"
       and end the loop the same way). */
    RunUserInterface();
    save_all();
    DiscardPanel(g_panel);
    ZEB_INI_Finish(&g_settings);
    CloseRTE();
    return 0;
}
