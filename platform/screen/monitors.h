// SPDX-License-Identifier: MIT
// monitors.h - the engine's monitor identifiers over Qt's screens.
#ifndef RTE_SCREEN_MONITORS_H
#define RTE_SCREEN_MONITORS_H

#include <vector>

class QScreen;

namespace rte::screen {

struct Monitor {
    int id;
    QScreen *screen;
};

// The monitor chain: every screen Qt knows, the primary first, each with an identifier (> 0)
// that stays the same for as long as the screen exists. Empty without a display.
std::vector<Monitor> monitorChain();

}  // namespace rte::screen

#endif
