// SPDX-License-Identifier: MIT
// ZEB_MovePanelCenter.cpp - centring a panel over a base panel, kept inside the virtual screen,
// and the variant that centres each panel only the first time it is shown.
//
// The limits are measured from the screen origin (0, 0) with the window frame on every side and
// the caption above: a panel's top and left are those of its client area, so the frame and title
// bar must still fit on screen. When the panel is larger than the room, the top and left limits
// are applied last and win, so the title bar stays reachable.
#include <ZebLib.h>

#include <algorithm>

#include <rte.h>

#include "ZEB_MovePanelCenter.h"

int centeredPanels[kMaxCenteredPanels] = {};
int numCenteredPanels = 0;

namespace {

struct PanelBox {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

// True when all four attributes were read.
bool readBox(int panel, PanelBox &box) {
    return GetPanelAttribute(panel, ATTR_TOP, &box.top) >= 0 &&
           GetPanelAttribute(panel, ATTR_LEFT, &box.left) >= 0 &&
           GetPanelAttribute(panel, ATTR_HEIGHT, &box.height) >= 0 &&
           GetPanelAttribute(panel, ATTR_WIDTH, &box.width) >= 0;
}

bool isCentered(int panel) {
    const int *first = centeredPanels;
    const int *last = centeredPanels + numCenteredPanels;
    return std::find(first, last, panel) != last;
}

}  // namespace

extern "C" {

int ZEB_MovePanelCenter(int Basepanel, int panel) {
    if (Basepanel == 0) {
        SetPanelPos(panel, RTE_AUTO_CENTER, RTE_AUTO_CENTER);
        return 0;
    }
    // A panel or base that cannot be read (for example an invalid handle) is left where it is.
    PanelBox base;
    PanelBox box;
    if (!readBox(Basepanel, base) || !readBox(panel, box)) return 0;

    const int centerX = base.width / 2 + base.left;
    const int centerY = base.height / 2 + base.top;
    int newTop = centerY - box.height / 2;
    int newLeft = centerX - box.width / 2;

    const int screenHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const int screenWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);

    if (newTop + box.height > screenHeight - frame) newTop = screenHeight - box.height - frame;
    if (newTop < caption + frame) newTop = caption + frame;
    if (newLeft + box.width > screenWidth - frame) newLeft = screenWidth - box.width - frame;
    if (newLeft < frame) newLeft = frame;

    SetPanelAttribute(panel, ATTR_TOP, newTop);
    SetPanelAttribute(panel, ATTR_LEFT, newLeft);
    return 0;
}

int ZEB_MovePanelCenter2(int Basepanel, int panel, int mode) {
    if (mode != 0) {
        if (isCentered(panel)) return 1;
        if (numCenteredPanels < kMaxCenteredPanels) centeredPanels[numCenteredPanels++] = panel;
    }
    ZEB_MovePanelCenter(Basepanel, panel);
    return 1;
}

int ZEB_DisplayPanelCenter(int Basepanel, int panel, int mode) {
    ZEB_MovePanelCenter2(Basepanel, panel, mode);
    DisplayPanel(panel);
    return 1;
}

}  // extern "C"
