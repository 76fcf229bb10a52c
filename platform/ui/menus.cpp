// SPDX-License-Identifier: MIT
// menus.cpp - menu bars: building them from a panel file or by the program's calls (NewMenuBar,
// NewMenu, NewMenuItem ...), GetPanelMenuBar, the menu-bar attributes and menu callbacks. A menu
// and its items are numbered in one sequence; a menu's own caption and dimmed state live on the
// action that opens it.
#include "ui/menus.h"

#include <QAction>
#include <QKeySequence>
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

// Makes choosing the item's action call its callback.
void wireItem(const MenuBar &bar, QAction *action, int id) {
    const int handle = bar.handle;
    QObject::connect(action, &QAction::triggered, action, [handle, id] { callMenu(handle, id); });
}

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
            if (!def.shortcut.isEmpty())
                action->setShortcut(
                    QKeySequence::fromString(def.shortcut, QKeySequence::PortableText));
            wireItem(bar, action, def.id);
        }
        entry.action->setEnabled(!def.dimmed);
        bar.entries[def.id] = entry;
    }
}

MenuBar *barFor(int menuBar, int &result) {
    if (!hasDisplay()) {
        result = RTE_ERR_NO_DISPLAY;
        return nullptr;
    }
    MenuBar *bar = findMenuBar(menuBar);
    result = bar && bar->widget ? RTE_SUCCESS : RTE_ERR_INVALID_ARGUMENT;
    return result == RTE_SUCCESS ? bar : nullptr;
}

MenuEntry *entryFor(int menuBar, int item, int &result) {
    MenuBar *bar = barFor(menuBar, result);
    if (!bar) return nullptr;
    auto it = bar->entries.find(item);
    if (it == bar->entries.end() || !it->second.action) {
        result = RTE_ERR_INVALID_ARGUMENT;
        return nullptr;
    }
    return &it->second;
}

// A menu of the bar: the entry `menu` when it is one (and null otherwise).
QMenu *menuOf(int menuBar, int menu, int &result) {
    MenuEntry *entry = entryFor(menuBar, menu, result);
    if (entry && !entry->menu) result = RTE_ERR_INVALID_ARGUMENT;
    return entry ? entry->menu.data() : nullptr;
}

// The action of entry `before` among `actions` (of the bar, or of a menu), to insert before;
// null for -1, which inserts at the end. False when `before` is not there.
bool insertionPoint(const MenuBar &bar, int before, const QList<QAction *> &actions, QAction *&at) {
    at = nullptr;
    if (before == -1) return true;
    auto it = bar.entries.find(before);
    if (it == bar.entries.end() || !actions.contains(it->second.action.data())) return false;
    at = it->second.action;
    return true;
}

// Menus and items are numbered on from the highest number the bar has.
int nextEntryId(const MenuBar &bar) {
    return bar.entries.empty() ? 1 : bar.entries.rbegin()->first + 1;
}

// Puts a menu bar on the panel's window, filled by `fill` before the window measures its
// height (once: see PanelWindow::setMenuBar); returns its handle.
int attachMenuBar(Panel &panel, const std::function<void(MenuBar &)> &fill) {
    auto *widget = new QMenuBar(panel.window);
    widget->setNativeMenuBar(false);  // the bar stays in the window, whatever the desktop does
    const int handle = addMenuBar(panel.handle, widget);
    fill(*findMenuBar(handle));
    panel.menuBar = handle;
    panel.window->setMenuBar(widget);
    return handle;
}

}  // namespace

int createMenuBar(Panel &panel, const MenuBarDef &def,
                  const std::function<MenuCallbackPtr(const QString &)> &callbackOf) {
    return attachMenuBar(panel,
                         [&](MenuBar &bar) { addEntries(bar, bar.widget, def.menus, callbackOf); });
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

RTE_API int NewMenuBar(int panel) {
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    auto p = rte::ui::findPanel(panel);
    if (!p || !p->window || !p->window->isWindow()) return RTE_ERR_INVALID_PANEL;
    if (p->menuBar) return RTE_ERR_GENERAL;
    // Still without menus, the bar is measured as it will be with them.
    QAction *placeholder = nullptr;
    const int handle = rte::ui::attachMenuBar(*p, [&](rte::ui::MenuBar &bar) {
        placeholder = bar.widget->addAction(QStringLiteral("M"));
    });
    delete placeholder;
    return handle;
}

RTE_API int NewMenu(int menuBar, const char *menuName, int beforeMenu) {
    int result;
    rte::ui::MenuBar *bar = rte::ui::barFor(menuBar, result);
    if (!bar) return result;
    QAction *before = nullptr;
    if (!rte::ui::insertionPoint(*bar, beforeMenu, bar->widget->actions(), before))
        return RTE_ERR_INVALID_ARGUMENT;
    rte::ui::MenuEntry entry;
    entry.id = rte::ui::nextEntryId(*bar);
    entry.menu = new QMenu(rte::fromCp949(menuName), bar->widget);
    entry.action = entry.menu->menuAction();
    bar->widget->insertMenu(before, entry.menu);
    bar->entries[entry.id] = entry;
    return entry.id;
}

RTE_API int NewMenuItem(int menuBar, int menu, const char *itemName, int beforeItem,
                        MenuCallbackPtr callback, void *callbackData) {
    int result;
    QMenu *owner = rte::ui::menuOf(menuBar, menu, result);
    if (!owner) return result;
    rte::ui::MenuBar &bar = *rte::ui::findMenuBar(menuBar);
    QAction *before = nullptr;
    if (!rte::ui::insertionPoint(bar, beforeItem, owner->actions(), before))
        return RTE_ERR_INVALID_ARGUMENT;
    rte::ui::MenuEntry entry;
    entry.id = rte::ui::nextEntryId(bar);
    entry.action = new QAction(rte::fromCp949(itemName), owner);
    entry.callback = callback;
    entry.callbackData = callbackData;
    owner->insertAction(before, entry.action);
    rte::ui::wireItem(bar, entry.action, entry.id);
    bar.entries[entry.id] = entry;
    return entry.id;
}

RTE_API int InsertSeparator(int menuBar, int menu, int beforeItem) {
    int result;
    QMenu *owner = rte::ui::menuOf(menuBar, menu, result);
    if (!owner) return result;
    QAction *before = nullptr;
    if (!rte::ui::insertionPoint(*rte::ui::findMenuBar(menuBar), beforeItem, owner->actions(),
                                 before))
        return RTE_ERR_INVALID_ARGUMENT;
    owner->insertSeparator(before);
    return RTE_SUCCESS;
}

RTE_API int DiscardMenuBar(int menuBar) {
    int result;
    rte::ui::MenuBar *bar = rte::ui::barFor(menuBar, result);
    if (!bar) return result;
    if (auto p = rte::ui::findPanel(bar->panel)) {
        p->menuBar = 0;
        if (p->window) p->window->setMenuBar(nullptr);
    }
    // A menu callback may discard its own bar: the widget goes once its event is over.
    rte::ui::deleteWidgetSafely(bar->widget);
    rte::ui::removeMenuBar(menuBar);
    return RTE_SUCCESS;
}

}  // extern "C"
