// SPDX-License-Identifier: MIT
/* A C program that links ZebLib the way its users do, doing one thing chosen by its first
   argument, then returning 7 from main. Its tests check that it ends with exactly that status
   (or 0 after a fatal message box), whatever it used of the engine. */
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <ZebLib.h>
#include <rte.h>

#define MAIN_STATUS 7

/* Settings, a date text and file functions: the part of ZebLib that needs no window system.
   argv[2] is a writable folder. */
static int useSettingsDatesAndFiles(const char *folder) {
    char path[300], text[100] = "", read_back[100] = "";
    int number = 0, number_back = 0;
    ZEB_INI_s ini, ini_back;
    ZEB_DateTime_s date;
    snprintf(path, sizeof path, "%s/probe.ini", folder);

    ZEB_INI_Initialize2(&ini, 4);
    ini.AddItemString(&ini, "Probe", 0, text, "strText", "probe", 0, 0);
    ini.AddItemInt(&ini, "Probe", 0, &number, "intNumber", 42, 0, 0);
    if (ini.Save(&ini, path, 0) != 1) return 1;
    ini.Finish(&ini);

    ZEB_INI_Initialize2(&ini_back, 4);
    ini_back.AddItemString(&ini_back, "Probe", 0, read_back, "strText", "", 0, 0);
    ini_back.AddItemInt(&ini_back, "Probe", 0, &number_back, "intNumber", 0, 0, 0);
    if (ini_back.Load(&ini_back, path, 0) != 1) return 1;
    ini_back.Finish(&ini_back);
    if (strcmp(read_back, "probe") != 0 || number_back != 42) return 1;

    ZEB_DateTime_Initialize(&date);
    date.GetFromltime(&date, 86400L * 365);
    date.PutString(&date, text, 0);
    date.Finish(&date);
    if (text[0] == '\0') return 1;

    return ZEB_File_isExist(path) == 1 ? 0 : 1;
}

/* Prints every mapped library of a window system; nothing when there is none. */
static void printWindowSystemMappings(void) {
    FILE *maps = fopen("/proc/self/maps", "r");
    char line[512];
    if (!maps) return;
    while (fgets(line, sizeof line, maps))
        if (strstr(line, "libQt") || strstr(line, "libX11") || strstr(line, "libxcb") ||
            strstr(line, "librte_qt"))
            printf("mapped: %s", line);
    fclose(maps);
}

static int newShownPanel(void) {
    int panel = NewPanel(0, "probe", 100, 100, 120, 200);
    if (panel > 0) DisplayPanel(panel);
    return panel;
}

static int panelVisible(int panel) {
    int visible = 0;
    return GetPanelAttribute(panel, ATTR_VISIBLE, &visible) == 0 && visible == 1;
}

/* A child forked while a window is shown closes the engine for both its modules (the program's
   own close, and the library's at unload, as a careless child's exit() would run it), and ends
   with _exit. None of it may end the parent's windows. 0 when all is well. */
static int forkChildThatClosesTheEngine(int panel) {
    pid_t child = fork();
    int status = 0;
    if (child < 0) return 1;
    if (child == 0) {
        CloseRTE();
        CloseRTE();
        /* Reads a flag of the window only: no request goes to the window system. */
        _exit(panelVisible(panel) ? 0 : 3);
    }
    for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited) {
        const struct timespec tenth = {0, 100000000L};
        if (waited == 100) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            printf("fork: the child hung\n");
            return 1;
        }
        nanosleep(&tenth, NULL);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        printf("fork: the child's close ended the windows (status %d)\n", status);
        return 1;
    }
    ProcessSystemEvents();
    return panelVisible(panel) ? 0 : 1;
}

int main(int argc, char **argv) {
    const char *mode = argc > 1 ? argv[1] : "";
    if (strcmp(mode, "files") == 0) {
        if (argc < 3 || useSettingsDatesAndFiles(argv[2]) != 0) return 1;
        printWindowSystemMappings();
    } else if (strcmp(mode, "own-init-files") == 0) {
        /* Starts the engine itself, as programs of the engine do, then makes no window. */
        if (InitRTE(0, argv, 0) == 0) return 2;
        if (argc < 3 || useSettingsDatesAndFiles(argv[2]) != 0) return 1;
        printWindowSystemMappings();
        CloseRTE();
    } else if (strcmp(mode, "metafont") == 0) {
        int height = 0, width = 0;
        CreateMetaFont("probe", "NanumGothic", 9, 0, 0, 0, 0);
        GetTextDisplaySize("probe", "probe", &height, &width);
    } else if (strcmp(mode, "panel-shown") == 0) {
        newShownPanel();
    } else if (strcmp(mode, "panel-hidden") == 0) {
        HidePanel(newShownPanel());
    } else if (strcmp(mode, "panel-discarded") == 0) {
        DiscardPanel(newShownPanel());
    } else if (strcmp(mode, "own-init-paired") == 0) {
        InitRTE(0, argv, 0);
        newShownPanel();
        CloseRTE();
    } else if (strcmp(mode, "own-init-unpaired") == 0) {
        InitRTE(0, argv, 0);
        newShownPanel();
    } else if (strcmp(mode, "own-init-closed-twice") == 0) {
        InitRTE(0, argv, 0);
        newShownPanel();
        CloseRTE();
        CloseRTE();
    } else if (strcmp(mode, "own-init-fork") == 0) {
        InitRTE(0, argv, 0);
        if (forkChildThatClosesTheEngine(newShownPanel()) != 0) return 1;
        CloseRTE();
    } else if (strcmp(mode, "window-call") == 0) {
        printf("NewPanel: %d\n", NewPanel(0, "probe", 100, 100, 120, 200));
    } else if (strcmp(mode, "fatal-box") == 0) {
        /* One place in the table, two settings: the library says so in a box and ends the
           program with status 0. */
        ZEB_INI_s ini;
        int a = 0, b = 0;
        newShownPanel();
        ZEB_INI_Initialize2(&ini, 1);
        ini.AddItemInt(&ini, "Probe", 0, &a, "intA", 0, 0, 0);
        ini.AddItemInt(&ini, "Probe", 0, &b, "intB", 0, 0, 0);
        printf("not reached\n");
    } else if (strcmp(mode, "none") != 0) {
        return 1;
    }
    printf("main: end\n");
    fflush(stdout);
    return MAIN_STATUS;
}
