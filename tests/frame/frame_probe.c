// SPDX-License-Identifier: MIT
/* Shows when main runs relative to the library's load and unload entry. */
#include <stdio.h>

#include <ZebLib.h>

int main(void) {
    printf("main: start\n");
    printf("main: end\n");
    fflush(stdout);
    return 0;
}
