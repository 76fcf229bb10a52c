// SPDX-License-Identifier: MIT
// ZEBVORNIX_PNLAbout.cpp - the About box. A left click on its picture closes the pop-up; so do
// the keys a desktop's dialogs close with, so that no one who works without a mouse is kept in
// it: Escape and the close box (both reach the panel as a close request), and Return or Space,
// which press the picture as a click does.
#include "ZEBVORNIX.h"

#include <rte.h>

int PNLAboutCB(int panel, int event, void *callbackData, int eventData1, int eventData2) {
    if (event == EVENT_CLOSE) RemovePopup(0);
    return 0;
}

int canvasAbout(int panel, int control, int event, void *callbackData, int eventData1,
                int eventData2) {
    if (event == EVENT_LEFT_CLICK) RemovePopup(0);
    return 0;
}
