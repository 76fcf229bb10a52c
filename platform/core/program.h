// SPDX-License-Identifier: MIT
// program.h - what the core knows of the program it serves: its arguments and its names on the
// desktop (for the toolkit), and whether a display was asked for and can be reached.
#ifndef RTE_CORE_PROGRAM_H
#define RTE_CORE_PROGRAM_H

#include <string>

namespace rte {

struct ProgramArguments {
    // The toolkit keeps references to both for its whole life, so they live here for the
    // process. Until the program's InitRTE they name only the engine.
    int argc = 0;
    char **argv = nullptr;
    bool fromProgram = false;
    // The program's desktop entry (without ".desktop") and X11 window class, as
    // RTE_SetDesktopIdentity gave them; empty, the toolkit makes both from the program's file
    // name.
    std::string desktopEntry;
    std::string windowClass;
};
ProgramArguments &programArguments();

// The value of the program's Qt option `name` (given without its dash; Qt takes one dash or
// two, and the last one given), or null when it is not given.
const char *programOption(const char *name);
// The Qt platform the program chose (its -platform option, else QT_QPA_PLATFORM), or null.
const char *chosenPlatform();
// The X display the program chose (its -display option, else DISPLAY), or null.
const char *chosenDisplay();

// True when a window system was asked for: a Qt platform or an X display chosen, or
// WAYLAND_DISPLAY set. Without one the engine is headless for good.
bool displayRequested();

// False when the display asked for is an X server that cannot be reached. Qt would end the
// process there, so the engine asks the X server itself first.
bool displayReachable();

// Makes the last CloseRTE during process exit leave the toolkit alone (see init.cpp).
void watchProcessExit();

}  // namespace rte

#endif
