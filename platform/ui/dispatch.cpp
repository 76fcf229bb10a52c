// SPDX-License-Identifier: MIT
// dispatch.cpp - the single road from toolkit events to the program's callbacks.
#include "ui/dispatch.h"

#include <QEventLoop>
#include <QTimer>
#include <deque>
#include <vector>

#include "rte.h"
#include "ui/model.h"

namespace rte::ui {
namespace {

int g_suspended = 0;                // nesting count of waits without callbacks
int g_callbackDepth = 0;            // nesting count of callbacks running
std::vector<int> g_callbackPanels;  // the panel of each running callback, innermost last

// Events that arrived during a wait without callbacks, delivered in order once it is over.
std::deque<std::function<void()>> g_deferred;

// Timer ticks are not deferred: a tick missed during a wait is simply not delivered, so a wait
// never ends in a burst of ticks. Everything else (close requests, focus changes) reaches the
// program after the wait, because the program's state depends on seeing it.
bool deferIfSuspended(int event, std::function<void()> deliver) {
    if (g_suspended == 0) return false;
    if (event != EVENT_TIMER_TICK) g_deferred.push_back(std::move(deliver));
    return true;
}

void flushDeferred() {
    while (g_suspended == 0 && !g_deferred.empty()) {
        auto next = std::move(g_deferred.front());
        g_deferred.pop_front();
        next();
    }
}

struct DepthGuard {
    explicit DepthGuard(int panel) {
        ++g_callbackDepth;
        g_callbackPanels.push_back(panel);
    }
    ~DepthGuard() {
        --g_callbackDepth;
        g_callbackPanels.pop_back();
    }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;
};

}  // namespace

bool callbacksSuspended() {
    return g_suspended > 0;
}

bool insideCallback() {
    return g_callbackDepth > 0;
}

int callbackPanel() {
    return g_callbackPanels.empty() ? 0 : g_callbackPanels.back();
}

int callPanel(const std::shared_ptr<Panel> &panel, int event, int eventData1, int eventData2) {
    if (!panel || !panel->callback) return 0;
    const int handle = panel->handle;
    if (deferIfSuspended(event, [handle, event, eventData1, eventData2] {
            callPanel(findPanel(handle), event, eventData1, eventData2);
        }))
        return 0;
    // The callback may discard the panel, and with it the record `panel` refers to: the copy
    // keeps the record alive until the callback has returned.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    std::shared_ptr<Panel> keep = panel;
    DepthGuard depth(handle);
    return keep->callback(keep->handle, event, keep->callbackData, eventData1, eventData2);
}

int callControl(const std::shared_ptr<Control> &control, int event, int eventData1,
                int eventData2) {
    if (!control || !control->callback) return 0;
    const int panel = control->panel;
    const int id = control->id;
    std::weak_ptr<Control> weak = control;
    if (deferIfSuspended(event, [weak, panel, id, event, eventData1, eventData2] {
            auto c = weak.lock();
            if (c && findControl(panel, id) == c) callControl(c, event, eventData1, eventData2);
        }))
        return 0;
    // A timer whose callback is still running (inside a pop-up it opened, say) does not tick
    // into itself again.
    if (event == EVENT_TIMER_TICK && control->callbackDepth > 0) return 0;
    // As for panels: the copy outlives a discard of the control by its own callback.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    std::shared_ptr<Control> keep = control;
    DepthGuard depth(panel);
    ++keep->callbackDepth;
    const int result =
        keep->callback(keep->panel, keep->id, event, keep->callbackData, eventData1, eventData2);
    --keep->callbackDepth;
    return result;
}

void callMenu(int menuBar, int item) {
    MenuBar *bar = findMenuBar(menuBar);
    if (!bar) return;
    auto it = bar->entries.find(item);
    if (it == bar->entries.end() || !it->second.callback) return;
    if (deferIfSuspended(EVENT_COMMIT, [menuBar, item] { callMenu(menuBar, item); })) return;
    const MenuCallbackPtr callback = it->second.callback;
    void *data = it->second.callbackData;
    const int panel = bar->panel;
    DepthGuard depth(panel);
    callback(menuBar, item, data, panel);
}

CallbacksHeld::CallbacksHeld() {
    ++g_suspended;
}

CallbacksHeld::~CallbacksHeld() {
    --g_suspended;
    if (g_suspended == 0 && !g_deferred.empty()) QTimer::singleShot(0, [] { flushDeferred(); });
}

void waitWithoutCallbacks(std::chrono::milliseconds timeout, const std::function<bool()> &done) {
    if (done && done()) return;
    const CallbacksHeld held;
    {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QTimer poll;
        if (done) {
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (done()) loop.quit();
            });
            poll.start(2);
        }
        deadline.start(timeout);
        // User input stays queued for after the wait; painting, timers and window-system
        // notifications go on.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace rte::ui
