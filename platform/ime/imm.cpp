// SPDX-License-Identifier: MIT
// imm.cpp - ImmGetContext, ImmGetCompositionWindow and ImmSetCompositionWindow: where the
// desktop input method opens its composition window for a panel's window.
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

#include "ime/cursor_rectangle_filter.h"
#include "ime/input_contexts.h"
#include "rte.h"
#include "toolkit/application.h"
#include "ui/registry.h"

namespace {

// The input method reads the cursor rectangle of the focused widget only when told that it
// changed; it is told only when the changed point concerns the window that has the focus.
void announceIfFocused(const rte::ime::InputContext &context) {
    const QWidget *focus = QApplication::focusWidget();
    const QWidget *window = context.window;
    if (focus != nullptr && window != nullptr && (focus == window || window->isAncestorOf(focus)))
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

}  // namespace

extern "C" {

RTE_API HIMC ImmGetContext(int hwnd) {
    if (!rte::hasDisplay()) return nullptr;
    const int panel = rte::ui::panelFromWindowHandle(hwnd);
    if (panel <= 0) return nullptr;
    rte::ime::ensureCursorRectangleFilter();
    return rte::ime::contextForPanel(panel);
}

RTE_API int ImmGetCompositionWindow(HIMC himc, COMPOSITIONFORM *form) {
    const rte::ime::InputContext *context = rte::ime::findContext(himc);
    if (context == nullptr || form == nullptr) return 0;
    *form = context->form;
    return 1;
}

RTE_API int ImmSetCompositionWindow(HIMC himc, const COMPOSITIONFORM *form) {
    rte::ime::InputContext *context = rte::ime::findContext(himc);
    if (context == nullptr || form == nullptr || context->window == nullptr) return 0;
    const auto before = context->compositionPoint();
    context->form = *form;
    if (context->compositionPoint() != before) announceIfFocused(*context);
    return 1;
}

}  // extern "C"
