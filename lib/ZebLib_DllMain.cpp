// SPDX-License-Identifier: MIT
// ZebLib_DllMain.cpp - the library's load and unload entry.
//
// The library keeps no state of its own here: at load it initialises the run-time engine for
// this module, at unload it closes it. On this platform the loader's hooks are an ELF
// constructor and destructor, which run the same entry routine with the process attach and
// detach reasons. If the engine refuses the module the program must not start: the constructor
// says so on standard error and ends the process before main.
#include <cstdio>
#include <cstdlib>

#include <rte.h>

namespace {
constexpr unsigned long DLL_PROCESS_DETACH = 0;
constexpr unsigned long DLL_PROCESS_ATTACH = 1;
constexpr unsigned long DLL_THREAD_ATTACH = 2;
constexpr unsigned long DLL_THREAD_DETACH = 3;
}  // namespace

// The handle that identifies this shared object to the engine.
extern "C" void *__dso_handle;

extern "C" int DllMain(void *hinstDLL, unsigned long fdwReason, void *lpvReserved) {
    (void)lpvReserved;
    switch (fdwReason) {
        case DLL_PROCESS_ATTACH:
            return InitRTE(hinstDLL, nullptr, 0) == 0 ? 0 : 1;
        case DLL_PROCESS_DETACH:
            CloseRTE();
            return 1;
        case DLL_THREAD_ATTACH:
        case DLL_THREAD_DETACH:
        default:
            return 1;
    }
}

extern "C" int DllEntryPoint(void *hinstDLL, unsigned long fdwReason, void *lpvReserved) {
    return DllMain(hinstDLL, fdwReason, lpvReserved);
}

namespace {

__attribute__((constructor)) void zeblibLoad() {
    if (DllEntryPoint(&__dso_handle, DLL_PROCESS_ATTACH, nullptr) == 0) {
        std::fputs(
            "ZebLib: the run-time engine could not be initialised for this library; "
            "the program cannot start.\n",
            stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

__attribute__((destructor)) void zeblibUnload() {
    DllEntryPoint(&__dso_handle, DLL_PROCESS_DETACH, nullptr);
}

}  // namespace
