// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA32_INI_Apply.cpp - the loaded settings that need more than a control value: the
// main panel's position, and the lamp that follows the power switch.
#include "ZEBVORNIX.h"

#include <rte.h>

void Proc_INI_ApplyEx(void) {
    SetPanelPos(glovar.panelMain, glovar.posPANEL.top, glovar.posPANEL.left);
    bsPower(0, 0, EVENT_COMMIT, nullptr, 0, 0);
}
