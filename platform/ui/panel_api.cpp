// SPDX-License-Identifier: MIT
// panel_api.cpp - NewPanel, DisplayPanel, HidePanel, DiscardPanel, SetPanelPos, the panel
// attributes and panel callbacks.
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <chrono>
#include <cstdarg>

#include "common/cp949.h"
#include "rte.h"
#include "toolkit/application.h"
#include "toolkit/codepage.h"
#include "toolkit/variadic_calls.h"
#include "ui/dispatch.h"
#include "ui/panel_window.h"
#include "ui/panels.h"
#include "ui/popup_stack.h"
#include "ui/presentation.h"

namespace rte::ui {

std::shared_ptr<Panel> createPanel(int parent, const QString &title, const QRect &client) {
    std::shared_ptr<Panel> parentPanel;
    if (parent != 0) {
        parentPanel = findPanel(parent);
        if (!parentPanel) return nullptr;
    }
    auto panel = addPanel();
    panel->parent = parent;
    auto *window =
        new PanelWindow(panel->handle, parentPanel ? parentPanel->surface.data() : nullptr);
    window->setWindowTitle(title);
    window->setClientRect(client);
    panel->home = window->clientRect();
    if (parentPanel) window->hide();  // a child panel waits for DisplayPanel like any other
    panel->window = window;
    panel->surface = window->surface();
    return panel;
}

void discardAllPanels() {
    for (int handle : panelHandles()) {
        if (!findPanel(handle)) continue;  // a child, gone with its parent
        forgetPopup(handle);
        discardPanel(handle);
    }
}

}  // namespace rte::ui

