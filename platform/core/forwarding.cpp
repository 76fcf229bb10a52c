// SPDX-License-Identifier: MIT
// forwarding.cpp - the engine's calls that need windows, as the core offers them: each loads the
// window-system layer on first use and hands the call over. The pop-ups and Delay answer
// without the layer when there is nothing to show.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "core/cp949_utf8.h"
#include "core/program.h"
#include "core/window_layer.h"
#include "rte.h"

extern "C" {

#define RTE_FORWARD(result, name, params, args, unavailable) \
    RTE_API result name params {                             \
        const rte::WindowCalls *layer = rte::windowLayer();  \
        return layer ? layer->name args : (unavailable);     \
    }
RTE_WINDOW_CALLS(RTE_FORWARD)
#undef RTE_FORWARD

#define RTE_FORWARD_VARIADIC(name, params, args, last)             \
    RTE_API int name(RTE_UNPARENTHESIZE params, ...) {             \
        const rte::WindowCalls *layer = rte::windowLayer();        \
        if (!layer) return RTE_ERR_NO_WINDOW_SYSTEM;               \
        va_list list;                                              \
        va_start(list, last);                                      \
        const int rc = layer->name(RTE_UNPARENTHESIZE args, list); \
        va_end(list);                                              \
        return rc;                                                 \
    }
#define RTE_UNPARENTHESIZE(...) __VA_ARGS__
RTE_WINDOW_VARIADIC_CALLS(RTE_FORWARD_VARIADIC)
#undef RTE_FORWARD_VARIADIC

}  // extern "C"

namespace {

// The layer when a box can be shown now and answered. Without a display asked for, the layer is
// not even loaded: a program that only reports on standard error never maps the toolkit. Once
// the session ends, no one is there to answer: the box's text goes to standard error.
const rte::WindowCalls *layerForBoxes() {
    const rte::WindowCalls *layer = rte::loadedWindowLayer();
    if (!layer && rte::displayRequested()) layer = rte::windowLayer();
    return layer && layer->hasDisplay() && layer->showsBoxes() ? layer : nullptr;
}

void printHeadless(const char *kind, const char *title, const char *message) {
    const std::string t = rte::cp949ToUtf8(title ? title : "");
    const std::string m = rte::cp949ToUtf8(message ? message : "");
    std::fprintf(stderr, "[%s] %s: %s\n", kind, t.c_str(), m.c_str());
    std::fflush(stderr);
}

}  // namespace

extern "C" {

RTE_API int MessagePopup(const char *title, const char *message) {
    if (const rte::WindowCalls *layer = layerForBoxes()) return layer->messageBox(title, message);
    printHeadless("message", title, message);
    return 0;
}

RTE_API int ConfirmPopup(const char *title, const char *message) {
    if (const rte::WindowCalls *layer = layerForBoxes()) return layer->confirmBox(title, message);
    printHeadless("question, answered no", title, message);
    return 0;
}

RTE_API int Delay(double seconds) {
    if (!(seconds > 0.0)) return RTE_SUCCESS;  // zero, negative and NaN: no wait
    // Beyond a day is surely a mistake; it still waits, but a bounded time.
    const auto wait = std::chrono::milliseconds(
        static_cast<long long>(std::llround(std::min(seconds, 86400.0) * 1000.0)));
    // Windows exist only once the layer is loaded; until then there is nothing to keep drawn.
    const rte::WindowCalls *layer = rte::loadedWindowLayer();
    if (layer && layer->hasDisplay()) {
        layer->waitDrawn(wait.count());
    } else {
        std::this_thread::sleep_for(wait);
    }
    return RTE_SUCCESS;
}

RTE_API Rect MakeRect(int top, int left, int height, int width) {
    return Rect{top, left, height, width};
}

}  // extern "C"
