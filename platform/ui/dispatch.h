// SPDX-License-Identifier: MIT
// dispatch.h - delivering events to the program's callbacks, and the waits during which none
// may be delivered.
//
// Every callback of the engine goes through one of the call... functions below. They drop the
// event while a wait without callbacks is in progress (Delay, DisplayPanel waiting for its first
// paint): the program relies on a delay delivering no callback and no timer tick. User input is
// not lost meanwhile: those waits leave it queued until the wait is over.
#ifndef RTE_UI_DISPATCH_H
#define RTE_UI_DISPATCH_H

#include <chrono>
#include <functional>
#include <memory>

namespace rte::ui {

struct Control;
struct Panel;

// True while no callback may run.
bool callbacksSuspended();

// True while any callback of the engine runs (widgets are then deleted later, not at once).
bool insideCallback();

// The panel whose callback (panel, control or menu bar) runs innermost; 0 when none runs.
int callbackPanel();

// Panel callback with (panel, event, data, eventData1, eventData2). Returns what it returned, or
// 0 when there is none or it was not delivered.
int callPanel(const std::shared_ptr<Panel> &panel, int event, int eventData1 = 0,
              int eventData2 = 0);

// Control callback; the control record stays alive until the callback has returned.
int callControl(const std::shared_ptr<Control> &control, int event, int eventData1 = 0,
                int eventData2 = 0);

// Menu callback (menuBar, item, data, panel).
void callMenu(int menuBar, int item);

// While one lives, callbacks are held back as during a wait (below): for a toolkit call that runs
// the event loop by itself (Qt does, to draw a splash window before the loop runs), so that no
// callback runs inside the engine call that made it.
class CallbacksHeld {
public:
    CallbacksHeld();
    ~CallbacksHeld();
    CallbacksHeld(const CallbacksHeld &) = delete;
    CallbacksHeld &operator=(const CallbacksHeld &) = delete;
};

// Runs the toolkit's events until `done` returns true or `timeout` has passed, keeping windows
// drawn while delivering no callback and leaving user input queued. `done` may be empty.
void waitWithoutCallbacks(std::chrono::milliseconds timeout, const std::function<bool()> &done);

}  // namespace rte::ui

#endif
