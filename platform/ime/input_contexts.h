// SPDX-License-Identifier: MIT
// input_contexts.h - one input context per panel window: the composition form a program set for
// that window through ImmSetCompositionWindow.
#ifndef RTE_IME_INPUT_CONTEXTS_H
#define RTE_IME_INPUT_CONTEXTS_H

#include <QPointer>
#include <QWidget>
#include <optional>

#include "rte.h"

namespace rte::ime {

struct InputContext {
    int panel = 0;
    QPointer<QWidget> window;  // the panel's window when the context was made
    COMPOSITIONFORM form{};    // CFS_DEFAULT until a program places the composition window

    // The composition point in the panel's client coordinates, when one is set.
    std::optional<QPoint> compositionPoint() const;
};

// The context of the panel's window, made on first request; null for an unknown panel. A panel
// handle that now names another window (the old panel was discarded) gets a fresh context.
InputContext *contextForPanel(int panel);

// The context behind a handle given out by contextForPanel, or null for anything else.
InputContext *findContext(const void *handle);

// The context with a composition point set whose panel window holds `widget` (the innermost
// such panel when panels are nested), or null.
const InputContext *placedContextFor(const QWidget *widget);

}  // namespace rte::ime

#endif
