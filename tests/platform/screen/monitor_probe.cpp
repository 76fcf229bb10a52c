// SPDX-License-Identifier: MIT
// Prints what the engine reports of the monitors, the virtual screen, text measurement and
// (with --frame, after showing a panel and waiting for the window manager's frame) the window
// frame, one fact a line, for tests that run it on a real X server or with no display at all.
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "rte.h"

namespace {

void printMonitors() {
    int count = 0, first = 0;
    const int rcCount = GetSystemAttribute(ATTR_NUM_MONITORS, &count);
    const int rcFirst = GetSystemAttribute(ATTR_FIRST_MONITOR, &first);
    std::printf("monitors rc=%d,%d count=%d first=%d\n", rcCount, rcFirst, count, first);
    for (int id = first, n = 0; id > 0 && n < 16; ++n) {
        int next = 0, handle = 0, left = 0, top = 0, width = 0, height = 0;
        GetMonitorAttribute(id, ATTR_MONITOR_SYSTEM_HANDLE, &handle);
        GetMonitorAttribute(id, ATTR_LEFT, &left);
        GetMonitorAttribute(id, ATTR_TOP, &top);
        GetMonitorAttribute(id, ATTR_WIDTH, &width);
        GetMonitorAttribute(id, ATTR_HEIGHT, &height);
        GetMonitorAttribute(id, ATTR_NEXT_MONITOR, &next);
        std::printf("monitor id=%d handle=%d left=%d top=%d width=%d height=%d next=%d\n", id,
                    handle, left, top, width, height, next);
        id = next;
    }
    std::printf("virtual width=%d height=%d\n", GetSystemMetrics(SM_CXVIRTUALSCREEN),
                GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

void printMeasurement() {
    const int rcFont = CreateMetaFont("probe", "NanumGothic", 10, 0, 0, 0, 0);
    int height = 0, width = 0;
    const int rcSize = GetTextDisplaySize("text", "probe", &height, &width);
    std::printf("measure rc=%d,%d height=%d width=%d\n", rcFont, rcSize, height, width);
}

// The window manager frames a window some time after it is shown; Qt learns the frame then.
void printFrame() {
    const int panel = NewPanel(0, "probe frame", 300, 300, 100, 200);
    DisplayPanel(panel);
    QWindow *window = nullptr;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->title() == QLatin1String("probe frame")) window = w;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (window && window->frameMargins().isNull() &&
           std::chrono::steady_clock::now() < deadline) {
        ProcessSystemEvents();
        QThread::msleep(20);
    }
    const QMargins m = window ? window->frameMargins() : QMargins();
    std::printf("frame border=%d caption=%d margins=%d,%d,%d,%d\n", GetSystemMetrics(SM_CXFRAME),
                GetSystemMetrics(SM_CYCAPTION), m.left(), m.top(), m.right(), m.bottom());
    DiscardPanel(panel);
}

}  // namespace

int main(int argc, char **argv) {
    if (InitRTE(nullptr, argv, 0) == 0) return 3;
    printMonitors();
    printMeasurement();
    if (argc > 1 && std::strcmp(argv[1], "--frame") == 0) printFrame();
    std::fflush(stdout);
    CloseRTE();
    return 0;
}
