// SPDX-License-Identifier: MIT
// menus.h - building a panel's menu bar from its definition.
#ifndef RTE_UI_MENUS_H
#define RTE_UI_MENUS_H

#include <QString>
#include <functional>

#include "ui/model.h"
#include "ui/panel_file.h"

namespace rte::ui {

// Creates the menu bar on the panel's window and returns its handle. `callbackOf` gives the
// function bound to a callback name (names were checked before).
int createMenuBar(Panel &panel, const MenuBarDef &def,
                  const std::function<MenuCallbackPtr(const QString &)> &callbackOf);

}  // namespace rte::ui

#endif
