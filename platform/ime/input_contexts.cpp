// SPDX-License-Identifier: MIT
// input_contexts.cpp - the input contexts handed out as HIMC values. They live for the whole
// process, so a handle a program keeps never dangles; a handle is only ever dereferenced after
// it is found among them.
#include "ime/input_contexts.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/registry.h"

namespace rte::ime {
namespace {

std::vector<std::unique_ptr<InputContext>> &contexts() {
    static std::vector<std::unique_ptr<InputContext>> all;
    return all;
}

}  // namespace

std::optional<QPoint> InputContext::compositionPoint() const {
    // A rectangle form also starts the composition at its current position.
    if (form.dwStyle != CFS_POINT && form.dwStyle != CFS_RECT) return std::nullopt;
    return QPoint(static_cast<int>(form.ptCurrentPos.x), static_cast<int>(form.ptCurrentPos.y));
}

InputContext *contextForPanel(int panel) {
    QWidget *window = rte::ui::panelWindow(panel);
    if (window == nullptr) return nullptr;
    auto &all = contexts();
    auto it =
        std::find_if(all.begin(), all.end(), [panel](const auto &c) { return c->panel == panel; });
    if (it == all.end()) {
        all.push_back(std::make_unique<InputContext>());
        it = std::prev(all.end());
        (*it)->panel = panel;
    }
    InputContext &context = **it;
    if (context.window != window) {  // new, or the handle was reused for another panel
        context.window = window;
        context.form = COMPOSITIONFORM{};
    }
    return &context;
}

InputContext *findContext(const void *handle) {
    for (const auto &c : contexts())
        if (c.get() == handle) return c.get();
    return nullptr;
}

const InputContext *placedContextFor(const QWidget *widget) {
    for (const QWidget *w = widget; w != nullptr; w = w->parentWidget())
        for (const auto &c : contexts())
            if (c->window == w && c->compositionPoint()) return c.get();
    return nullptr;
}

}  // namespace rte::ime
