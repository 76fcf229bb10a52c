// SPDX-License-Identifier: MIT
// popup_stack.h - panels installed as modal pop-ups, topmost last, and the panel each pop-up and
// message box belongs to.
#ifndef RTE_UI_POPUP_STACK_H
#define RTE_UI_POPUP_STACK_H

class QWidget;

namespace rte::ui {

// Takes the panel off the pop-up stack (it is being hidden or discarded); no-op when absent.
void forgetPopup(int panel);

// True while the panel is installed as a pop-up.
bool isPopup(int panel);

// The window of the panel the user works in, which a new pop-up or message box belongs to:
// the active panel window, else the topmost pop-up, else the panel whose callback is running,
// else none (null). `except` is never the answer (the pop-up being installed).
QWidget *activePanelWindow(int except = 0);

// The pop-ups that belong to `window` become top-level windows of their own again (the window
// is going; they must not go with it).
void releaseDialogsOf(QWidget *window);

}  // namespace rte::ui

#endif
