// SPDX-License-Identifier: MIT
// main.cpp - the process entry: everything else lives in the program's modules, which the
// in-process tests link as well.
#include "ZEBVORNIX.h"

int main(int argc, char *argv[]) {
    return ZEBVORNIX_main(argc, argv);
}
