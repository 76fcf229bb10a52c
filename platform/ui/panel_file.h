// SPDX-License-Identifier: MIT
// panel_file.h - the definitions a panel file holds, read from its JSON text (the format is
// described in panel-format.md beside this file). Reading checks everything that can be checked
// without building a window: keys (each kind takes its own), types, kinds, unique identifiers and
// menu-bar references. LoadPanel and the zebpanel tool both read through here, so a file the tool
// passes is one LoadPanel builds, and both name a fault in the same words.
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
    QString constant;                               // the control's constant name in the program
    QString accessibleName, accessibleDescription;  // what a screen reader says; empty: its own
    QJsonValue value;  // checked against the kind; Undefined when absent
    QString callback;
    bool visible = true;
    bool dimmed = false;
    FontDef font;
    std::optional<int> justify;
    int maxEntryLength = 0;                  // string, text box
    bool wordWrap = false;                   // text box
    std::optional<double> minimum, maximum;  // numeric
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
    QString constant;
    QString caption;
    QString callback;
    QString shortcut;  // an item's key, as "Ctrl+Q"; empty for none
    bool dimmed = false;
    bool separator = false;
    std::vector<MenuItemDef> items;  // a menu's items; empty for an item
    bool isMenu = false;
};

struct MenuBarDef {
    int id = 0;
    QString constant;
    std::vector<MenuItemDef> menus;
};

struct PanelDef {
    int id = 0;
    QString constant;
    QString title;
    QString callback;
    int top = 0, left = 0, height = 300, width = 400;
    int menuBar = 0;
    bool resizable = false;     // the user may resize the window
    bool splash = false;        // shown as a splash (panel_window.h)
    int defaultButton = 0;      // the command button Return presses, 0 for none
    bool notification = false;  // read by a screen reader as a notification as it shows
    std::vector<ControlDef> controls;
};

struct PanelFile {
    std::vector<PanelDef> panels;
    std::vector<MenuBarDef> menuBars;

    const PanelDef *panel(int id) const;
    const MenuBarDef *menuBar(int id) const;
};

// One thing wrong with a panel file.
struct PanelFault {
    int line = 0;   // from 1; 0 when it has none
    QString place;  // "panel 1, control 5", "menu bar 1, menu #2"; "file" for the file as a whole
    QString what;

    // "line 12: panel 1, control 5: <what>", the form every reader of the file is shown.
    QString text() const;
};

struct PanelFileReading {
    std::optional<PanelFile> file;   // only when there is no fault
    std::vector<PanelFault> faults;  // every fault found, in the order of the file
};

// Reads and checks a whole panel file.
PanelFileReading readPanelFile(std::span<const unsigned char> bytes);

}  // namespace rte::ui

#endif
