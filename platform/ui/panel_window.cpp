// SPDX-License-Identifier: MIT
#include "ui/panel_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <algorithm>

#include "rte.h"
#include "ui/dispatch.h"
#include "ui/keyboard.h"
#include "ui/model.h"

namespace rte::ui {

PanelWindow::PanelWindow(int panel, QWidget *parentSurface)
    : QWidget(parentSurface, parentSurface ? Qt::Widget : Qt::Window),
      panel_(panel),
      surface_(new QWidget(this)) {
    surface_->setObjectName(QStringLiteral("panelSurface"));
    surface_->setAutoFillBackground(true);
}

void PanelWindow::setMenuBar(QMenuBar *bar) {
    const QRect client = clientRect();
    menuBar_ = bar;
    // Measured once: the offset between window and client area must not change while the
    // panel lives, or positions would drift.
    menuBarHeight_ = bar ? bar->sizeHint().height() : 0;
    setClientRect(client);
    layOut();
}

QMenuBar *PanelWindow::menuBar() const {
    return menuBar_;
}

namespace {

// A Wayland compositor places top-level windows itself and never tells a client where they are
// (Qt reports them at 0, 0).
bool compositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

QRect PanelWindow::clientRect() const {
    const QRect g = geometry();
    // There, a panel is where the program last put it, so that a position read back and saved
    // is the one the program keeps, not the 0, 0 of a window system that does not say.
    const QPoint at = isWindow() && compositorPlacesWindows() ? requestedPosition_ : g.topLeft();
    return QRect(at.x(), at.y(), g.width(), g.height() - menuBarHeight_);
}

void PanelWindow::setClientRect(const QRect &rect) {
    // A window cannot be empty; a panel made with no size gets the smallest one.
    const int width = std::max(rect.width(), 1);
    const int height = std::max(rect.height(), 1);
    requestedPosition_ = rect.topLeft();
    const QSize size(width, height + menuBarHeight_);
    // The limits go first: a geometry outside them would be cut to them. The window system
    // reads equal limits as a window that cannot be resized or maximised.
    if (isWindow() && !resizable_) {
        setFixedSize(size);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    setGeometry(rect.x(), rect.y(), size.width(), size.height());
    layOut();
}

Qt::WindowFlags PanelWindow::ownFlags() const {
    return splash_ ? Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                   : Qt::Window;
}

void PanelWindow::setSplash(bool splash) {
    splash_ = splash;
    if (!isWindow() || parentWidget()) return;  // a child panel, or a pop-up now: later
    setAttribute(Qt::WA_ShowWithoutActivating, splash);
    // Flags change only while hidden; the place is set again, as after any change of flags.
    const QRect client = clientRect();
    const bool shown = isVisible();
    setWindowFlags(ownFlags());
    setClientRect(client);
    if (shown) show();
}

void PanelWindow::setResizable(bool resizable) {
    resizable_ = resizable;
    setClientRect(clientRect());
}

void PanelWindow::layOut() {
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuBarHeight_);
    surface_->setGeometry(0, menuBarHeight_, width(), std::max(height() - menuBarHeight_, 0));
}

void PanelWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layOut();
}

void PanelWindow::closeEvent(QCloseEvent *event) {
    // The window never closes by itself: the panel callback decides what a close request does
    // (the program hides, discards or quits). Without a callback the request is ignored.
    event->ignore();
    callPanel(findPanel(panel_), EVENT_CLOSE);
}

void PanelWindow::keyPressEvent(QKeyEvent *event) {
    if (servePanelKey(*this, event)) return;
    QWidget::keyPressEvent(event);
}

bool PanelWindow::focusNextPrevChild(bool next) {
    return moveFocusInReadingOrder(*this, next) || QWidget::focusNextPrevChild(next);
}

void PanelWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isWindow())
        callPanel(findPanel(panel_), isActiveWindow() ? EVENT_GOT_FOCUS : EVENT_LOST_FOCUS);
}

}  // namespace rte::ui
