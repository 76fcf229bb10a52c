// SPDX-License-Identifier: MIT
// layer_entry.cpp - the window-system layer's one exported symbol: the table of its calls, given
// to the engine's core when the core loads this module.
#include <chrono>
#include <cstring>

#include "core/window_calls.h"
#include "toolkit/application.h"
#include "toolkit/popups.h"
#include "toolkit/variadic_calls.h"
#include "ui/dispatch.h"

namespace rte {

void attachCore(const CoreServices *services);

namespace {

void waitDrawn(long long milliseconds) {
    ui::waitWithoutCallbacks(std::chrono::milliseconds(milliseconds), {});
}

bool displayAvailable() {
    return hasDisplay();
}

// The initialiser is generated from the list of calls; clang-format cannot lay it out.
// clang-format off
const WindowCalls kCalls{
#define RTE_WINDOW_CALL_ENTRY(result, name, params, args, unavailable) &::name,
    RTE_WINDOW_CALLS(RTE_WINDOW_CALL_ENTRY)
#undef RTE_WINDOW_CALL_ENTRY
#define RTE_WINDOW_VARIADIC_ENTRY(name, params, args, last) &::v##name,
    RTE_WINDOW_VARIADIC_CALLS(RTE_WINDOW_VARIADIC_ENTRY)
#undef RTE_WINDOW_VARIADIC_ENTRY
    displayAvailable,
    showsBoxes,
    messageBox,
    confirmBox,
    waitDrawn,
    endToolkit,
};
// clang-format on

}  // namespace
}  // namespace rte

extern "C" __attribute__((visibility("default"))) const rte::WindowCalls *rte_window_layer(
    const rte::CoreServices *core) {
    if (core == nullptr || std::strcmp(core->engineVersion, RTE_ENGINE_VERSION) != 0)
        return nullptr;
    rte::attachCore(core);
    return &rte::kCalls;
}