namespace {

using namespace rte::ui;

// Resolves a panel handle for a window call: the record, or the error code in `result`.
std::shared_ptr<Panel> panelFor(int handle, int &result) {
    if (!rte::hasDisplay()) {
        result = RTE_ERR_NO_DISPLAY;
        return nullptr;
    }
    auto panel = findPanel(handle);
    result = panel && panel->window ? RTE_SUCCESS : RTE_ERR_INVALID_PANEL;
    return result == RTE_SUCCESS ? panel : nullptr;
}

// Shows the window and waits, delivering no callback, until it is on screen and painted.
void showDrawn(Panel &panel) {
    presentPanel(panel);
    PanelWindow *w = panel.window;
    // A shown window that was minimised comes back (a hidden one keeps its state for later).
    if (w->isVisible() && w->isMinimized())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    {
        // Showing a splash window runs the event loop (see CallbacksHeld).
        const CallbacksHeld held;
        w->show();
    }
    // Bring it to the front; the offscreen platform has no stacking and says so on every call.
    if (w->isWindow() && QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
    if (w->isWindow()) {
        using namespace std::chrono_literals;
        waitWithoutCallbacks(
            2s, [w] { return !w || (w->windowHandle() && w->windowHandle()->isExposed()); });
    }
    if (w) w->repaint();
}

QRect centredIn(const QRect &area, const QSize &size) {
    return QRect(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2, size.width(), size.height());
}

}  // namespace

extern "C" {

RTE_API int NewPanel(int parentPanel, const char *title, int top, int left, int height, int width) {
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    if (height < 0 || width < 0) return RTE_ERR_INVALID_ARGUMENT;
    auto panel = createPanel(parentPanel, rte::fromCp949(title), QRect(left, top, width, height));
    return panel ? panel->handle : RTE_ERR_INVALID_PANEL;
}

RTE_API int DisplayPanel(int panel) {
    int result;
    auto p = panelFor(panel, result);
    if (p) showDrawn(*p);
    return result;
}

RTE_API int HidePanel(int panel) {
    int result;
    auto p = panelFor(panel, result);
    if (!p) return result;
    forgetPopup(panel);
    p->window->hide();
    return RTE_SUCCESS;
}

RTE_API int DiscardPanel(int panel) {
    int result;
    auto p = panelFor(panel, result);
    if (!p) return result;
    forgetPopup(panel);
    discardPanel(panel);
    return RTE_SUCCESS;
}

RTE_API int SetPanelPos(int panel, int top, int left) {
    int result;
    auto p = panelFor(panel, result);
    if (!p) return result;
    PanelWindow *w = p->window;
    QRect client = w->clientRect();
    if (top == RTE_AUTO_CENTER || left == RTE_AUTO_CENTER) {
        // A top-level panel's outer rectangle (its frame too, once the window manager has
        // framed it) is centred on the work area of its screen, so the title bar stays in view;
        // a child panel is centred in its parent. RTE_AUTO_CENTER centres that axis only.
        QRect outer, area;
        if (w->isWindow()) {
            QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
            outer = w->isVisible() ? w->frameGeometry() : w->geometry();
            area = screen->availableGeometry();
        } else {
            outer = w->geometry();
            area = w->parentWidget()->rect();
        }
        const QPoint shift = centredIn(area, outer.size()).topLeft() - outer.topLeft();
        client.translate(left == RTE_AUTO_CENTER ? shift.x() : 0,
                         top == RTE_AUTO_CENTER ? shift.y() : 0);
    }
    if (top != RTE_AUTO_CENTER) client.moveTop(top);
    if (left != RTE_AUTO_CENTER) client.moveLeft(left);
    w->setClientRect(client);
    return RTE_SUCCESS;
}

RTE_API int GetPanelAttribute(int panel, int attribute, void *value) {
    int result;
    auto p = panelFor(panel, result);
    if (!p) return result;
    if (!value) return RTE_ERR_INVALID_ARGUMENT;
    PanelWindow *w = p->window;
    const QRect client = w->clientRect();
    int v = 0;
    switch (attribute) {
        case ATTR_LEFT:
            v = client.left();
            break;
        case ATTR_TOP:
            v = client.top();
            break;
        case ATTR_WIDTH:
            v = client.width();
            break;
        case ATTR_HEIGHT:
            v = client.height();
            break;
        case ATTR_VISIBLE:
            v = w->isVisible() ? 1 : 0;
            break;
        case ATTR_SYSTEM_WINDOW_HANDLE:
            v = static_cast<int>(w->winId());
            break;
        case ATTR_TITLE:
            return RTE_ERR_TYPE_MISMATCH;  // a text: GetPanelAttributeString
        default:
            return RTE_ERR_INVALID_ATTRIBUTE;
    }
    *static_cast<int *>(value) = v;
    return RTE_SUCCESS;
}

RTE_API int GetPanelAttributeString(int panel, int attribute, char *buffer, size_t bufferSize) {
    int result;
    auto p = panelFor(panel, result);
    if (!p) return result;
    if (attribute != ATTR_TITLE) {
        return attribute == ATTR_LEFT || attribute == ATTR_TOP || attribute == ATTR_WIDTH ||
                       attribute == ATTR_HEIGHT || attribute == ATTR_VISIBLE ||
                       attribute == ATTR_SYSTEM_WINDOW_HANDLE
                   ? RTE_ERR_TYPE_MISMATCH
                   : RTE_ERR_INVALID_ATTRIBUTE;
    }
    if (!buffer || bufferSize == 0) return RTE_ERR_INVALID_ARGUMENT;
    zeb::cp949::copyBounded(buffer, bufferSize, rte::toCp949(p->window->windowTitle()));
    return RTE_SUCCESS;
}

int vSetPanelAttribute(int panel, int attribute, va_list args) {
    int result;
    auto p = panelFor(panel, result);
    if (!p) return result;
    PanelWindow *w = p->window;
    result = RTE_SUCCESS;
    if (attribute == ATTR_TITLE) {
        w->setWindowTitle(rte::fromCp949(va_arg(args, const char *)));
    } else if (attribute == ATTR_LEFT || attribute == ATTR_TOP || attribute == ATTR_WIDTH ||
               attribute == ATTR_HEIGHT) {
        const int v = va_arg(args, int);
        QRect client = w->clientRect();
        if (attribute == ATTR_LEFT) client.moveLeft(v);
        if (attribute == ATTR_TOP) client.moveTop(v);
        if (attribute == ATTR_WIDTH) client.setWidth(v);
        if (attribute == ATTR_HEIGHT) client.setHeight(v);
        if (client.width() < 0 || client.height() < 0)
            result = RTE_ERR_INVALID_ARGUMENT;
        else
            w->setClientRect(client);
    } else if (attribute == ATTR_VISIBLE) {
        const int v = va_arg(args, int);
        return v ? DisplayPanel(panel) : HidePanel(panel);
    } else {
        result = RTE_ERR_INVALID_ATTRIBUTE;  // unknown, or read only (ATTR_SYSTEM_WINDOW_HANDLE)
    }
    return result;
}

RTE_API int InstallPanelCallback(int panel, PanelCallbackPtr callback, void *callbackData) {
    int result;
    auto p = panelFor(panel, result);
    if (!p) return result;
    p->callback = callback;
    p->callbackData = callbackData;
    return RTE_SUCCESS;
}

}  // extern "C"
