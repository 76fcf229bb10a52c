// SPDX-License-Identifier: MIT
// ZEBVORNIX_u_About.cpp - the About panel: its texts, and its two ways of showing, a timed logo
// at start-up and a modal pop-up from the Help menu.
#include "ZEBVORNIX.h"

#include <cstring>

#include <rte.h>

void Proc_Set_PNLAbout(void) {
    SetCtrlVal(glovar.panelAbout, PNLAbout_tmProgTitle, glovar.progTitle);
    SetCtrlVal(glovar.panelAbout, PNLAbout_tmProgTitleBack, glovar.progTitle);
    if (std::strcmp(glovar.progEngTitle, "") == 0) {
        SetCtrlAttribute(glovar.panelAbout, PNLAbout_tmProgEngTitle, ATTR_VISIBLE, 0);
        SetCtrlAttribute(glovar.panelAbout, PNLAbout_tmProgEnTitleBack, ATTR_VISIBLE, 0);
    } else {
        SetCtrlVal(glovar.panelAbout, PNLAbout_tmProgEngTitle, glovar.progEngTitle);
        SetCtrlVal(glovar.panelAbout, PNLAbout_tmProgEnTitleBack, glovar.progEngTitle);
    }
    SetCtrlVal(glovar.panelAbout, PNLAbout_txtVer, glovar.progVersion);
}

// A duration of 0.0 selects the pop-up, centred over the reference panel, which stays up until
// its picture is clicked. Any other duration shows the panel where its file put it, waits and
// hides it again.
void Proc_View_Program_Logo(int referencePanel, double seconds) {
    Proc_Set_PNLAbout();
    if (seconds == 0.0) {
        ZEB_MovePanelCenter(referencePanel, glovar.panelAbout);
        InstallPopup(glovar.panelAbout);
    } else {
        ZEB_ViewLogo_delay(glovar.panelAbout, seconds);
    }
}
