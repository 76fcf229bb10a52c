// SPDX-License-Identifier: MIT
// menus.cpp - menu bars: building them, GetPanelMenuBar, the menu-bar attributes and menu
// callbacks. A menu and its items are numbered in one sequence; a menu's own caption and dimmed
// state live on the action that opens it.
#include "ui/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <cstdarg>

#include "common/cp949.h"
#include "rte.h"
#include "toolkit/application.h"
#include "toolkit/codepage.h"
#include "toolkit/variadic_calls.h"
#include "ui/dispatch.h"
#include "ui/panel_window.h"

namespace rte::ui {
namespace {

void addEntries(MenuBar &bar, QWidget *parentMenu, const std::vector<MenuItemDef> &items,
                const std::function<MenuCallbackPtr(const QString &)> &callbackOf) {
    for (const MenuItemDef &def : items) {
        if (def.separator) {
            if (auto *menu = qobject_cast<QMenu *>(parentMenu)) menu->addSeparator();
            continue;
        }
        MenuEntry entry;
        entry.id = def.id;
        if (def.isMenu) {
            QMenu *menu = nullptr;
            if (auto *owner = qobject_cast<QMenuBar *>(parentMenu))
                menu = owner->addMenu(def.caption);
            else
                menu = static_cast<QMenu *>(parentMenu)->addMenu(def.caption);
            entry.menu = menu;
            entry.action = menu->menuAction();
            addEntries(bar, menu, def.items, callbackOf);
        } else {
            QAction *action = nullptr;
            if (auto *owner = qobject_cast<QMenuBar *>(parentMenu))
                action = owner->addAction(def.caption);
            else
                action = static_cast<QMenu *>(parentMenu)->addAction(def.caption);
            entry.action = action;
            if (!def.callback.isEmpty()) entry.callback = callbackOf(def.callback);
            const int handle = bar.handle;
            const int id = def.id;
            QObject::connect(action, &QAction::triggered, action,
                             [handle, id] { callMenu(handle, id); });
        }
        entry.action->setEnabled(!def.dimmed);
        bar.entries[def.id] = entry;
    }
}

MenuEntry *entryFor(int menuBar, int item, int &result) {
    if (!hasDisplay()) {
        result = RTE_ERR_NO_DISPLAY;
        return nullptr;
    }
    MenuBar *bar = findMenuBar(menuBar);
    if (!bar) {
        result = RTE_ERR_INVALID_ARGUMENT;
        return nullptr;
    }
    auto it = bar->entries.find(item);
    if (it == bar->entries.end() || !it->second.action) {
        result = RTE_ERR_INVALID_ARGUMENT;
        return nullptr;
    }
    result = RTE_SUCCESS;
    return &it->second;
}

}  // namespace

int createMenuBar(Panel &panel, const MenuBarDef &def,
                  const std::function<MenuCallbackPtr(const QString &)> &callbackOf) {
    auto *widget = new QMenuBar(panel.window);
    widget->setNativeMenuBar(false);  // the bar stays in the window, whatever the desktop does
    const int handle = addMenuBar(panel.handle, widget);
    addEntries(*findMenuBar(handle), widget, def.menus, callbackOf);
    panel.menuBar = handle;
    panel.window->setMenuBar(widget);
    return handle;
}

}  // namespace rte::ui

extern "C" {

RTE_API int GetPanelMenuBar(int panel) {
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    auto p = rte::ui::findPanel(panel);
    if (!p) return RTE_ERR_INVALID_PANEL;
    return p->menuBar > 0 ? p->menuBar : RTE_ERR_GENERAL;
}

int vSetMenuBarAttribute(int menuBar, int menuOrItem, int attribute, va_list args) {
    int result;
    rte::ui::MenuEntry *entry = rte::ui::entryFor(menuBar, menuOrItem, result);
    if (!entry) return result;
    if (attribute == ATTR_ITEM_NAME)
        entry->action->setText(rte::fromCp949(va_arg(args, const char *)));
    else if (attribute == ATTR_DIMMED)
        entry->action->setEnabled(va_arg(args, int) == 0);
    else
        result = RTE_ERR_INVALID_ATTRIBUTE;
    return result;
}

RTE_API int GetMenuBarAttribute(int menuBar, int menuOrItem, int attribute, void *value) {
    int result;
    rte::ui::MenuEntry *entry = rte::ui::entryFor(menuBar, menuOrItem, result);
    if (!entry) return result;
    if (attribute == ATTR_ITEM_NAME) return RTE_ERR_TYPE_MISMATCH;
    if (attribute != ATTR_DIMMED) return RTE_ERR_INVALID_ATTRIBUTE;
    if (!value) return RTE_ERR_INVALID_ARGUMENT;
    *static_cast<int *>(value) = entry->action->isEnabled() ? 0 : 1;
    return RTE_SUCCESS;
}

RTE_API int GetMenuBarAttributeString(int menuBar, int menuOrItem, int attribute, char *buffer,
                                      size_t bufferSize) {
    int result;
    rte::ui::MenuEntry *entry = rte::ui::entryFor(menuBar, menuOrItem, result);
    if (!entry) return result;
    if (attribute == ATTR_DIMMED) return RTE_ERR_TYPE_MISMATCH;
    if (attribute != ATTR_ITEM_NAME) return RTE_ERR_INVALID_ATTRIBUTE;
    if (!buffer || bufferSize == 0) return RTE_ERR_INVALID_ARGUMENT;
    zeb::cp949::copyBounded(buffer, bufferSize, rte::toCp949(entry->action->text()));
    return RTE_SUCCESS;
}

RTE_API int InstallMenuCallback(int menuBar, int menuItem, MenuCallbackPtr callback,
                                void *callbackData) {
    int result;
    rte::ui::MenuEntry *entry = rte::ui::entryFor(menuBar, menuItem, result);
    if (!entry) return result;
    if (entry->menu) return RTE_ERR_INVALID_ARGUMENT;  // a menu opens; only items are chosen
    entry->callback = callback;
    entry->callbackData = callbackData;
    return RTE_SUCCESS;
}

}  // extern "C"
