// SPDX-License-Identifier: MIT
// monitor_probe - a small program that runs one monitor or logo function of the library on the
// display it is given and prints what it saw, for tests that need a whole process:
//   monitor_probe list <capacity>   the monitor list, one line per field
//   monitor_probe logo <seconds>    a titled panel shown through ZEB_ViewLogo_delay
//   monitor_probe alloc-fail        a list too large to allocate (the fatal message box)
#include <sys/resource.h>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <ZebLib.h>
#include <rte.h>

namespace {

int printList(int capacity) {
    ZEB_MonitorList_s list{};
    ZEB_Monitor_Initialize(&list, capacity);
    ZEB_Monitor_GetAllMonitorInfo(&list);
    std::printf("numTotalData %d\nnumMonitor %d\nindex %d\n", list.numTotalData, list.numMonitor,
                list.index);
    std::printf("bounds %d %d %d %d\n", list.top, list.left, list.bottom, list.right);
    for (int i = 0; i <= list.numTotalData; ++i) {
        const ZEB_MonitorInfo_s &e = list.p_info[i];
        std::printf("entry %d %d %d %d %d %d %d\n", i, e.id, e.sysHandle, e.height, e.width, e.top,
                    e.left);
    }
    ZEB_Monitor_Finish(&list);
    ZEB_Monitor_Finish(&list);  // a second finish does nothing
    std::printf("finished %d %d %s\n", list.numTotalData, list.numMonitor,
                list.p_info == nullptr ? "null" : "kept");
    return 0;
}

int showLogo(double seconds) {
    const int panel = NewPanel(0, "ZebLogoProbe", 200, 300, 150, 250);
    // The wall-clock start lets a watcher tell which of its samples fell inside the wait.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    std::printf("panel %d\nstart %lld\n", panel,
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count()));
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    ZEB_ViewLogo_delay(panel, seconds);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    int visible = -1;
    GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
    std::printf("waited %.3f\nvisible %d\n", waited.count(), visible);
    return 0;
}

int allocateTooMuch() {
#if !defined(__SANITIZE_ADDRESS__)
    // Without the sanitizer's own size limit, an address-space limit makes the allocation fail
    // here whatever the machine's overcommit policy.
    const rlimit limit{4UL << 30, 4UL << 30};
    setrlimit(RLIMIT_AS, &limit);
#endif
    ZEB_MonitorList_s list{};
    ZEB_Monitor_Initialize(&list, INT_MAX);
    std::printf("returned\n");  // never reached: the library ends the program
    return 3;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2 || InitRTE(nullptr, argv, 0) == 0) return 2;
    const char *mode = argv[1];
    if (std::strcmp(mode, "list") == 0 && argc == 3) return printList(std::atoi(argv[2]));
    if (std::strcmp(mode, "logo") == 0 && argc == 3) return showLogo(std::atof(argv[2]));
    if (std::strcmp(mode, "alloc-fail") == 0) return allocateTooMuch();
    return 2;
}
