// SPDX-License-Identifier: MIT
// panel_file.cpp - reading panel files: JSON in, checked definitions out.
//
// The reader is strict: an unknown key, a value of the wrong type or a duplicated identifier
// makes the whole file fail, naming the place, so that a typo in a panel file shows when the
// program first loads it instead of as a control that silently lacks a property.
#include "ui/panel_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "rte.h"
#include "ui/control_kinds.h"

namespace rte::ui {
namespace {

// Thrown inside the reader only; parsePanelFile turns it into its error text.
struct FormatError {
    QString message;
};

[[noreturn]] void fail(const QString &where, const QString &what) {
    throw FormatError{where + QStringLiteral(": ") + what};
}

void checkKeys(const QJsonObject &object, const QString &where,
               std::initializer_list<const char *> allowed) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char *key : allowed) known = known || it.key() == QLatin1String(key);
        if (!known) fail(where, QStringLiteral("unknown key \"%1\"").arg(it.key()));
    }
}

QJsonObject objectAt(const QJsonValue &value, const QString &where) {
    if (!value.isObject()) fail(where, QStringLiteral("an object is expected"));
    return value.toObject();
}

QJsonArray arrayOf(const QJsonObject &object, const char *key, const QString &where) {
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined()) return {};
    if (!v.isArray()) fail(where, QStringLiteral("\"%1\" must be an array").arg(key));
    return v.toArray();
}

std::optional<double> numberOf(const QJsonObject &object, const char *key, const QString &where) {
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined()) return std::nullopt;
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        fail(where, QStringLiteral("\"%1\" must be a number").arg(key));
    return v.toDouble();
}

std::optional<int> intOf(const QJsonObject &object, const char *key, const QString &where) {
    const auto d = numberOf(object, key, where);
    if (!d) return std::nullopt;
    if (*d != std::floor(*d) || *d < std::numeric_limits<int>::min() ||
        *d > std::numeric_limits<int>::max())
        fail(where, QStringLiteral("\"%1\" must be a whole number").arg(key));
    return static_cast<int>(*d);
}

// Flags may be written 0/1 or false/true.
std::optional<bool> flagOf(const QJsonObject &object, const char *key, const QString &where) {
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined()) return std::nullopt;
    if (v.isBool()) return v.toBool();
    const auto i = intOf(object, key, where);
    if (*i != 0 && *i != 1) fail(where, QStringLiteral("\"%1\" must be 0 or 1").arg(key));
    return *i == 1;
}

std::optional<QString> textOf(const QJsonObject &object, const char *key, const QString &where) {
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined()) return std::nullopt;
    if (!v.isString()) fail(where, QStringLiteral("\"%1\" must be a text").arg(key));
    return v.toString();
}

int requiredId(const QJsonObject &object, const QString &where) {
    const auto id = intOf(object, "id", where);
    if (!id) fail(where, QStringLiteral("\"id\" is missing"));
    if (*id < 1) fail(where, QStringLiteral("\"id\" must be 1 or more"));
    return *id;
}

FontDef readFont(const QJsonValue &value, const QString &where) {
    FontDef font;
    if (value.isUndefined()) return font;
    const QJsonObject o = objectAt(value, where);
    checkKeys(o, where, {"typeface", "pointSize", "bold", "italic", "underline", "strikeout"});
    font.typeface = textOf(o, "typeface", where);
    font.pointSize = intOf(o, "pointSize", where);
    if (font.pointSize && *font.pointSize < 1) fail(where, QStringLiteral("\"pointSize\" < 1"));
    font.bold = flagOf(o, "bold", where);
    font.italic = flagOf(o, "italic", where);
    font.underline = flagOf(o, "underline", where);
    font.strikeout = flagOf(o, "strikeout", where);
    return font;
}

// The value key must match the kind's value type.
void checkValue(const ControlDef &c, const QString &where) {
    if (c.value.isUndefined()) return;
    switch (valueTypeOf(c.kind)) {
        case ValueType::Text:
            if (!c.value.isString()) fail(where, QStringLiteral("\"value\" must be a text"));
            break;
        case ValueType::Double:
            if (!c.value.isDouble()) fail(where, QStringLiteral("\"value\" must be a number"));
            break;
        case ValueType::Int:
            if (!c.value.isBool() &&
                !(c.value.isDouble() && (c.value.toDouble() == 0.0 || c.value.toDouble() == 1.0)))
                fail(where, QStringLiteral("\"value\" must be 0 or 1"));
            break;
        case ValueType::None:
            fail(where, QStringLiteral("this kind of control has no value"));
    }
}

