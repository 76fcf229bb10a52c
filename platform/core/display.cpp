// SPDX-License-Identifier: MIT
// display.cpp - whether a window system was asked for and can be reached, decided without
// loading any window-system library but libxcb, and that only for the check itself.
#include <dlfcn.h>
#include <cstdlib>
#include <string_view>

#include "core/program.h"

namespace rte {
namespace {

const char *envValue(const char *name) {
    const char *v = std::getenv(name);
    return v != nullptr && *v != '\0' ? v : nullptr;
}

// The X server can be connected to: `name` as the X11 platform gets it (null: DISPLAY).
bool xServerReachable(const char *name) {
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
        void *c = connect(name, nullptr);
        ok = c && hasError(c) == 0;
        if (c) disconnect(c);
    }
    dlclose(xcb);
    return ok;
}

// "xcb", "xcb:options", "xcb;wayland": the first platform Qt tries is the X11 one.
bool startsWithX11(std::string_view platforms) {
    return platforms.substr(0, platforms.find_first_of(":;")) == "xcb";
}

}  // namespace

const char *programOption(const char *name) {
    const char *value = nullptr;
    for (char **a = programArguments().argv; a && *a && a[1]; ++a) {
        std::string_view arg = *a;
        if (arg.starts_with("--")) arg.remove_prefix(1);
        if (arg.starts_with('-') && arg.substr(1) == name) value = *++a;
    }
    return value;
}

const char *chosenPlatform() {
    const char *platform = programOption("platform");
    return platform != nullptr ? platform : envValue("QT_QPA_PLATFORM");
}

const char *chosenDisplay() {
    const char *display = programOption("display");
    return display != nullptr ? display : envValue("DISPLAY");
}

bool displayRequested() {
    return chosenPlatform() != nullptr || chosenDisplay() != nullptr ||
           envValue("WAYLAND_DISPLAY") != nullptr;
}

// The X server is checked when the X11 platform is named, or is Qt's choice: no platform named
// and an X display given. Other platforms are the window-system layer's to check.
bool displayReachable() {
    const char *platform = chosenPlatform();
    const char *display = chosenDisplay();
    if (platform != nullptr ? !startsWithX11(platform) : display == nullptr) return true;
    return xServerReachable(programOption("display"));
}

}  // namespace rte
