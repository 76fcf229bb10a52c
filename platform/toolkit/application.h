// SPDX-License-Identifier: MIT
// application.h - the window-system layer's own state, shared by its parts: the toolkit
// application (or none, headless), the check that callers use before touching a window, and
// what the layer was given by the engine's core.
#ifndef RTE_TOOLKIT_APPLICATION_H
#define RTE_TOOLKIT_APPLICATION_H

class QApplication;

namespace rte {

struct CoreServices;

// What the core handed over when it loaded this layer.
const CoreServices &core();

// The toolkit application, created on first need with the program's arguments. Null when no
// display is available (headless for good, or the display cannot be reached): then the engine
// creates no window.
QApplication *application();

// True when windows can be made (application() is not null).
inline bool hasDisplay() {
    return application() != nullptr;
}

// Discards every panel, then deletes the application if the engine made it. A later window
// call starts a new one.
void endToolkit();

}  // namespace rte

#endif