ControlDef readControl(const QJsonValue &value, const QString &panelWhere, int index) {
    QString where = panelWhere + QStringLiteral(", control #%1").arg(index + 1);
    const QJsonObject o = objectAt(value, where);
    ControlDef c;
    c.id = requiredId(o, where);
    where = panelWhere + QStringLiteral(", control %1").arg(c.id);
    checkKeys(
        o, where,
        {"id",      "constant",       "kind",      "style",     "top",        "left",    "width",
         "height",  "label",          "value",     "callback",  "visible",    "dimmed",  "font",
         "justify", "maxEntryLength", "increment", "precision", "onText",     "offText", "interval",
         "enabled", "picture",        "rows",      "columns",   "columnWidth"});
    // Names the control where it has no label (its accessible name).
    c.constant = textOf(o, "constant", where).value_or(QString());
    const auto kind = textOf(o, "kind", where);
    if (!kind) fail(where, QStringLiteral("\"kind\" is missing"));
    const KindDescription *description = kindNamed(*kind);
    if (!description) fail(where, QStringLiteral("unknown kind \"%1\"").arg(*kind));
    c.kind = description->kind;
    c.style = description->style;
    if (const auto style = intOf(o, "style", where)) {
        if (!description->hasStyle(*style))
            fail(where, QStringLiteral("\"style\" %1 does not fit the kind").arg(*style));
        c.style = *style;
    }
    c.top = intOf(o, "top", where).value_or(0);
    c.left = intOf(o, "left", where).value_or(0);
    c.width = intOf(o, "width", where);
    c.height = intOf(o, "height", where);
    if ((c.width && *c.width < 0) || (c.height && *c.height < 0))
        fail(where, QStringLiteral("a size cannot be negative"));
    c.label = textOf(o, "label", where).value_or(QString());
    c.value = o.value(QLatin1String("value"));
    checkValue(c, where);
    c.callback = textOf(o, "callback", where).value_or(QString());
    c.visible = flagOf(o, "visible", where).value_or(true);
    c.dimmed = flagOf(o, "dimmed", where).value_or(false);
    c.font = readFont(o.value(QLatin1String("font")), where + QStringLiteral(", font"));
    c.justify = intOf(o, "justify", where);
    if (c.justify && *c.justify != JUSTIFY_LEFT && *c.justify != JUSTIFY_RIGHT &&
        *c.justify != JUSTIFY_CENTER)
        fail(where, QStringLiteral("\"justify\" must be 0, 16 or 32"));
    c.maxEntryLength = intOf(o, "maxEntryLength", where).value_or(0);
    if (c.maxEntryLength < 0) fail(where, QStringLiteral("\"maxEntryLength\" < 0"));
    c.increment = numberOf(o, "increment", where).value_or(1.0);
    c.precision = intOf(o, "precision", where).value_or(2);
    if (c.precision < 0 || c.precision > 15)
        fail(where, QStringLiteral("\"precision\" must be 0 to 15"));
    c.onText = textOf(o, "onText", where).value_or(c.onText);
    c.offText = textOf(o, "offText", where).value_or(c.offText);
    c.interval = numberOf(o, "interval", where).value_or(1.0);
    if (c.interval < 0) fail(where, QStringLiteral("\"interval\" < 0"));
    c.enabled = flagOf(o, "enabled", where).value_or(true);
    c.picture = textOf(o, "picture", where).value_or(QString());
    c.rows = intOf(o, "rows", where).value_or(0);
    c.columns = intOf(o, "columns", where).value_or(0);
    if (c.rows < 0 || c.columns < 0) fail(where, QStringLiteral("a table size cannot be negative"));
    c.columnWidth = intOf(o, "columnWidth", where);
    return c;
}

MenuItemDef readMenuItem(const QJsonValue &value, const QString &where, QSet<int> &ids) {
    const QJsonObject o = objectAt(value, where);
    checkKeys(o, where, {"id", "constant", "caption", "callback", "dimmed", "separator", "items"});
    MenuItemDef item;
    item.separator = flagOf(o, "separator", where).value_or(false);
    if (item.separator) {
        if (o.size() != 1) fail(where, QStringLiteral("a separator has no other keys"));
        return item;
    }
    item.id = requiredId(o, where);
    const QString here = where + QStringLiteral(" (id %1)").arg(item.id);
    if (ids.contains(item.id)) fail(here, QStringLiteral("identifier used twice"));
    ids.insert(item.id);
    textOf(o, "constant", here);
    item.caption = textOf(o, "caption", here).value_or(QString());
    item.callback = textOf(o, "callback", here).value_or(QString());
    item.dimmed = flagOf(o, "dimmed", here).value_or(false);
    item.isMenu = o.contains(QLatin1String("items"));
    const QJsonArray items = arrayOf(o, "items", here);
    for (int i = 0; i < items.size(); ++i)
        item.items.push_back(
            readMenuItem(items[i], here + QStringLiteral(", item #%1").arg(i + 1), ids));
    return item;
}

