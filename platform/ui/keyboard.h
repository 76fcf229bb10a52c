// SPDX-License-Identifier: MIT
// keyboard.h - working a panel from the keyboard as on any desktop: Tab follows the controls as
// they read on screen (Ctrl+Tab too, which also leaves a text box), Return presses the focused
// button, Escape is a pop-up's close box.
#ifndef RTE_UI_KEYBOARD_H
#define RTE_UI_KEYBOARD_H

class QKeyEvent;
class QWidget;

namespace rte::ui {

class PanelWindow;
struct Panel;

// A panel that has never had the keyboard focus opens with it on its first control in reading
// order (see reading_order.h).
void focusFirstControl(const Panel &panel);

// Tab (forward) and Shift+Tab visit the controls of a top-level panel in reading order,
// whatever order they were made in, skipping those that are dimmed, hidden or take no focus,
// and wrapping around. False when the window leaves the move to Qt (the focus is in a child
// panel, or the panel has no such control).
bool moveFocusInReadingOrder(PanelWindow &window, bool forward);

// Ctrl+Tab and Ctrl+Shift+Tab leave the control that has the focus, as Tab and Shift+Tab do:
// also a text box, where Tab inserts a tab. True when `event` was such a key (the move is then
// made as for Tab); `control` is the focused widget of a control.
bool leaveByCtrlTab(QWidget *control, const QKeyEvent &event);

// The keys a panel's window serves when the focused control leaves them (true when served):
//  - Return or Enter on a focused push button (command button, binary switch) presses it, as
//    Space does; elsewhere (a check box, a field that has taken its Return) it presses the
//    panel's default button, when it has one, as a desktop's dialogs do;
//  - Escape in a panel installed as a pop-up is its close box: the panel callback receives
//    EVENT_CLOSE (a pop-up without one, like a picture that only a click closes, stays);
//  - F10 opens the first menu of the window's menu bar, as on other desktops' programs.
bool servePanelKey(PanelWindow &window, QKeyEvent *event);

}  // namespace rte::ui

#endif
