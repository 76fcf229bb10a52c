// SPDX-License-Identifier: MIT
// panel_loader.cpp - LoadPanel: a panel and its menu bar built from an embedded panel file.
//
// Callbacks are named in the file and bound here by looking the names up among the symbols of
// the running program (dlsym on the global scope): the program is linked with its symbols
// exported and gives its callbacks C linkage. A name that is not found makes the load fail, so
// a misspelt callback shows at once instead of as a control that does nothing.
#include <dlfcn.h>
#include <QDoubleSpinBox>
#include <QFont>
#include <QHeaderView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdio>
#include <limits>
#include <map>

#include "core/window_calls.h"
#include "rte.h"
#include "toolkit/application.h"
#include "ui/controls.h"
#include "ui/menus.h"
#include "ui/panel_file.h"
#include "ui/panel_window.h"
#include "ui/panels.h"
#include "ui/simple_widgets.h"

namespace rte::ui {
namespace {

// Flushes right away so that each fault shows at once, in order, alongside the program's other
// output.
void reportFormatError(const char *fileName, const QString &message) {
    std::fprintf(stderr, "LoadPanel: %s: %s\n", fileName, message.toUtf8().constData());
    std::fflush(stderr);
}

// Every callback name the panel (and its menu bar) uses, bound to its function.
using Bindings = std::map<QString, void *>;

// An empty name means the item has no callback and counts as bound, and a name already in the map
// is not looked up twice. On a miss, the name goes to *missing and the result is false, leaving
// the map unchanged.
bool bind(const QString &name, Bindings &bindings, QString *missing) {
    if (name.isEmpty() || bindings.count(name)) return true;
    void *symbol = dlsym(RTLD_DEFAULT, name.toUtf8().constData());
    if (!symbol) {
        *missing = name;
        return false;
    }
    bindings[name] = symbol;
    return true;
}

// Walks the menus depth first, each menu's own callback before its items, and stops at the first
// name that is not found, so *missing holds that name.
bool bindMenuItems(const std::vector<MenuItemDef> &items, Bindings &bindings, QString *missing) {
    for (const MenuItemDef &item : items)
        if (!bind(item.callback, bindings, missing) ||
            !bindMenuItems(item.items, bindings, missing))
            return false;
    return true;
}

// Starts from the widget's current font and changes only the properties the file sets, so an unset
// bold keeps whatever the widget already had; a control without a body is skipped.
void applyFont(QWidget *body, const FontDef &def) {
    if (!body) return;
    QFont font = body->font();
    if (def.typeface) font.setFamily(*def.typeface);
    if (def.pointSize) font.setPointSize(*def.pointSize);
    if (def.bold) font.setBold(*def.bold);
    if (def.italic) font.setItalic(*def.italic);
    if (def.underline) font.setUnderline(*def.underline);
    if (def.strikeout) font.setStrikeOut(*def.strikeout);
    body->setFont(font);
}

// Builds one control; false (with the reason) when a resource it names is missing.
bool buildControl(Panel &panel, const ControlDef &def, const Bindings &bindings, QString *error) {
    // Sized to its text here, before the explicit width and height further down, so a width or
    // height given in the file overrides the fitted size.
    auto c = createControl(panel, def.id, def.kind, def.style, def.label, def.top, def.left);
    c->constant = def.constant;
    c->accessibleName = def.accessibleName;
    if (c->body && !def.accessibleDescription.isEmpty())
        c->body->setAccessibleDescription(def.accessibleDescription);
    applyFont(c->body, def.font);
    fitToText(*c);
    if (def.kind == Kind::Timer) {
        setTimerInterval(*c, def.interval);
        setTimerEnabled(*c, def.enabled);
    }
    if (def.kind == Kind::String || def.kind == Kind::TextBox)
        setMaxEntryBytes(*c, def.maxEntryLength);
    if (def.kind == Kind::TextBox)
        setBoxWrapping(*static_cast<QPlainTextEdit *>(c->body.data()), def.wordWrap);
    if (def.kind == Kind::BinarySwitch) setSwitchTexts(*c, def.onText, def.offText);
    if (def.kind == Kind::Numeric) {
        auto *spin = static_cast<QDoubleSpinBox *>(c->body.data());
        spin->setDecimals(def.precision);
        spin->setSingleStep(def.increment);
        // A bound left out of the file becomes the widest a double allows: only "maximum": 10
        // gives lowest()..10.
        setNumericRange(*c, def.minimum.value_or(std::numeric_limits<double>::lowest()),
                        def.maximum.value_or(std::numeric_limits<double>::max()));
    }
    if (def.kind == Kind::Table) {
        auto *table = static_cast<QTableWidget *>(c->body.data());
        table->setRowCount(def.rows);
        table->setColumnCount(def.columns);
        if (def.columnWidth) table->horizontalHeader()->setDefaultSectionSize(*def.columnWidth);
    }
    if (def.kind == Kind::Canvas && !def.picture.isEmpty()) {
        const auto bytes = rte::core().findEmbeddedFile(def.picture.toStdString());
        QPixmap picture;
        // Fails when the name is not an embedded file or its bytes are not an image Qt can read;
        // the caller then discards the whole panel, including the controls already built.
        if (!bytes || !picture.loadFromData(bytes->data(), static_cast<uint>(bytes->size()))) {
            *error = QStringLiteral("control %1: picture \"%2\" is not an embedded picture")
                         .arg(def.id)
                         .arg(def.picture);
            return false;
        }
        static_cast<CanvasWidget *>(c->body.data())->setPicture(picture);
    }
    if (def.justify) setControlJustify(*c, *def.justify);
    if (!def.value.isUndefined()) {
        switch (valueTypeOf(def.kind)) {
            case ValueType::Text:
                setControlValue(*c, def.value.toString());
                break;
            case ValueType::Double:
                setControlValue(*c, def.value.toDouble());
                break;
            case ValueType::Int:
                // Stored as 0 or 1: JSON true or any nonzero number, such as 2, gives 1; false, 0
                // or a string gives 0.
                setControlValue(*c, def.value.toBool() || def.value.toDouble() != 0.0 ? 1 : 0);
                break;
            case ValueType::None:
                break;
        }
    }
    // A timer has no rectangle and is never shown, so its dimmed flag is only stored on the
    // control, not on a widget.
    if (def.kind != Kind::Timer) {
        QRect rect = controlRect(*c);
        if (def.width) {
            c->sizeToText = false;
            rect.setWidth(*def.width);
        }
        if (def.height) rect.setHeight(*def.height);
        setControlRect(*c, rect);
        if (def.dimmed) c->body->setEnabled(false);
        setControlVisible(*c, def.visible);
    } else {
        c->dimmed = def.dimmed;
    }
    // at() finds the name, because loadPanel binds every control's callback before it builds any
    // control.
    if (!def.callback.isEmpty())
        c->callback = reinterpret_cast<CtrlCallbackPtr>(bindings.at(def.callback));
    return true;
}

// Binds every callback before it creates any window, so a missing symbol returns before anything
// is built. A failed control discards the panel it was built into. The result is the new panel's
// handle, still hidden as createPanel leaves it, or an RTE_ERR code.
int loadPanel(int parent, const char *fileName, int panelId) {
    const auto bytes = rte::core().findEmbeddedFile(fileName);
    if (!bytes) return RTE_ERR_FILE_NOT_FOUND;
    const PanelFileReading reading = readPanelFile(*bytes);
    if (!reading.file) {
        // Every fault the reading found is printed, not just the first, in the same words the
        // checking tool uses.
        for (const PanelFault &fault : reading.faults) reportFormatError(fileName, fault.text());
        return RTE_ERR_BAD_FILE_FORMAT;
    }
    const auto &file = reading.file;
    QString error;
    const PanelDef *def = file->panel(panelId);
    if (!def) return RTE_ERR_PANEL_NOT_FOUND;
    // A parent of 0 asks for a top-level panel; any other parent must be a live panel.
    if (parent != 0 && !findPanel(parent)) return RTE_ERR_INVALID_PANEL;

    Bindings bindings;
    QString missing;
    bool bound = bind(def->callback, bindings, &missing);
    // The && stops further lookups after the first miss, so the message below names the first
    // callback that was not found.
    for (const ControlDef &c : def->controls) bound = bound && bind(c.callback, bindings, &missing);
    const MenuBarDef *bar = def->menuBar ? file->menuBar(def->menuBar) : nullptr;
    if (bar) bound = bound && bindMenuItems(bar->menus, bindings, &missing);
    if (!bound) {
        reportFormatError(fileName,
                          QStringLiteral("panel %1: callback \"%2\" is not a symbol of the program")
                              .arg(panelId)
                              .arg(missing));
        return RTE_ERR_BAD_FILE_FORMAT;
    }

    auto panel =
        createPanel(parent, def->title, QRect(def->left, def->top, def->width, def->height));
    if (!panel) return RTE_ERR_INVALID_PANEL;
    if (def->resizable) panel->window->setResizable(true);
    if (def->splash) panel->window->setSplash(true);
    panel->notification = def->notification;
    if (!def->callback.isEmpty())
        panel->callback = reinterpret_cast<PanelCallbackPtr>(bindings.at(def->callback));
    // The lambda reads the same map, so menu callbacks resolve to the symbols bound above.
    if (bar)
        createMenuBar(*panel, *bar, [&bindings](const QString &name) {
            return reinterpret_cast<MenuCallbackPtr>(bindings.at(name));
        });
    for (const ControlDef &c : def->controls) {
        if (!buildControl(*panel, c, bindings, &error)) {
            reportFormatError(fileName, QStringLiteral("panel %1, %2").arg(panelId).arg(error));
            discardPanel(panel->handle);
            return RTE_ERR_BAD_FILE_FORMAT;
        }
    }
    // Runs after every control is built, since the button must already exist to be found by its
    // id.
    if (def->defaultButton) {
        panel->defaultButton = def->defaultButton;
        // Drawn as a dialog's default button is.
        static_cast<QPushButton *>(findControl(panel->handle, def->defaultButton)->body.data())
            ->setDefault(true);
    }
    return panel->handle;
}

}  // namespace
}  // namespace rte::ui

extern "C" RTE_API int LoadPanel(int parentPanel, const char *panelFileName, int panelResourceID) {
    // With no display, this returns before the file is read or any name is bound.
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    if (panelFileName == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    return rte::ui::loadPanel(parentPanel, panelFileName, panelResourceID);
}
