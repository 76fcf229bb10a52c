// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA34_INI_Place.cpp - chooses where the two settings files are, before the registry
// reads them: beside the program for a portable or build-tree copy, in the configuration folders
// for an installed one (ZEBVORNIX_u_SettingsPlace.h has the rules).
#include "ZEBVORNIX.h"

#include <string>

#include <rte.h>

#include "ZEBVORNIX_u_SettingsPlace.h"

// Fills the registry's two paths and the folder that the Folder menu opens. For an installed
// copy the user's folder is made at once, so that the Folder menu has something to open; if it
// cannot be made, the first save says so, with the reason.
void Proc_INI_Place(void) {
    ZEB_INI_s *ini = &glovar.ini;
    zebvornix::SettingsPlace &place = zebvornix::currentSettingsPlace();
    place =
        zebvornix::chooseSettingsPlace(zebvornix::SettingsEnvironment::ofProcess(ini->ProjectDir));

    // The place keeps every path within the fields' size, so nothing is cut here.
    RTE_CopyText(ini->IniPathDefault, sizeof ini->IniPathDefault, place.defaultsFile.c_str());
    RTE_CopyText(ini->IniPathUser, sizeof ini->IniPathUser, place.userFile.c_str());
    // Without a folder of its own (no HOME, or a path too long) the menu opens the program's.
    std::string folder = place.folder;
    if (folder.empty() || folder.size() >= sizeof glovar.iniDir) folder = glovar.projDir;
    RTE_CopyText(glovar.iniDir, sizeof glovar.iniDir, folder.c_str());

    if (!place.besideProgram) {
        std::string ignored;
        zebvornix::prepareSettingsFolder(place, &ignored);
        // The menu item opens the settings folder now, not the program's: its caption says so.
        SetMenuBarAttribute(glovar.menuBarMain, MENU_Folder_FProjFolder, ATTR_ITEM_NAME,
                            TXT_OPEN_SETTINGS_FOLDER);
    }
}
