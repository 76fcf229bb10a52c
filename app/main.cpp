// SPDX-License-Identifier: MIT
// main.cpp - the process entry: everything else lives in the program's modules, which the
// in-process tests link as well.
#include "ZEBVORNIX.h"

#include <rte.h>

int main(int argc, char *argv[]) {
    // The desktop knows the program by its entry's name, whatever the command that started it
    // (ZEBVORNIX, or the lower-case link): its windows carry that app id, and the window class
    // its entry's StartupWMClass names.
    RTE_SetDesktopIdentity(ZEB_APP_ID, ZEB_WINDOW_CLASS);
    return ZEBVORNIX_main(argc, argv);
}
