// SPDX-License-Identifier: MIT
// system_metrics.cpp - GetSystemMetrics: the virtual screen's size and the window manager's
// frame, for callers that keep a window (frame included) on the screen.
//
// Qt knows a frame only once the window manager has framed a window, so the frame is read from
// a shown top-level window and remembered; before any window was shown the engine answers with
// a common frame (4-pixel border, 20-pixel caption). Without a window manager frames are 0, and
// so are the answers once a window has been shown.
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "rte.h"
#include "screen/window_frame.h"
#include "toolkit/application.h"

namespace rte::screen {
namespace {

constexpr WindowFrame kFrameBeforeAnyWindow{4, 20};

bool isFramedWindow(const QWindow *window) {
    const Qt::WindowType type = window->type();
    return window->isVisible() && !(window->flags() & Qt::FramelessWindowHint) &&
           (type == Qt::Window || type == Qt::Dialog);
}

}  // namespace

WindowFrame windowFrame() {
    static std::optional<WindowFrame> seen;
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        if (!isFramedWindow(window)) continue;
        const QMargins m = window->frameMargins();
        seen = WindowFrame{m.left(), std::max(0, m.top() - m.left())};
        break;
    }
    return seen.value_or(kFrameBeforeAnyWindow);
}

}  // namespace rte::screen

extern "C" {

// Unknown indices and a missing display give 0, as callers of such metrics expect.
RTE_API int GetSystemMetrics(int index) {
    if (!rte::hasDisplay()) return 0;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return 0;
    switch (index) {
        // The bounding box of all monitors, as the monitor attributes report them.
        case SM_CXVIRTUALSCREEN:
            return primary->virtualGeometry().width();
        case SM_CYVIRTUALSCREEN:
            return primary->virtualGeometry().height();
        case SM_CXFRAME:
            return rte::screen::windowFrame().border;
        case SM_CYCAPTION:
            return rte::screen::windowFrame().caption;
        default:
            return 0;
    }
}

}  // extern "C"
