// SPDX-License-Identifier: MIT
// ZEB_Monitor.cpp - the monitor list: a caller-owned record that enumerates the desktop's monitors
// with their rectangles (virtual-screen pixels) and the rectangle that bounds them all.
//
// The array holds one entry more than the capacity: the entry after the last stored monitor
// receives the identifier of the monitor that would have come next in the engine's chain, so a
// caller can tell that the list was cut short. The bounds start at 0 on every side, so they always
// contain the point (0, 0).
#include <ZebLib.h>

#include <algorithm>
#include <cstdlib>

#include <rte.h>

namespace {

// Fills entry `e` from the engine's attributes of monitor e.id, in the order they are stored.
void readMonitor(ZEB_MonitorInfo_s &e) {
    GetMonitorAttribute(e.id, ATTR_MONITOR_SYSTEM_HANDLE, &e.sysHandle);
    GetMonitorAttribute(e.id, ATTR_HEIGHT, &e.height);
    GetMonitorAttribute(e.id, ATTR_WIDTH, &e.width);
    GetMonitorAttribute(e.id, ATTR_LEFT, &e.left);
    GetMonitorAttribute(e.id, ATTR_TOP, &e.top);
}

// The list cannot work without its array; like every fatal condition of the library this is
// said in a message box and the program ends (with status 0, as callers expect).
[[noreturn]] void exitMemoryNotAllocated() {
    MessagePopup("Eorror", "Memory not allocated!\nProgram will exit");
    std::exit(0);
}

}  // namespace

extern "C" {

void ZEB_Monitor_Initialize(ZEB_MonitorList_s *p_list, int numTotalData) {
    if (p_list == nullptr) return;
    const int capacity = std::max(numTotalData, 0);  // a negative capacity holds no monitor
    p_list->numTotalData = 0;
    p_list->numMonitor = 0;
    p_list->index = 0;
    p_list->p_info = static_cast<ZEB_MonitorInfo_s *>(
        std::calloc(static_cast<std::size_t>(capacity) + 1, sizeof(ZEB_MonitorInfo_s)));
    if (p_list->p_info == nullptr) exitMemoryNotAllocated();
    p_list->numTotalData = capacity;
}

void ZEB_Monitor_Finish(ZEB_MonitorList_s *p_list) {
    if (p_list == nullptr || p_list->p_info == nullptr) return;
    std::free(p_list->p_info);
    p_list->p_info = nullptr;
    p_list->numTotalData = 0;
    p_list->numMonitor = 0;
}

void ZEB_Monitor_GetAllMonitorInfo(ZEB_MonitorList_s *p_list) {
    // A list that was never initialised, or was finished, has no array to write through.
    if (p_list == nullptr || p_list->p_info == nullptr) return;
    ZEB_MonitorInfo_s *info = p_list->p_info;

    p_list->numMonitor = 0;
    GetSystemAttribute(ATTR_NUM_MONITORS, &p_list->numMonitor);
    p_list->index = 0;
    GetSystemAttribute(ATTR_FIRST_MONITOR, &info[0].id);
    p_list->numMonitor = std::clamp(p_list->numMonitor, 0, p_list->numTotalData);

    p_list->top = p_list->left = p_list->bottom = p_list->right = 0;
    for (p_list->index = 0; p_list->index < p_list->numMonitor; ++p_list->index) {
        ZEB_MonitorInfo_s &e = info[p_list->index];
        GetMonitorAttribute(e.id, ATTR_NEXT_MONITOR, &info[p_list->index + 1].id);
        readMonitor(e);
        p_list->top = std::min(p_list->top, e.top);
        p_list->left = std::min(p_list->left, e.left);
        p_list->bottom = std::max(p_list->bottom, e.top + e.height);
        p_list->right = std::max(p_list->right, e.left + e.width);
    }
}

}  // extern "C"
