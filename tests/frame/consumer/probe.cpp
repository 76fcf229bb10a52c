// SPDX-License-Identifier: MIT
/* A C++ program built against an installed ZebLib: starts the engine and calls the library. With
   the argument "window" it also makes a panel, which needs the engine's window-system layer. */
#include <cstdio>
#include <cstring>

#include <ZebLib.h>
#include <rte.h>

int main(int argc, char *argv[]) {
    if (InitRTE(nullptr, argv, 0) == 0) return 3;
    std::printf("weekday=%d\n", ZEB_GetWeekday(2008, 11, 26));
    if (argc > 1 && std::strcmp(argv[1], "window") == 0)
        std::printf("panel=%s\n", NewPanel(0, "probe", 10, 10, 50, 50) > 0 ? "made" : "refused");
    return 0;
}
