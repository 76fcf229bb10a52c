// SPDX-License-Identifier: MIT
// event_loop.cpp - RunUserInterface, QuitUserInterface and ProcessSystemEvents.
//
// RunUserInterface runs an event loop of its own, and QuitUserInterface ends that loop directly:
// no window is asked whether it agrees (Qt's quit() would send close events first, and a panel
// that ignores them would cancel it). A quit requested while no RunUserInterface runs is kept,
// and the next RunUserInterface returns at once with its code, so a callback that ran from
// ProcessSystemEvents or a pop-up loop can still end the program.
#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <optional>
#include <vector>

#include "rte.h"
#include "toolkit/application.h"
#include "ui/dispatch.h"

namespace {

std::vector<QEventLoop *> g_runLoops;  // innermost last
std::optional<int> g_pendingQuit;

}  // namespace

extern "C" {

RTE_API int RunUserInterface(void) {
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    if (g_pendingQuit) {
        const int code = *g_pendingQuit;
        g_pendingQuit.reset();
        return code;
    }
    QEventLoop loop;
    g_runLoops.push_back(&loop);
    const int code = loop.exec();
    g_runLoops.pop_back();
    return code;
}

RTE_API int QuitUserInterface(int returnCode) {
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    if (g_runLoops.empty())
        g_pendingQuit = returnCode;
    else
        g_runLoops.back()->exit(returnCode);
    return RTE_SUCCESS;
}

RTE_API int ProcessSystemEvents(void) {
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return RTE_SUCCESS;
}

}  // extern "C"
