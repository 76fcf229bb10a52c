// engine.h - the engine's own state, shared by its parts: the toolkit application (or none,
// headless) and the check that callers use before touching a window.
#ifndef RTE_CORE_ENGINE_H
#define RTE_CORE_ENGINE_H

class QApplication;

namespace rte {

// The toolkit application. Created by InitRTE for the program, or on first need when only a
// library initialised the engine. Null when no display is available (headless): then the
// engine creates no window.
QApplication *application();

// True when windows can be made (application() is not null).
inline bool hasDisplay() { return application() != nullptr; }

}  // namespace rte

#endif
