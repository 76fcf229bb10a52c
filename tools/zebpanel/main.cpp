// SPDX-License-Identifier: MIT
// zebpanel - the panel-file tool of the run-time engine: checks panel files as LoadPanel does,
// shows a panel without a program, and makes the files a program's build needs from its panel
// files and texts (constants header, embedded files, exported callbacks, CP949 texts).
#include <iostream>
#include <span>
#include <string_view>

#include "Commands.h"
#include "Files.h"

namespace {

// Printed to standard output for help. Printed to standard error when no command is given.
constexpr std::string_view kUsage =
    "Usage: zebpanel COMMAND [OPTION...] FILE...\n"
    "\n"
    "Panel files:\n"
    "  check FILE...               report every fault LoadPanel would find (no display needed)\n"
    "  header [-o OUT] FILE...     the C header of the files' panel, control and menu constants,\n"
    "                              with the prototypes of the callbacks they name\n"
    "  preview FILE [PANEL]        show a panel (its constant or number; the first by default)\n"
    "                              with its menu bar, callbacks left out;\n"
    "                              --screenshot PNG saves it and ends\n"
    "Building a program:\n"
    "  embed [-o OUT] FILE...      a C source that carries the files inside the program\n"
    "  exports [-o OUT] FILE...    the linker's dynamic list of the callbacks the panel files\n"
    "                              name (-Wl,--dynamic-list=OUT)\n"
    "  texts [-o OUT] FILE         a C header of CP949 string macros from a UTF-8 texts file\n"
    "                              (lines NAME \"text\")\n"
    "\n"
    "  -o, --output OUT            write OUT (replaced whole, or left as it was) instead of\n"
    "                              standard output\n"
    "  -h, --help                  show this help and end\n"
    "      --version               show the version and end\n"
    "\n"
    "Exit status: 0 done, 1 the input has faults (each reported), 2 wrong use or a file that\n"
    "could not be read or written.\n"
    "See zebpanel(1); the panel-file format is zebpanel(5).\n";

}  // namespace

// The first argument picks the command, and the command receives only the arguments after it.
// preview also gets the full argc and argv, which its QApplication needs.
int main(int argc, char **argv) {
    using namespace zebpanel;
    const std::span<char *const> all(argv, static_cast<std::size_t>(argc));
    // Without a command there is nothing to run. This counts as wrong use.
    if (argc < 2) {
        std::cerr << kUsage;
        return kFailed;
    }
    const std::string_view command = all[1];
    // This is safe because argc is at least 2 here. With only a command given, the span is empty.
    const auto args = all.subspan(2);
    // Help is recognised only in the command position. "zebpanel header -h" reaches outputArgs and
    // is rejected there as an unknown option.
    if (command == "-h" || command == "--help" || command == "help") {
        std::cout << kUsage;
        return kDone;
    }
    if (command == "--version") {
        // ZEB_PROJECT_VERSION is joined to the literals around it at compile time, so it must
        // expand to a string literal.
        std::cout << "zebpanel " ZEB_PROJECT_VERSION "\n";
        return kDone;
    }
    if (command == "check") return check(args);
    if (command == "header") return header(args);
    if (command == "exports") return exports(args);
    if (command == "embed") return embed(args);
    if (command == "texts") return texts(args);
    if (command == "preview") return preview(args, argc, argv);
    // A name that matches none of the commands counts as wrong use, like a missing command.
    complain("unknown command " + std::string(command) + " (see zebpanel --help)");
    return kFailed;
}
