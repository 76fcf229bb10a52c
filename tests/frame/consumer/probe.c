/* A C program built against an installed ZebLib: starts the engine and calls the library. */
#include <stdio.h>

#include <ZebLib.h>
#include <rte.h>

int main(int argc, char *argv[]) {
    (void)argc;
    if (InitRTE(0, argv, 0) == 0) return 3;
    printf("weekday=%d\n", ZEB_GetWeekday(2008, 11, 26));
    return 0;
}
