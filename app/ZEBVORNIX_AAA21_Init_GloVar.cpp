// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA21_Init_GloVar.cpp - the global record and its first values. Runs before the
// engine starts, so it uses only text copies, the project-directory query and ZebLib.
#include "ZEBVORNIX.h"

#include <cstdio>

#include <common/cp949.h>
#include <rte.h>

GloVar_s glovar;

void Proc_PreInit_GloVar(void) {
    using zeb::cp949::copyBounded;
    copyBounded(glovar.progName, sizeof glovar.progName, "ZEBVORNIX");
    copyBounded(glovar.progVersion, sizeof glovar.progVersion, ZEB_VERSION_TEXT);
    copyBounded(glovar.progTitleMain, sizeof glovar.progTitleMain, "ZEBVORNIX");

    std::snprintf(glovar.panelTitle, sizeof glovar.panelTitle, "%s %s", glovar.progName,
                  glovar.progVersion);

    copyBounded(glovar.progTitle, sizeof glovar.progTitle, "ZEBVORNIX");
    copyBounded(glovar.progEngTitle, sizeof glovar.progEngTitle, "ZEBVORNIX");

    ZEB_DateTime_Initialize(&glovar.dtCurrent);
    ZEB_DateTime_Initialize(&glovar.dtShown);

    GetProjectDir(glovar.projDir);
}
