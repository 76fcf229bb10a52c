// SPDX-License-Identifier: MIT
// Exports.cpp - zebpanel exports: the linker's dynamic list of the callbacks the panel files
// name. Linked with -Wl,--dynamic-list=<file>, a program makes exactly these of its functions
// visible to the engine, which binds them by name, and keeps everything else its own.
#include <set>

#include "Commands.h"
#include "Files.h"
#include "Generated.h"
#include "PanelFiles.h"

namespace zebpanel {

int exports(std::span<char *const> args) {
    const auto parsed = outputArgs("exports", args);
    if (!parsed) return kFailed;
    std::set<std::string> names;
    for (const std::string &path : parsed->inputs) {
        bool unreadable = false;
        const auto file = readPanelFileAt(path, &unreadable);
        if (!file) return unreadable ? kFailed : kFaults;
        for (const Callback &c : callbacksOf(*file)) names.insert(c.name);
    }
    std::string text = generatedNote(parsed->inputs) + "{\n";
    for (const std::string &name : names) text += "  " + name + ";\n";
    text += "};\n";
    return writeWhole(parsed->output, text) ? kDone : kFailed;
}

}  // namespace zebpanel
