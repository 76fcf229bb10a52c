// SPDX-License-Identifier: MIT
// monitors.cpp - GetMonitorAttribute, and the chain of monitor identifiers that the system
// attributes start it from.
//
// Qt lists its screens with the primary first; that order is the chain a caller walks from the
// first monitor (system attribute 1445) through "next" (1802) to 0. Identifiers are small
// integers handed out once per screen, so a screen keeps its identifier while others come and
// go, and an identifier is never reused for another screen.
#include "screen/monitors.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "rte.h"
#include "toolkit/application.h"

namespace rte::screen {
namespace {

struct Issued {
    QPointer<QScreen> screen;  // becomes null when Qt drops the screen
    int id;
};

int idFor(QScreen *screen) {
    static std::vector<Issued> issued;
    static int lastId = 0;
    std::erase_if(issued, [](const Issued &i) { return i.screen.isNull(); });
    auto known = std::find_if(issued.begin(), issued.end(),
                              [screen](const Issued &i) { return i.screen == screen; });
    if (known != issued.end()) return known->id;
    issued.push_back({screen, ++lastId});
    return lastId;
}

}  // namespace

std::vector<Monitor> monitorChain() {
    std::vector<Monitor> chain;
    if (!rte::hasDisplay()) return chain;
    for (QScreen *screen : QGuiApplication::screens()) chain.push_back({idFor(screen), screen});
    return chain;
}

}  // namespace rte::screen

extern "C" {

// Monitors have no handle of their own beside the engine's identifier, so attribute 1800 gives
// the identifier again: unique, non-zero and stable, which is all a caller may rely on.
RTE_API int GetMonitorAttribute(int monitorId, int attribute, void *value) {
    if (value == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    const auto chain = rte::screen::monitorChain();
    auto it = std::find_if(chain.begin(), chain.end(),
                           [monitorId](const auto &m) { return m.id == monitorId; });
    if (it == chain.end()) return RTE_ERR_INVALID_ARGUMENT;
    // Screen geometry is in the virtual desktop's coordinates, the same for all screens.
    const QRect g = it->screen->geometry();
    int result = 0;
    switch (attribute) {
        case ATTR_NEXT_MONITOR:
            result = (it + 1 == chain.end()) ? 0 : (it + 1)->id;
            break;
        case ATTR_MONITOR_SYSTEM_HANDLE:
            result = it->id;
            break;
        case ATTR_LEFT:
            result = g.left();
            break;
        case ATTR_TOP:
            result = g.top();
            break;
        case ATTR_WIDTH:
            result = g.width();
            break;
        case ATTR_HEIGHT:
            result = g.height();
            break;
        default:
            return RTE_ERR_INVALID_ATTRIBUTE;
    }
    *static_cast<int *>(value) = result;
    return RTE_SUCCESS;
}

}  // extern "C"
