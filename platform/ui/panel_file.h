// SPDX-License-Identifier: MIT
// panel_file.h - the definitions a panel file holds, read from its JSON text (the format is
// described in panel-format.md beside this file). Reading checks everything that can be checked
// without building a window: keys, types, kinds, unique identifiers and menu-bar references.
#ifndef RTE_UI_PANEL_FILE_H
#define RTE_UI_PANEL_FILE_H

#include <QJsonValue>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "ui/model.h"

namespace rte::ui {

struct FontDef {
    std::optional<QString> typeface;
    std::optional<int> pointSize;
    std::optional<bool> bold, italic, underline, strikeout;
};

struct ControlDef {
    int id = 0;
    Kind kind = Kind::TextMessage;
    int style = 0;  // CTRL_ style: the kind's own, or "style" for strings, text boxes and tables
    int top = 0, left = 0;
    std::optional<int> width, height;
    QString label;
    QString constant;  // the control's constant name in the program
    QJsonValue value;  // checked against the kind; Undefined when absent
    QString callback;
    bool visible = true;
    bool dimmed = false;
    FontDef font;
    std::optional<int> justify;
    int maxEntryLength = 0;
    double increment = 1.0;
    int precision = 2;
    QString onText = QStringLiteral("On"), offText = QStringLiteral("Off");
    double interval = 1.0;
    bool enabled = true;
    QString picture;
    int rows = 0, columns = 0;
    std::optional<int> columnWidth;
};

struct MenuItemDef {
    int id = 0;  // 0 for a separator
    QString caption;
    QString callback;
    bool dimmed = false;
    bool separator = false;
    std::vector<MenuItemDef> items;  // a menu's items; empty for an item
    bool isMenu = false;
};

struct MenuBarDef {
    int id = 0;
    std::vector<MenuItemDef> menus;
};

struct PanelDef {
    int id = 0;
    QString title;
    QString callback;
    int top = 0, left = 0, height = 300, width = 400;
    int menuBar = 0;
    std::vector<ControlDef> controls;
};

struct PanelFile {
    std::vector<PanelDef> panels;
    std::vector<MenuBarDef> menuBars;

    const PanelDef *panel(int id) const;
    const MenuBarDef *menuBar(int id) const;
};

// Reads a whole panel file. On failure returns nothing and says why in `error`.
std::optional<PanelFile> parsePanelFile(std::span<const unsigned char> bytes, QString *error);

}  // namespace rte::ui

#endif
