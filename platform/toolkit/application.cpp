// SPDX-License-Identifier: MIT
// application.cpp - the Qt application behind every window of the engine.
#include "toolkit/application.h"

#include <QApplication>

#include "core/window_calls.h"
#include "toolkit/platform_plugins.h"
#include "toolkit/session.h"
#include "ui/accessibility.h"
#include "ui/panels.h"

namespace rte {
namespace {

const CoreServices *g_core = nullptr;
bool g_decided = false;  // created, adopted, or headless for good
bool g_owned = false;
QApplication *g_app = nullptr;

void decide() {
    g_decided = true;
    if (QCoreApplication::instance()) {  // a host program made its own
        g_app = qobject_cast<QApplication *>(QCoreApplication::instance());
        return;
    }
    if (!g_core->displayRequested()) return;  // headless for good: no window will ever be made
    if (!g_core->displayReachable() || !platformPluginAvailable(g_core->chosenPlatform())) {
        g_decided = false;  // refused now; the program may be given a display later
        return;
    }
    ProgramArguments &program = *g_core->program;
    g_app = new QApplication(program.argc, program.argv);
    g_owned = true;
    // The program's own names, where it gave them, before any window takes them: the Wayland
    // app id is the desktop file name, and the class of X11's WM_CLASS the application name.
    if (!program.desktopEntry.empty())
        QGuiApplication::setDesktopFileName(QString::fromUtf8(program.desktopEntry));
    if (!program.windowClass.empty())
        QCoreApplication::setApplicationName(QString::fromUtf8(program.windowClass));
    // Windows come and go (logo, progress panel) while the program runs on; only
    // QuitUserInterface ends the loop.
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop ends a session with signals and session-manager requests; the program's own
    // exit path serves them. A host program that made its own application keeps its handling.
    watchSession(*g_app);
}

}  // namespace

void attachCore(const CoreServices *services) {
    g_core = services;
}

const CoreServices &core() {
    return *g_core;
}

QApplication *application() {
    if (!g_decided) {
        decide();
        if (g_app) ui::installAccessibility();
    }
    return g_app;
}

void endToolkit() {
    if (!g_app) return;
    ui::discardAllPanels();
    if (g_owned) {
        unwatchSession();
        delete g_app;
    }
    g_app = nullptr;
    g_owned = false;
    g_decided = false;
}

}  // namespace rte
