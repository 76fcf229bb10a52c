// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA30_INI.cpp - the program's eight settings: registered with their defaults, read
// from the defaults file and then the user file (the user's value wins key by key), and pushed
// into their controls.
#include "ZEBVORNIX.h"

#include <rte.h>

void Proc_INI_Initialize(void) {
    ZEB_INI_s *ini = &glovar.ini;
    ZEB_INI_Initialize2(ini, 100);
    Proc_INI_AddItem();
    Proc_INI_InitEx();

    Proc_INI_Place();  // the two paths: beside the program, or in the configuration folders
    // A defaults file missing or unreadable leaves the values as they were. The user file is
    // read once, and judged on that read: one that exists but gave nothing is kept before the
    // first save replaces it.
    ini->Load(ini, ini->IniPathDefault, INI_GROUP_ALL);
    Proc_INI_LoadUserFile(ini->IniPathUser);

    ini->ApplyCtrl(ini, INI_GROUP_ALL);
    Proc_INI_ApplyEx();
    // From here until the registry is released, a desktop session that is saved (at logout,
    // say) saves the settings as the shutdown would.
    InstallSessionSaveCallback(Proc_INI_SessionSave, nullptr);
}

// Registers the settings in a fixed order; each key is the constant name of the control it
// mirrors. The registry keeps its own copy of the section text, so one buffer serves all three.
void Proc_INI_AddItem(void) {
    ZEB_INI_s *ini = &glovar.ini;
    char section[100];

    RTE_CopyText(section, sizeof section, "Environment");
    ini->AddItemInt(ini, section, INI_GROUP_ENVIRONMENT, &glovar.posPANEL.top, "posPANEL.top", 29,
                    0, 0);
    ini->AddItemInt(ini, section, INI_GROUP_ENVIRONMENT, &glovar.posPANEL.left, "posPANEL.left", 5,
                    0, 0);

    RTE_CopyText(section, sizeof section, "Option");
    ini->AddItemInt(ini, section, INI_GROUP_OPTION, &glovar.chkOpt1, "chkOpt1", 0,
                    glovar.panelOption, PNLOption_chkOpt1);
    ini->AddItemDouble(ini, section, INI_GROUP_OPTION, &glovar.numOptTime, "numOptTime", 0.0,
                       glovar.panelOption, PNLOption_numOptTime);
    ini->AddItemInt(ini, section, INI_GROUP_OPTION, &glovar.chkConfirmExit, "chkConfirmExit", 1,
                    glovar.panelOption, PNLOption_chkConfirmExit);

    RTE_CopyText(section, sizeof section, "General");
    ini->AddItemString(ini, section, INI_GROUP_GENERAL, glovar.strSTRING, "strSTRING", "",
                       glovar.panelMain, PANEL_strSTRING);
    ini->AddItemInt(ini, section, INI_GROUP_GENERAL, &glovar.bsPower, "bsPower", 0,
                    glovar.panelMain, PANEL_bsPower);
    ini->AddItemDouble(ini, section, INI_GROUP_GENERAL, &glovar.numSettingTime, "numSettingTime",
                       0.0, glovar.panelMain, PANEL_numSettingTime);
}
