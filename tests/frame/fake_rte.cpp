// SPDX-License-Identifier: MIT
// A stand-in for the engine's start and close: logs each call on standard output and refuses
// to initialise when FAKE_RTE_INIT is "0".
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <rte.h>

extern "C" {

RTE_API int InitRTE(void *hInstance, char *argv[], int) {
    std::printf("rte: init %s argv=%s\n", hInstance ? "module" : "program", argv ? "set" : "null");
    std::fflush(stdout);
    const char *answer = std::getenv("FAKE_RTE_INIT");
    return answer && std::strcmp(answer, "0") == 0 ? 0 : 1;
}

RTE_API void CloseRTE(void) {
    std::printf("rte: close\n");
    std::fflush(stdout);
}

}  // extern "C"
