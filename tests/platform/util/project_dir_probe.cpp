// SPDX-License-Identifier: MIT
// Prints GetProjectDir's result code and directory, one per line.
#include <cstdio>

#include "rte.h"

int main() {
    char dir[RTE_MAX_PATHNAME_LEN] = "unchanged";
    const int result = GetProjectDir(dir);
    std::printf("%d\n%s\n", result, dir);
    return 0;
}
