// SPDX-License-Identifier: MIT
// registry.h - what the engine's parts know of each other's panels and controls. The panel and
// control model (ui/) owns every widget; text measurement, text-box and table queries, monitors
// and the input method look widgets up here and never keep them.
#ifndef RTE_UI_REGISTRY_H
#define RTE_UI_REGISTRY_H

class QWidget;

namespace rte::ui {

// The panel's top-level window, or null for an unknown panel or without a display.
QWidget *panelWindow(int panel);

// The widget whose coordinates are the panel's coordinates: controls are its children, placed
// at their ATTR_LEFT / ATTR_TOP. Its (0, 0) is the top-left of the panel's client area.
QWidget *panelSurface(int panel);

// The widget that is the control's body (labels excluded): a QLineEdit for string controls, a
// QPlainTextEdit (no wrapping) for text boxes, a QTableWidget for tables. Its geometry in
// panelSurface() is the control's left, top, width and height. Null when unknown.
QWidget *controlWidget(int panel, int control);

// The control's CTRL_ style, or a negative RTE_ERR_ code.
int controlStyle(int panel, int control);

// The panel whose ATTR_SYSTEM_WINDOW_HANDLE is `hwnd`, or 0.
int panelFromWindowHandle(int hwnd);

}  // namespace rte::ui

#endif
