// init.cpp - InitRTE and CloseRTE: starting the engine for the program and for libraries.
//
// The program's InitRTE creates the Qt application with the program's argv, so Qt's own options
// ("-platform offscreen", "-display :1") work. Libraries initialise before main and pass no
// argv; they only count. When no display can be had the engine runs headless and never aborts.
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string_view>
#include <vector>

#include "core/engine.h"
#include "rte.h"

namespace {

int g_modules = 0;
bool g_appCreated = false;
bool g_ownsApp = false;
QApplication *g_app = nullptr;

// QApplication keeps references to argc and argv for its whole life.
int g_argc = 0;
std::vector<char *> g_argv;
char g_defaultName[] = "rte";

bool envSet(const char *name) {
    const char *v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

bool argvChoosesPlatform(char **argv) {
    for (char **a = argv; a && *a; ++a)
        if (std::string_view(*a) == "-platform" || std::string_view(*a) == "--platform") return true;
    return false;
}

bool displayRequested(char **argv) {
    return envSet("QT_QPA_PLATFORM") || argvChoosesPlatform(argv) || envSet("DISPLAY") ||
           envSet("WAYLAND_DISPLAY");
}

// Qt ends the process when its X11 plugin cannot reach the display, so the engine asks the X
// server itself first and reports failure instead. Only the default choice (DISPLAY set, no
// other platform named) goes to X11.
bool x11Reachable(char **argv) {
    if (envSet("QT_QPA_PLATFORM") || argvChoosesPlatform(argv) || !envSet("DISPLAY")) return true;
    void *xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!xcb) return false;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool ok = false;
    if (connect && hasError && disconnect) {
        void *c = connect(nullptr, nullptr);
        ok = c && hasError(c) == 0;
        if (c) disconnect(c);
    }
    dlclose(xcb);
    return ok;
}

// Creates the application once. Returns false only when a display was asked for but cannot be
// reached; headless is not a failure.
bool createApplication(char **argv) {
    if (g_appCreated) return true;
    if (QCoreApplication::instance()) {  // a host program made its own
        g_app = qobject_cast<QApplication *>(QCoreApplication::instance());
        g_appCreated = true;
        return true;
    }
    if (!displayRequested(argv)) {
        g_appCreated = true;  // headless for good: no window will ever be made
        return true;
    }
    if (!x11Reachable(argv)) return false;
    g_argv.clear();
    if (argv && argv[0]) {
        for (char **a = argv; *a; ++a) g_argv.push_back(*a);
    } else {
        g_argv.push_back(g_defaultName);
    }
    g_argc = static_cast<int>(g_argv.size());
    g_argv.push_back(nullptr);
    g_app = new QApplication(g_argc, g_argv.data());
    g_ownsApp = true;
    // Windows come and go (logo, progress panel) while the program runs on; only
    // QuitUserInterface ends the loop.
    QApplication::setQuitOnLastWindowClosed(false);
    g_appCreated = true;
    return true;
}

}  // namespace

namespace rte {

QApplication *application() {
    if (!g_appCreated) createApplication(nullptr);
    return g_app;
}

}  // namespace rte

extern "C" {

RTE_API int InitRTE(void *hInstance, char *argv[], int reserved) {
    (void)reserved;
    // The program (instance 0) brings the argv the toolkit starts with; a library module does
    // not need the toolkit yet and must not start it before the program's options are known.
    if (hInstance == nullptr && !createApplication(argv)) return 0;
    ++g_modules;
    return 1;
}

RTE_API void CloseRTE(void) {
    if (g_modules == 0) return;
    if (--g_modules > 0) return;
    // The last module is gone: end the toolkit while it is still whole.
    if (g_ownsApp) delete g_app;
    g_app = nullptr;
    g_ownsApp = false;
    g_appCreated = false;
}

}  // extern "C"
