// SPDX-License-Identifier: MIT
#include "ui/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "rte.h"
#include "ui/dispatch.h"
#include "ui/model.h"
#include "ui/panel_window.h"
#include "ui/popup_stack.h"
#include "ui/reading_order.h"

namespace rte::ui {
namespace {

// The controls Tab stops at, in reading order.
std::vector<QWidget *> tabStops(const Panel &panel) {
    std::vector<QWidget *> stops;
    for (const auto &c : readingOrder(panel)) {
        QWidget *w = c->body;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden())
            stops.push_back(w);
    }
    return stops;
}

// The panel's default button, when it has one that can be pressed now.
QAbstractButton *defaultButtonOf(const PanelWindow &window) {
    auto panel = findPanel(window.panel());
    if (!panel || panel->defaultButton == 0) return nullptr;
    auto c = findControl(panel->handle, panel->defaultButton);
    auto *button = c ? qobject_cast<QAbstractButton *>(c->body.data()) : nullptr;
    return button && button->isEnabled() && button->isVisible() ? button : nullptr;
}

// The first action of `actions` that can be chosen, or null.
QAction *firstChoosable(const QList<QAction *> &actions) {
    for (QAction *a : actions)
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) return a;
    return nullptr;
}

// Opens the first menu with its first item highlighted, so that Return chooses it and the
// arrows go on from there.
bool openMenuBar(const PanelWindow &window) {
    QMenuBar *bar = window.menuBar();
    QAction *menu = bar ? firstChoosable(bar->actions()) : nullptr;
    if (!menu) return false;
    bar->setActiveAction(menu);
    if (QMenu *popup = menu->menu()) popup->setActiveAction(firstChoosable(popup->actions()));
    return true;
}

}  // namespace

void focusFirstControl(const Panel &panel) {
    if (!panel.window || panel.window->focusWidget()) return;
    const auto stops = tabStops(panel);
    // A hidden window keeps this as the control that takes the focus when it is activated.
    if (!stops.empty()) stops.front()->setFocus(Qt::OtherFocusReason);
}

bool moveFocusInReadingOrder(PanelWindow &window, bool forward) {
    if (!window.isWindow()) return false;
    auto panel = findPanel(window.panel());
    if (!panel) return false;
    const auto stops = tabStops(*panel);
    if (stops.empty()) return false;
    QWidget *focus = QApplication::focusWidget();
    auto at = std::find_if(stops.begin(), stops.end(), [focus](QWidget *stop) {
        return stop == focus || stop->isAncestorOf(focus);
    });
    QWidget *next = nullptr;
    if (at == stops.end()) {
        // The focus is nowhere yet, or on the window itself; elsewhere (a child panel) Qt moves it.
        if (focus && focus != &window && focus != panel->surface) return false;
        next = forward ? stops.front() : stops.back();
    } else if (forward) {
        next = at + 1 == stops.end() ? stops.front() : *(at + 1);
    } else {
        next = at == stops.begin() ? stops.back() : *(at - 1);
    }
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool leaveByCtrlTab(QWidget *control, const QKeyEvent &event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    if (!tab || (modifiers & ~Qt::ShiftModifier) != Qt::ControlModifier) return false;
    PanelWindow *window = nullptr;
    for (QWidget *w = control; w && !window; w = w->parentWidget())
        window = dynamic_cast<PanelWindow *>(w);
    if (!window) return false;
    // The panel's window moves the focus as for Tab: in reading order, or on into and out of
    // child panels.
    const bool forward = event.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
    QKeyEvent plain(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(window, &plain);
    return true;
}

bool servePanelKey(PanelWindow &window, QKeyEvent *event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain) return false;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Buttons of a plain window (not a dialog) leave Return to their window.
            QAbstractButton *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
            if (!button || !window.isAncestorOf(button) || !button->isEnabled())
                button = defaultButtonOf(window);
            if (!button) return false;
            if (!event->isAutoRepeat()) button->click();
            return true;
        }
        case Qt::Key_F10:
            return window.isWindow() && openMenuBar(window);
        case Qt::Key_Escape:
            if (!window.isWindow() || !isPopup(window.panel())) return false;
            if (!event->isAutoRepeat()) callPanel(findPanel(window.panel()), EVENT_CLOSE);
            return true;
        default:
            return false;
    }
}

}  // namespace rte::ui
