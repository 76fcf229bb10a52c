#include "ui/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "rte.h"
#include "ui/dispatch.h"
#include "ui/model.h"
#include "ui/panel_window.h"
#include "ui/popup_stack.h"
#include "ui/reading_order.h"

namespace rte::ui {

void orderFocusChain(const Panel &panel) {
    QWidget *previous = nullptr;
    for (const auto &c : readingOrder(panel)) {
        QWidget *w = c->body;
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

bool servePanelKey(PanelWindow &window, QKeyEvent *event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain) return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Buttons of a plain window (not a dialog) leave Return to their window.
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (!button || !window.isAncestorOf(button) || !button->isEnabled()) return false;
        if (!event->isAutoRepeat()) button->click();
        return true;
    }
    case Qt::Key_Escape:
        if (!window.isWindow() || !isPopup(window.panel())) return false;
        if (!event->isAutoRepeat()) callPanel(findPanel(window.panel()), EVENT_CLOSE);
        return true;
    default:
        return false;
    }
}

}  // namespace rte::ui
