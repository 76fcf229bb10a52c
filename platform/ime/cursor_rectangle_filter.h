// SPDX-License-Identifier: MIT
// cursor_rectangle_filter.h - makes the desktop input method read a program-set composition
// point as the cursor rectangle of whichever control has the focus in that panel's window.
#ifndef RTE_IME_CURSOR_RECTANGLE_FILTER_H
#define RTE_IME_CURSOR_RECTANGLE_FILTER_H

namespace rte::ime {

// Installs the application-wide filter once per toolkit instance. Without a display it does
// nothing.
void ensureCursorRectangleFilter();

}  // namespace rte::ime

#endif
