// SPDX-License-Identifier: MIT
// display.cpp - whether a window system was asked for and can be reached, decided without
// loading any window-system library but libxcb, and that only for the check itself.
#include <dlfcn.h>
#include <cstdlib>
#include <string_view>

#include "core/program.h"

namespace rte {
namespace {

bool envSet(const char *name) {
    const char *v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

bool argvChoosesPlatform() {
    for (char **a = programArguments().argv; a && *a; ++a)
        if (std::string_view(*a) == "-platform" || std::string_view(*a) == "--platform")
            return true;
    return false;
}

}  // namespace

bool displayRequested() {
    return envSet("QT_QPA_PLATFORM") || argvChoosesPlatform() || envSet("DISPLAY") ||
           envSet("WAYLAND_DISPLAY");
}

// Only the default choice (DISPLAY set, no other platform named) goes to X11.
bool displayReachable() {
    if (envSet("QT_QPA_PLATFORM") || argvChoosesPlatform() || !envSet("DISPLAY")) return true;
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

}  // namespace rte
