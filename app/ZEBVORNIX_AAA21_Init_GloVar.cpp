// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA21_Init_GloVar.cpp - the global record and its first values. Runs before the
// engine starts, so it uses only text copies, the project-directory query and ZebLib.
#include "ZEBVORNIX.h"

#include <cstdio>

#include <rte.h>

GloVar_s glovar;

void Proc_PreInit_GloVar(void) {
    RTE_CopyText(glovar.progName, sizeof glovar.progName, "ZEBVORNIX");
    RTE_CopyText(glovar.progVersion, sizeof glovar.progVersion, ZEB_VERSION_TEXT);
    RTE_CopyText(glovar.progTitleMain, sizeof glovar.progTitleMain, "ZEBVORNIX");

    std::snprintf(glovar.panelTitle, sizeof glovar.panelTitle, "%s %s", glovar.progName,
                  glovar.progVersion);

    RTE_CopyText(glovar.progTitle, sizeof glovar.progTitle, "ZEBVORNIX");
    RTE_CopyText(glovar.progEngTitle, sizeof glovar.progEngTitle, "ZEBVORNIX");

    ZEB_DateTime_Initialize(&glovar.dtCurrent);
    ZEB_DateTime_Initialize(&glovar.dtShown);

    GetProjectDir(glovar.projDir);
}
