// ZEBVORNIX_AAA33_INI_Finish.cpp - at shutdown: captures where the main panel is, saves every
// setting to the user file and releases the registry.
#include "ZEBVORNIX.h"

#include <rte.h>

void Proc_INI_Finish(void) {
    ZEB_INI_s *ini = &glovar.ini;
    GetPanelAttribute(glovar.panelMain, ATTR_TOP, &glovar.posPANEL.top);
    GetPanelAttribute(glovar.panelMain, ATTR_LEFT, &glovar.posPANEL.left);
    // A file that cannot be written is reported, and the shutdown goes on; the previous file
    // stays as it was.
    Proc_INI_Save();
    ZEB_INI_Finish(ini);
}
