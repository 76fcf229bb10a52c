// SPDX-License-Identifier: MIT
// program.h - what the core knows of the program it serves: its arguments (for the toolkit) and
// whether a display was asked for and can be reached.
#ifndef RTE_CORE_PROGRAM_H
#define RTE_CORE_PROGRAM_H

namespace rte {

struct ProgramArguments {
    // The toolkit keeps references to both for its whole life, so they live here for the
    // process. Until the program's InitRTE they name only the engine.
    int argc = 0;
    char **argv = nullptr;
    bool fromProgram = false;
};
ProgramArguments &programArguments();

// True when a window system was asked for: a Qt platform chosen (QT_QPA_PLATFORM or the
// program's -platform option), or DISPLAY or WAYLAND_DISPLAY set. Without one the engine is
// headless for good.
bool displayRequested();

// False when the display asked for is an X server that cannot be reached. Qt would end the
// process there, so the engine asks the X server itself first.
bool displayReachable();

// Makes the last CloseRTE during process exit leave the toolkit alone (see init.cpp).
void watchProcessExit();

}  // namespace rte

#endif
