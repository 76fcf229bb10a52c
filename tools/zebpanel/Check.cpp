// SPDX-License-Identifier: MIT
// Check.cpp - zebpanel check: every fault LoadPanel would find in each file, without a display.
#include <algorithm>

#include "Commands.h"
#include "Files.h"
#include "PanelFiles.h"

namespace zebpanel {

int check(std::span<char *const> args) {
    if (args.empty()) {
        complain("check: no panel file (see zebpanel --help)");
        return kFailed;
    }
    int status = kDone;
    for (const char *path : args) {
        bool unreadable = false;
        if (readPanelFileAt(path, &unreadable)) continue;
        status = unreadable ? kFailed : std::max(status, kFaults);
    }
    return status;
}

}  // namespace zebpanel
