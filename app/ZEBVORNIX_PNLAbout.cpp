// SPDX-License-Identifier: MIT
// ZEBVORNIX_PNLAbout.cpp - the About box's picture. The box has no close box of its own: a left
// click on the picture is the one way to close the pop-up.
#include "ZEBVORNIX.h"

#include <rte.h>

int canvasAbout(int panel, int control, int event, void *callbackData, int eventData1,
                int eventData2) {
    if (event == EVENT_LEFT_CLICK) RemovePopup(0);
    return 0;
}