MenuBarDef readMenuBar(const QJsonValue &value, int index) {
    QString where = QStringLiteral("menu bar #%1").arg(index + 1);
    const QJsonObject o = objectAt(value, where);
    checkKeys(o, where, {"id", "constant", "items"});
    MenuBarDef bar;
    bar.id = requiredId(o, where);
    where = QStringLiteral("menu bar %1").arg(bar.id);
    textOf(o, "constant", where);
    // Menus and items share one numbering within their bar.
    QSet<int> ids;
    const QJsonArray menus = arrayOf(o, "items", where);
    for (int i = 0; i < menus.size(); ++i) {
        MenuItemDef menu =
            readMenuItem(menus[i], where + QStringLiteral(", menu #%1").arg(i + 1), ids);
        if (menu.separator) fail(where, QStringLiteral("a menu bar cannot hold a separator"));
        menu.isMenu = true;
        bar.menus.push_back(std::move(menu));
    }
    return bar;
}

PanelDef readPanel(const QJsonValue &value, int index) {
    QString where = QStringLiteral("panel #%1").arg(index + 1);
    const QJsonObject o = objectAt(value, where);
    PanelDef p;
    p.id = requiredId(o, where);
    where = QStringLiteral("panel %1").arg(p.id);
    checkKeys(o, where,
              {"id", "constant", "title", "callback", "top", "left", "height", "width", "menuBar",
               "controls"});
    textOf(o, "constant", where);
    p.title = textOf(o, "title", where).value_or(QString());
    p.callback = textOf(o, "callback", where).value_or(QString());
    p.top = intOf(o, "top", where).value_or(p.top);
    p.left = intOf(o, "left", where).value_or(p.left);
    p.height = intOf(o, "height", where).value_or(p.height);
    p.width = intOf(o, "width", where).value_or(p.width);
    if (p.height < 0 || p.width < 0) fail(where, QStringLiteral("a size cannot be negative"));
    p.menuBar = intOf(o, "menuBar", where).value_or(0);
    const QJsonArray controls = arrayOf(o, "controls", where);
    QSet<int> ids;
    for (int i = 0; i < controls.size(); ++i) {
        ControlDef c = readControl(controls[i], where, i);
        if (ids.contains(c.id))
            fail(where, QStringLiteral("control identifier %1 used twice").arg(c.id));
        ids.insert(c.id);
        p.controls.push_back(std::move(c));
    }
    return p;
}

}  // namespace

const PanelDef *PanelFile::panel(int id) const {
    for (const PanelDef &p : panels)
        if (p.id == id) return &p;
    return nullptr;
}

const MenuBarDef *PanelFile::menuBar(int id) const {
    for (const MenuBarDef &m : menuBars)
        if (m.id == id) return &m;
    return nullptr;
}

std::optional<PanelFile> parsePanelFile(std::span<const unsigned char> bytes, QString *error) {
    QJsonParseError parseError{};
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size()));
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
    try {
        if (parseError.error != QJsonParseError::NoError)
            fail(QStringLiteral("offset %1").arg(parseError.offset), parseError.errorString());
        if (!doc.isObject()) fail(QStringLiteral("file"), QStringLiteral("an object is expected"));
        const QJsonObject root = doc.object();
        checkKeys(root, QStringLiteral("file"), {"panels", "menuBars"});
        PanelFile file;
        const QJsonArray bars = arrayOf(root, "menuBars", QStringLiteral("file"));
        for (int i = 0; i < bars.size(); ++i) {
            MenuBarDef bar = readMenuBar(bars[i], i);
            if (file.menuBar(bar.id))
                fail(QStringLiteral("menu bar %1").arg(bar.id),
                     QStringLiteral("identifier used twice"));
            file.menuBars.push_back(std::move(bar));
        }
        const QJsonArray panels = arrayOf(root, "panels", QStringLiteral("file"));
        for (int i = 0; i < panels.size(); ++i) {
            PanelDef p = readPanel(panels[i], i);
            if (file.panel(p.id))
                fail(QStringLiteral("panel %1").arg(p.id), QStringLiteral("identifier used twice"));
            if (p.menuBar != 0 && !file.menuBar(p.menuBar))
                fail(QStringLiteral("panel %1").arg(p.id),
                     QStringLiteral("menu bar %1 is not in the file").arg(p.menuBar));
            file.panels.push_back(std::move(p));
        }
        return file;
    } catch (const FormatError &e) {
        if (error) *error = e.message;
        return std::nullopt;
    }
}

}  // namespace rte::ui
