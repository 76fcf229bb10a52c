// SPDX-License-Identifier: MIT
// model.cpp - the registry of panels, controls and menu bars, and the contract of registry.h
// that the engine's query parts use.
#include "ui/model.h"

#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "toolkit/application.h"
#include "ui/dispatch.h"
#include "ui/panel_window.h"
#include "ui/popup_stack.h"
#include "ui/registry.h"

namespace rte::ui {
namespace {

struct Registry {
    std::map<int, std::shared_ptr<Panel>> panels;
    std::map<int, MenuBar> menuBars;
    int nextPanel = 1;
    int nextMenuBar = 1;
};

// A function-local static, built on first use.
Registry &registry() {
    static Registry r;
    return r;
}

}  // namespace

// The returned pointer keeps the record alive even after discardPanel erases it from the map.
std::shared_ptr<Panel> findPanel(int handle) {
    auto &panels = registry().panels;
    auto it = panels.find(handle);
    return it == panels.end() ? nullptr : it->second;
}

std::shared_ptr<Control> findControl(int panel, int control) {
    auto p = findPanel(panel);
    if (!p) return nullptr;
    auto it = p->controls.find(control);
    return it == p->controls.end() ? nullptr : it->second;
}

// Points into the map; it stays valid until removeMenuBar or discardPanel erases that entry.
MenuBar *findMenuBar(int handle) {
    auto &bars = registry().menuBars;
    auto it = bars.find(handle);
    return it == bars.end() ? nullptr : &it->second;
}

std::shared_ptr<Panel> addPanel() {
    auto panel = std::make_shared<Panel>();
    panel->handle = registry().nextPanel++;
    registry().panels.emplace(panel->handle, panel);
    return panel;
}

int addMenuBar(int panel, QMenuBar *widget) {
    MenuBar bar;
    bar.handle = registry().nextMenuBar++;
    bar.panel = panel;
    bar.widget = widget;
    const int handle = bar.handle;
    registry().menuBars.emplace(handle, std::move(bar));
    return handle;
}

void removeMenuBar(int handle) {
    registry().menuBars.erase(handle);
}

// An existing control with the same id is replaced. nextControlId only grows: at 3, adding id 7
// makes it 8, and a later id 2 leaves it at 8.
std::shared_ptr<Control> addControl(Panel &panel, int id, Kind kind, int style) {
    auto control = std::make_shared<Control>();
    control->panel = panel.handle;
    control->id = id;
    control->kind = kind;
    control->style = style;
    panel.controls[id] = control;
    panel.nextControlId = std::max(panel.nextControlId, id + 1);
    return control;
}

void deleteWidgetSafely(QWidget *widget) {
    if (!widget) return;
    // Hidden at once, so it vanishes even when the deletion waits for the event to end.
    widget->hide();
    // The widget may be the one whose signal is running the callback right now.
    if (insideCallback())
        widget->deleteLater();
    else
        delete widget;
}

void discardControl(Panel &panel, int control) {
    auto it = panel.controls.find(control);
    if (it == panel.controls.end()) return;
    std::shared_ptr<Control> c = it->second;
    // Erased before its widgets go, so a lookup during the teardown finds nothing; `c` holds the
    // record until the end.
    panel.controls.erase(it);
    if (c->timer) {
        c->timer->stop();
        if (insideCallback())
            c->timer->deleteLater();
        else
            delete c->timer.data();
    }
    deleteWidgetSafely(c->label);
    deleteWidgetSafely(c->body);
}

void discardPanel(int handle) {
    auto &reg = registry();
    auto it = reg.panels.find(handle);
    if (it == reg.panels.end()) return;
    std::shared_ptr<Panel> panel = it->second;
    reg.panels.erase(it);

    // Child panels live inside this one's surface and go with it.
    std::vector<int> children;
    for (const auto &[h, p] : reg.panels)
        if (p->parent == handle) children.push_back(h);
    for (int child : children) discardPanel(child);

    for (auto &[id, control] : panel->controls)
        if (control->timer) control->timer->stop();
    panel->controls.clear();
    // Only the record goes here; the QMenuBar is a child of the window and is deleted with it.
    if (panel->menuBar) reg.menuBars.erase(panel->menuBar);
    // Pop-ups this panel opened are its window's dialogs; they are panels of their own.
    if (panel->window && panel->window->isWindow()) releaseDialogsOf(panel->window);
    deleteWidgetSafely(panel->window);
}

std::vector<int> panelHandles() {
    std::vector<int> handles;
    for (const auto &[h, p] : registry().panels) handles.push_back(h);
    return handles;
}

// ---- registry.h -------------------------------------------------------------------------------

QWidget *panelWindow(int panel) {
    // For a child panel this is the top-level window that holds it.
    if (!hasDisplay()) return nullptr;
    auto p = findPanel(panel);
    if (!p || !p->window) return nullptr;
    return p->window->window();
}

QWidget *panelSurface(int panel) {
    if (!hasDisplay()) return nullptr;
    auto p = findPanel(panel);
    return p ? p->surface.data() : nullptr;
}

QWidget *controlWidget(int panel, int control) {
    if (!hasDisplay()) return nullptr;
    auto c = findControl(panel, control);
    return c ? c->body.data() : nullptr;
}

int controlStyle(int panel, int control) {
    if (!hasDisplay()) return RTE_ERR_NO_DISPLAY;
    // An unknown panel gives RTE_ERR_INVALID_PANEL, and a known panel without the control gives
    // RTE_ERR_INVALID_CONTROL.
    if (!findPanel(panel)) return RTE_ERR_INVALID_PANEL;
    auto c = findControl(panel, control);
    return c ? c->style : RTE_ERR_INVALID_CONTROL;
}

int panelFromWindowHandle(int hwnd) {
    // A linear scan of every panel; 0 means no match, and hwnd 0 never matches.
    if (!hasDisplay() || hwnd == 0) return 0;
    for (const auto &[h, p] : registry().panels)
        if (p->window && static_cast<long long>(p->window->internalWinId()) == hwnd) return h;
    return 0;
}

}  // namespace rte::ui
