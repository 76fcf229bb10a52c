// SPDX-License-Identifier: MIT
// reachable.cpp - whether a window's title bar can be reached (see window_frame.h): a window
// whose saved place was on a monitor that has since gone must not open out of every reach.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "screen/window_frame.h"

namespace rte::screen {

bool titleBarReachable(const QRect &client) {
    const WindowFrame frame = windowFrame();
    const QRect titleBar(client.left() - frame.border, client.top() - frame.caption,
                         client.width() + 2 * frame.border, std::max(frame.caption, 1));
    const int width = std::min(40, titleBar.width());
    const int height = std::max(1, titleBar.height() / 2);
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect onScreen = titleBar.intersected(screen->availableGeometry());
        if (onScreen.width() >= width && onScreen.height() >= height) return true;
    }
    return false;
}

}  // namespace rte::screen
