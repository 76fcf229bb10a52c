// SPDX-License-Identifier: MIT
// control_events.h - turning what the user does to a control's widgets into the engine's
// events: commit, left click, key press, got focus, lost focus and timer ticks.
//
// Timing, as the program sees it:
//  - EVENT_COMMIT: Enter in a string control, or leaving a string control or text box after
//    changing it; a button clicked; a check box or binary switch toggled by the user; a numeric
//    control's value changed by its arrows or keys, or its typed text taken on Enter or on
//    leaving it. A value set by the program is never reported.
//  - EVENT_LEFT_CLICK: the left mouse button pressed on the control, before the widget reacts;
//    eventData1 = y, eventData2 = x in the panel's coordinates. A picture that has a callback is
//    also clicked without the mouse, at its centre: Return or Space while it has the focus, or
//    a screen reader's press (see presentation.h).
//  - EVENT_KEYPRESS: every key press (and every input-method composition step) in a control that
//    has the keyboard focus, delivered right after the widget has handled it, so the callback
//    sees the text and caret as they are after the key; eventData1 = the Qt key code (0 for an
//    input-method step).
//  - EVENT_GOT_FOCUS / EVENT_LOST_FOCUS: the keyboard focus entered or left the control (moving
//    inside it, e.g. into a table's cell editor, is neither). A pending commit comes before the
//    lost-focus event.
#ifndef RTE_UI_CONTROL_EVENTS_H
#define RTE_UI_CONTROL_EVENTS_H

#include <memory>

class QWidget;

namespace rte::ui {

struct Control;

// Marks `widget` as the body of the control and starts watching it and its children.
void watchControlWidget(const std::shared_ptr<Control> &control, QWidget *widget);

// Connects the kind's own signals (commit) and, for timers, the ticks.
void wireControlSignals(const std::shared_ptr<Control> &control);

// A click on the control `body` belongs to without the mouse: EVENT_LEFT_CLICK at its centre.
void clickAtCentre(QWidget *body);

}  // namespace rte::ui

#endif
