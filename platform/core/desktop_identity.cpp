// SPDX-License-Identifier: MIT
// desktop_identity.cpp - RTE_SetDesktopIdentity: the names a program gives itself on the desktop.
//
// The toolkit would make the Wayland app id and X11's window class from the program's file name,
// which is neither the desktop entry's name nor stable: a program started through a link or a
// lower-case command would no longer match its entry. The names are kept with the program's
// arguments; the window-system layer hands them to the toolkit it starts.
#include <algorithm>
#include <string_view>

#include "core/program.h"
#include "core/window_layer.h"
#include "rte.h"

namespace {

// A desktop entry's name is a file name and a D-Bus-like identifier: ASCII letters, digits and
// the separators '.', '-' and '_'.
bool isEntryName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '-' || c == '_';
    });
}

}  // namespace

extern "C" RTE_API int RTE_SetDesktopIdentity(const char *desktopEntry, const char *windowClass) {
    if (desktopEntry == nullptr || windowClass == nullptr || *windowClass == '\0' ||
        !isEntryName(desktopEntry))
        return RTE_ERR_INVALID_ARGUMENT;
    // The toolkit reads the names once, when it starts with the layer.
    if (rte::loadedWindowLayer() != nullptr) return RTE_ERR_GENERAL;
    auto &program = rte::programArguments();
    program.desktopEntry = desktopEntry;
    program.windowClass = windowClass;
    return 0;
}
