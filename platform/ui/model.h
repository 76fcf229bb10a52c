// SPDX-License-Identifier: MIT
// model.h - the engine's user-interface object model: panels, their controls and menu bars,
// addressed by the integer handles the API hands out. Every record lives in one registry on the
// user-interface thread; widgets belong to Qt's parent tree (a panel's window owns everything on
// it), the records only point at them.
//
// Records are shared_ptr so that a callback in progress keeps its own control or panel record
// alive even when the callback discards it; the widgets of a discarded panel are deleted once
// the event that runs the callback has finished (see discardPanel).
#ifndef RTE_UI_MODEL_H
#define RTE_UI_MODEL_H

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "rte.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStyle;
class QTimer;
class QWidget;

namespace rte::ui {

class PanelWindow;

// What a control is; the CTRL_ style number of rte.h is kept beside it for ATTR_CTRL_STYLE.
enum class Kind {
    TextMessage,
    String,
    Numeric,
    CheckBox,
    CommandButton,
    BinarySwitch,
    Led,
    Timer,
    Canvas,
    Decoration,
    TextBox,
    Table
};

// The C type of a control's value (ATTR_CTRL_VAL, SetCtrlVal, GetCtrlVal).
enum class ValueType { None, Int, Double, Text };

// Measurements of a one-line entry (a string control's, or a table's cell editor) that the
// input-method placement asks for ten times a second. Each is kept with what it was measured
// from and measured again when that changes.
struct EntryMeasures {
    // What decides where an empty entry starts its text.
    struct Look {
        QString font;
        bool frame = false;
        QMargins margins;
        const QStyle *style = nullptr;
        QSize size;
        bool operator==(const Look &) const = default;
    };
    std::optional<std::pair<Look, int>> unscrolledStart;

    // What decides the width of the text before the caret.
    struct Caret {
        QString font;
        QString text;
        int caret = 0;
        bool operator==(const Caret &) const = default;
    };
    std::optional<std::pair<Caret, int>> widthBeforeCaret;
};

struct Control {
    int panel = 0;
    int id = 0;
    int style = 0;
    Kind kind = Kind::TextMessage;

    QPointer<QWidget> body;  // null for timers
    QPointer<QLabel> label;  // a separate caption above the body, for the kinds that have one
    QPointer<QTimer> timer;  // timers only

    CtrlCallbackPtr callback = nullptr;
    void *callbackData = nullptr;

    // Kept by the model because the widget cannot hold them exactly.
    double numericValue = 0.0;  // numeric: the exact value (the widget shows it rounded)
    // numeric: the range, exactly as given (the widget rounds it to the decimals it shows)
    double minimum = std::numeric_limits<double>::lowest();
    double maximum = std::numeric_limits<double>::max();
    int maxEntryBytes = 0;            // string, text box: CP949 bytes accepted, 0 = no limit
    QString onText, offText;          // binary switch
    double interval = 1.0;            // timer: seconds
    bool enabled = true;              // timer: ticking
    bool dimmed = false;              // timer: stored only (a timer has no widget to dim)
    int timerLeft = 0, timerTop = 0;  // timer: position as given (it has no widget)
    QString storedLabel;              // timer: its label, kept though never shown
    QString constant;                 // its constant name in the panel file, when loaded from one
    QString accessibleName;           // what a screen reader calls it, when the file says
    bool sizeToText = false;          // text message made without a width: grows with its text

    bool modifiedSinceCommit = false;  // string, text box: edited since the last commit
    QString lastValidText;             // string, text box: the last text shown that CP949 holds
    bool settingValue = false;         // the engine, not the user, is changing the widget
    int callbackDepth = 0;             // > 0 while this control's callback runs

    mutable EntryMeasures measures;  // kept while reading attributes, which changes nothing seen
};

struct MenuEntry {
    int id = 0;
    QPointer<QAction> action;  // the item's action, or the menu's own action for a menu
    QPointer<QMenu> menu;      // menus only
    MenuCallbackPtr callback = nullptr;
    void *callbackData = nullptr;
};

struct MenuBar {
    int handle = 0;
    int panel = 0;
    QPointer<QMenuBar> widget;
    std::map<int, MenuEntry> entries;  // menus and items alike, by identifier
};

struct Panel {
    int handle = 0;
    int parent = 0;
    QPointer<PanelWindow> window;  // top-level window (or, for a child panel, its frame widget)
    QPointer<QWidget> surface;     // controls live here; (0, 0) is the client area's corner
    int menuBar = 0;               // menu bar handle, 0 when none
    int defaultButton = 0;         // the command button Return presses (keyboard.h), 0 when none
    bool notification = false;     // read as a notification (accessibility.h)
    PanelCallbackPtr callback = nullptr;
    void *callbackData = nullptr;
    std::map<int, std::shared_ptr<Control>> controls;
    int nextControlId = 1;
    bool popup = false;
    QRect home;  // where the panel was made (panel file or NewPanel): its default place
};

// Lookups. Null when the handle is unknown.
std::shared_ptr<Panel> findPanel(int handle);
std::shared_ptr<Control> findControl(int panel, int control);
MenuBar *findMenuBar(int handle);

// Registration. Handles are never reused within a process, so a stale handle stays invalid.
std::shared_ptr<Panel> addPanel();
int addMenuBar(int panel, QMenuBar *widget);  // returns the new handle
// Forgets the menu bar (its widget is the caller's to delete).
void removeMenuBar(int handle);
std::shared_ptr<Control> addControl(Panel &panel, int id, Kind kind, int style);

// Removes the control from its panel and deletes its widgets (later when a callback is running).
void discardControl(Panel &panel, int control);
// Removes the panel, its controls, its menu bar and child panels, and deletes its window.
void discardPanel(int handle);

// Every panel handle, in creation order.
std::vector<int> panelHandles();

// Deletes a widget now, or after the current event when a callback is running (a callback may
// discard the very panel whose button it is serving).
void deleteWidgetSafely(QWidget *widget);

// The C type of the kind's value (from its description in control_kinds.cpp).
ValueType valueTypeOf(Kind kind);

}  // namespace rte::ui

#endif
