// SPDX-License-Identifier: MIT
// init.cpp - InitRTE and CloseRTE: starting the engine for the program and for libraries.
//
// The program's InitRTE keeps the program's argv for the toolkit, so Qt's own options
// ("-platform offscreen", "-display :1") work, and starts the toolkit at once when a display is
// asked for. Libraries initialise before main and pass no argv; they only count.
//
// The last CloseRTE ends the toolkit only while the program still runs. Once the process is
// exiting (main returned or exit() was called) the toolkit's own global state is being torn
// down, and deleting the application then crashes; a library's unload (an ELF destructor) comes
// exactly then. So an exit in progress leaves the toolkit, its windows and its memory to the
// end of the process, as any program that never closes the engine does.
//
// A child made by fork() shares the parent's connection to the window system and a copy of a
// toolkit whose threads did not come along: nothing of it may be ended or touched there. The
// engine therefore remembers the process it was loaded in, and its close and exit handling do
// nothing in any other (the child may only exec or _exit, as rte.h says).
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "core/program.h"
#include "core/window_layer.h"
#include "rte.h"

namespace {

int g_modules = 0;
bool g_exiting = false;
char g_defaultName[] = "rte";
// The process the engine serves; a forked child has another id.
const pid_t g_enginePid = ::getpid();

bool inForkedChild() {
    return ::getpid() != g_enginePid;
}

void noteProcessExit() {
    if (inForkedChild()) return;
    g_exiting = true;
}

std::vector<char *> &keptArguments() {
    static std::vector<char *> kept{g_defaultName, nullptr};
    return kept;
}

void keepProgramArguments(char **argv) {
    if (!argv || !argv[0]) return;
    auto &kept = keptArguments();
    kept.clear();
    for (char **a = argv; *a; ++a) kept.push_back(*a);
    kept.push_back(nullptr);
    auto &args = rte::programArguments();
    args.argc = static_cast<int>(kept.size() - 1);
    args.argv = kept.data();
}

}  // namespace

namespace rte {

// The loader runs the libraries' destructors from an exit handler that the C library registers
// when main is about to start, after the libraries' constructors ran. A handler registered
// from then on runs before it, so the exit is marked before a library's unload closes the
// engine; one registered earlier (from a library's load) would come too late. This is called
// by the program's InitRTE and when the window-system layer loads, both after start-up as a rule.
void watchProcessExit() {
    std::atexit(noteProcessExit);
}

ProgramArguments &programArguments() {
    static ProgramArguments arguments = [] {
        ProgramArguments initial;
        initial.argc = 1;
        initial.argv = keptArguments().data();
        return initial;
    }();
    return arguments;
}

}  // namespace rte

extern "C" {

RTE_API int InitRTE(void *hInstance, char *argv[], int reserved) {
    (void)reserved;
    // The program (instance 0) brings the argv the toolkit starts with; a library module does
    // not need the toolkit, and must not start it before the program's options are known.
    if (hInstance == nullptr && !rte::programArguments().fromProgram) {
        keepProgramArguments(argv);
        rte::programArguments().fromProgram = true;
        rte::watchProcessExit();
        // A display that is named but cannot be opened fails the start. A window-system layer
        // that is not installed does not: that machine runs programs without windows, and
        // only their window calls are refused (RTE_ERR_NO_WINDOW_SYSTEM).
        if (rte::displayRequested()) {
            const rte::WindowCalls *layer = rte::windowLayer();
            if (layer != nullptr && !layer->hasDisplay()) return 0;
        }
    }
    ++g_modules;
    return 1;
}

RTE_API void CloseRTE(void) {
    // The toolkit a forked child sees is its parent's: ending it would end the parent's windows.
    if (inForkedChild()) return;
    if (g_modules == 0) return;
    if (--g_modules > 0) return;
    if (g_exiting) return;
    if (const rte::WindowCalls *layer = rte::loadedWindowLayer()) layer->endToolkit();
}

}  // extern "C"
