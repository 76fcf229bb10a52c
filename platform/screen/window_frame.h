// SPDX-License-Identifier: MIT
// window_frame.h - the window manager's frame around top-level windows, and whether a window's
// title bar can be reached on some monitor.
#ifndef RTE_SCREEN_WINDOW_FRAME_H
#define RTE_SCREEN_WINDOW_FRAME_H

#include <QRect>

namespace rte::screen {

struct WindowFrame {
    int border;   // left edge, used for every side as callers expect
    int caption;  // top edge above the border: the title bar
};

// Read from a shown top-level window and remembered; before any window was shown, a common
// frame (4-pixel border, 20-pixel caption). Without a window manager it is 0 once a window has
// been shown.
WindowFrame windowFrame();

// True when the title bar above a top-level window's client area (screen pixels) lies on a
// monitor far enough to be grabbed with the mouse: at least 40 pixels of its width (all of it
// when narrower) and half its height. Without a frame, the client area's top row stands for it.
bool titleBarReachable(const QRect &client);

}  // namespace rte::screen

#endif
