// SPDX-License-Identifier: MIT
// ini_process_plain_cxx.cpp - the second floor of the whole-process INI benchmark: a C++ program
// that starts and ends with the C++ run-time loaded, as every program using ZebLib has it
// (ZebLib and its engine are written in C++).
#include <string>

int main(int argc, char **argv) {
    // A use of the C++ library, so that the linker keeps it.
    const std::string name(argc > 0 ? argv[0] : "");
    return name.empty() ? 1 : 0;
}
