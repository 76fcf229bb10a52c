// SPDX-License-Identifier: MIT
// popup_stack.cpp - InstallPopup and RemovePopup.
//
// A pop-up is an ordinary panel shown application-modal: while it is up, the other panels get
// no user input, but InstallPopup returns at once and the program's event loop keeps running
// (the pop-up's own callbacks remove it). While installed it is a dialog of the panel that
// opened it: transient for that window (the window manager keeps it above its owner, gives it
// no taskbar entry of its own, and a Wayland compositor places it over its owner). Removing
// hides the panel and makes it a top-level panel of its own again (a splash, if it is one), so
// it can be displayed or installed anew later.
#include "ui/popup_stack.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "rte.h"
#include "toolkit/application.h"
#include "ui/dispatch.h"
#include "ui/model.h"
#include "ui/panel_window.h"

namespace rte::ui {
namespace {

std::vector<int> &stack() {
    static std::vector<int> popups;
    return popups;
}

// A top-level window that is shown and is not `except`'s.
QWidget *shownWindowOf(int panel, int except) {
    if (panel == 0 || panel == except) return nullptr;
    auto p = findPanel(panel);
    if (!p || !p->window || !p->window->isVisible()) return nullptr;
    return p->window->window();
}

// A dialog has a close box and no minimise or maximise button: it is not left behind minimised
// under the window it blocks, and it keeps the size its panel has.
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint;

// Reparenting keeps neither the place nor the flags of a window: both are set again. A pop-up
// without an owner is an ordinary window (a splash could not take the focus it needs); out of
// the stack a panel's window has its own flags again.
void reparent(PanelWindow &window, QWidget *owner, Qt::WindowFlags flags) {
    const QRect client = window.clientRect();
    window.setParent(owner, flags);
    window.setAttribute(Qt::WA_ShowWithoutActivating, flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    window.setClientRect(client);
}

void makeDialogOf(PanelWindow &window, QWidget *owner) {
    reparent(window, owner, owner ? kDialogFlags : Qt::WindowFlags(Qt::Window));
}

void makeOwnWindow(PanelWindow &window) {
    reparent(window, nullptr, window.ownFlags());
}

void takeDown(Panel &p) {
    p.window->hide();
    // Whatever the window manager did to it (maximised it) is not kept for the next time.
    p.window->setWindowState(Qt::WindowNoState);
    p.window->setWindowModality(Qt::NonModal);
    if (p.window->parentWidget() ||
        p.window->windowType() != (p.window->ownFlags() & Qt::WindowType_Mask))
        makeOwnWindow(*p.window);
    p.popup = false;
}

void removeTopmost() {
    const int handle = stack().back();
    stack().pop_back();
    if (auto p = findPanel(handle); p && p->window) takeDown(*p);
}

}  // namespace

void forgetPopup(int panel) {
    auto &s = stack();
    s.erase(std::remove(s.begin(), s.end(), panel), s.end());
    if (auto p = findPanel(panel); p && p->window && p->popup) takeDown(*p);
}

bool isPopup(int panel) {
    auto p = findPanel(panel);
    return p && p->popup;
}

QWidget *activePanelWindow(int except) {
    if (QWidget *active = QApplication::activeWindow()) {
        for (QWidget *w = active; w; w = w->parentWidget())
            if (auto *panelWindow = dynamic_cast<PanelWindow *>(w);
                panelWindow && panelWindow->isWindow())
                if (QWidget *shown = shownWindowOf(panelWindow->panel(), except)) return shown;
    }
    for (auto it = stack().rbegin(); it != stack().rend(); ++it)
        if (QWidget *shown = shownWindowOf(*it, except)) return shown;
    return shownWindowOf(callbackPanel(), except);
}

void releaseDialogsOf(QWidget *window) {
    if (!window) return;
    for (int handle : panelHandles()) {
        auto p = findPanel(handle);
        if (p && p->window && p->window->isWindow() && p->window->parentWidget() &&
            p->window->parentWidget()->window() == window)
            makeDialogOf(*p->window, nullptr);
    }
}

}  // namespace rte::ui

extern "C" {

RTE_API int InstallPopup(int panel) {
    using namespace rte::ui;
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    auto p = findPanel(panel);
    if (!p || !p->window) return RTE_ERR_INVALID_PANEL;
    if (!p->window->isWindow()) return RTE_ERR_INVALID_PANEL;  // only top-level panels pop up
    if (p->popup) forgetPopup(panel);  // installed again: it becomes the topmost
    // Modality and the owner can only change while the window is hidden.
    QWidget *owner = activePanelWindow(panel);
    p->window->hide();
    if (owner || p->window->windowType() != Qt::Window) makeDialogOf(*p->window, owner);
    p->window->setWindowModality(Qt::ApplicationModal);
    p->popup = true;
    stack().push_back(panel);
    return DisplayPanel(panel);
}

RTE_API int RemovePopup(int removeAll) {
    using namespace rte::ui;
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    // Nothing installed is not an error: the request is already fulfilled.
    if (stack().empty()) return RTE_SUCCESS;
    do {
        removeTopmost();
    } while (removeAll && !stack().empty());
    return RTE_SUCCESS;
}

}  // extern "C"
