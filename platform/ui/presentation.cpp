// SPDX-License-Identifier: MIT
#include "ui/presentation.h"

#include <QWidget>

#include "screen/window_frame.h"
#include "ui/accessibility.h"
#include "ui/keyboard.h"
#include "ui/model.h"
#include "ui/panel_window.h"

namespace rte::ui {
namespace {

void keepTitleBarReachable(Panel &panel) {
    PanelWindow *w = panel.window;
    if (!w->isWindow() || w->isVisible()) return;
    const QRect client = w->clientRect();
    if (screen::titleBarReachable(client)) return;
    // The place stays what the program asked for until the window opens elsewhere: what the
    // program saved is its own business until it reads the position again.
    const QRect home(panel.home.topLeft(), client.size());
    if (screen::titleBarReachable(home)) w->setClientRect(home);
}

}  // namespace

void followCallback(Control &c) {
    if (!c.body) return;
    if (c.kind == Kind::TextMessage)
        c.body->setAttribute(Qt::WA_TransparentForMouseEvents, c.callback == nullptr);
    if (c.kind == Kind::Canvas) c.body->setFocusPolicy(c.callback ? Qt::StrongFocus : Qt::NoFocus);
}

void presentPanel(Panel &panel) {
    if (!panel.window) return;
    keepTitleBarReachable(panel);
    // Before the focus is placed: a picture to press is a place for it.
    for (const auto &[id, c] : panel.controls) followCallback(*c);
    focusFirstControl(panel);
    describeControls(panel);
}

}  // namespace rte::ui
