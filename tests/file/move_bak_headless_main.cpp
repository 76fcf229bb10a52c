// SPDX-License-Identifier: MIT
// file_move_bak_headless <path> <flag_overwrite>: starts the engine as a program does, moves the
// file aside with ZEB_File_MoveBak and prints its result.
#include <cstdio>
#include <cstdlib>

#include <ZebLib.h>
#include <rte.h>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fputs("usage: file_move_bak_headless <path> <flag_overwrite>\n", stderr);
        return 2;
    }
    if (InitRTE(nullptr, argv, 0) == 0) {
        std::fputs("the run-time engine could not start\n", stderr);
        return 1;
    }
    std::printf("%d\n", ZEB_File_MoveBak(argv[1], std::atoi(argv[2])));
    CloseRTE();
    return 0;
}
