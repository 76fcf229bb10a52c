// SPDX-License-Identifier: MIT
// The program's dynamic symbol table: the engine binds the callbacks its panel files name by
// looking them up there, so those must be in it, and nothing else of the program should be
// (its own functions and the copies of library code it was compiled with stay its own).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "process.h"

namespace {

// The names of the linker's dynamic list the build made from the panel files.
std::set<std::string> listedCallbacks() {
    std::ifstream in(ZEBVORNIX_CALLBACK_LIST);
    std::set<std::string> names;
    // One "  name;" a line, between the braces and after the note that names the sources.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("  ") && line.ends_with(';'))
            names.insert(line.substr(2, line.size() - 3));
    return names;
}

// What the C run-time and the linker put in every program's table, and what the sanitizers'
// run-time looks up in a program built with them.
bool isRuntimeSymbol(const std::string &name) {
    static const std::set<std::string> kFixed = {"_IO_stdin_used", "__bss_start", "_edata",
                                                 "_end",           "_init",       "_fini",
                                                 "__data_start",   "data_start",  "__dso_handle"};
    for (const char *prefix : {"__asan", "__ubsan", "__lsan", "__sanitizer"})
        if (name.rfind(prefix, 0) == 0) return true;
    return kFixed.count(name) > 0;
}

TEST(ProgramExports, OnlyTheCallbacksItsPanelFilesName) {
    const std::set<std::string> callbacks = listedCallbacks();
    ASSERT_GE(callbacks.size(), 14u) << ZEBVORNIX_CALLBACK_LIST;

    const auto nm = zeb_test::runProcess({"nm", "-D", "--defined-only", ZEBVORNIX_BINARY});
    ASSERT_EQ(nm.exitStatus, 0) << nm.err;
    std::set<std::string> exported;
    std::istringstream lines(nm.out);
    for (std::string line; std::getline(lines, line);) {
        const std::string name = line.substr(line.rfind(' ') + 1);
        // A versioned name is a library's object the program holds a copy of (stdout and the
        // like, by copy relocation): the library's, not the program's.
        if (name.find('@') != std::string::npos || isRuntimeSymbol(name)) continue;
        exported.insert(name);
    }
    EXPECT_EQ(exported, callbacks);
}

}  // namespace
