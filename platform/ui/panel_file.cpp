// SPDX-License-Identifier: MIT
// panel_file.cpp - reading panel files: JSON in, checked definitions out.
//
// The reader is strict: an unknown key, a key the control's kind does not take, a value of the
// wrong type or a duplicated identifier makes the whole file fail, so that a typo in a panel file
// shows when the program first loads it instead of as a control that silently lacks a property.
// It reads on past each fault and reports them all, each with its line, so that one run of the
// checker (or of the program) shows everything there is to mend.
#include "ui/panel_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QKeySequence>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "rte.h"
#include "ui/control_kinds.h"
#include "ui/json_lines.h"

namespace rte::ui {
namespace {

// Where the reader is: the JSON path (for the line) and the words that name it.
struct Place {
    // JSON-pointer style path of the value being read, such as "/panels/0/controls/2"; fault looks
    // it up in lines_ to find the line to report.
    QString path;
    // Human words for the same spot, such as "panel 3, control 7", which become the place part of
    // a PanelFault.
    QString where;

    // Appends "/key" to the path and the caller's words to the description, e.g. {"/panels/0",
    // "panel 2"}.member("font", ", font") gives {"/panels/0/font", "panel 2, font"}.
    Place member(const char *key, const QString &words) const {
        return {path + u'/' + QLatin1String(key), where + words};
    }
    // The path keeps the zero-based index while the words come from the caller, who numbers from
    // one: element 0 is "/…/0" and ", item #1".
    Place element(int index, const QString &words) const {
        return {path + u'/' + QString::number(index), where + words};
    }
};

// Joins names with ", " for the key and kind lists in fault texts, e.g. {"id", "items"} gives "id,
// items".
QString listed(const std::vector<const char *> &names) {
    QStringList out;
    for (const char *name : names) out << QLatin1String(name);
    return out.join(QStringLiteral(", "));
}

// Accepts only ASCII letters, digits and underscores, not starting with a digit: "PANEL_OK" and
// "_cb2" pass; "2nd", "my-cb" and any non-ASCII letter fail. The empty test comes first so front()
// is never read on an empty name.
bool isIdentifier(const QString &name) {
    if (name.isEmpty() || name.front().isDigit()) return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c == u'_' || (c.unicode() < 0x80 && c.isLetterOrNumber());
    });
}

// One key with its modifiers, in the portable form ("Ctrl+Q").
bool isKeySequence(const QString &text) {
    // Parses the text as Qt's portable form and then requires one combination, a known key and an
    // exact round trip. Any spelling Qt would write back differently fails, as do two combinations
    // such as "Ctrl+K, Ctrl+C".
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    return keys.count() == 1 && keys[0].key() != Qt::Key_unknown &&
           keys.toString(QKeySequence::PortableText) == text;
}

// Walks a parsed document top-down, appending a fault for each problem and carrying on, so that
// read can report them all at once.
class Reader {
public:
    // The raw bytes are kept only to map JSON paths back to source lines.
    explicit Reader(std::span<const unsigned char> bytes) : lines_(bytes) {}

    PanelFileReading read(const QJsonDocument &doc);

    // Filled in the order the reader visits values; read sorts them by line before returning them.
    std::vector<PanelFault> faults;

private:
    // With a key, the line of that key's own path is tried first; when that gives 0 (a missing key
    // has no line), the line of the enclosing place is used. A line of 0 makes PanelFault::text
    // leave out the "line" prefix.
    void fault(const Place &place, const QString &what, const char *key = nullptr) {
        const QString path = key ? place.path + u'/' + QLatin1String(key) : place.path;
        int line = lines_.line(path);
        if (line == 0) line = lines_.line(place.path);
        faults.push_back({line, place.where, what});
    }

    // Every key of `object` that is not in `allowed`; `unknown` words the fault for one key.
    template <typename Words>
    void checkKeys(const QJsonObject &object, const Place &place,
                   const std::vector<const char *> &allowed, Words unknown) {
        // Each key not in `allowed` gives one fault, anchored at that key's own path so its line
        // is reported; the order of `allowed` does not matter.
        for (auto it = object.begin(); it != object.end(); ++it) {
            const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char *key) {
                return it.key() == QLatin1String(key);
            });
            if (!known) fault(place, unknown(it.key()), it.key().toUtf8().constData());
        }
    }

    // The usual wording, naming whose keys they are and listing every key allowed, e.g. "unknown
    // key "titel" (a panel's keys: id, constant, title, …)".
    void checkKeys(const QJsonObject &object, const Place &place, const QString &whose,
                   const std::vector<const char *> &allowed) {
        checkKeys(object, place, allowed, [&](const QString &key) {
            return QStringLiteral("unknown key \"%1\" (%2 keys: %3)")
                .arg(key, whose, listed(allowed));
        });
    }

    // Yields the object, or faults and yields nothing so the caller skips that entry.
    std::optional<QJsonObject> objectAt(const QJsonValue &value, const Place &place) {
        if (value.isObject()) return value.toObject();
        fault(place, QStringLiteral("an object is expected"));
        return std::nullopt;
    }

    // An absent key gives an empty array and no fault, so a panel without "controls" simply has
    // none; a value of another type faults and also reads as empty.
    QJsonArray arrayOf(const QJsonObject &object, const char *key, const Place &place) {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined()) return {};
        if (!v.isArray()) {
            fault(place, QStringLiteral("\"%1\" must be an array").arg(key), key);
            return {};
        }
        return v.toArray();
    }

    // Absent gives nullopt with no fault; a non-number or a non-finite number faults and also
    // gives nullopt, so callers fall back to their defaults.
    std::optional<double> numberOf(const QJsonObject &object, const char *key, const Place &place) {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined()) return std::nullopt;
        if (!v.isDouble() || !std::isfinite(v.toDouble())) {
            fault(place, QStringLiteral("\"%1\" must be a number").arg(key), key);
            return std::nullopt;
        }
        return v.toDouble();
    }

    // The 0.5 fallback makes a non-number read as not whole as well. Example: 3 gives 3, while 2.5
    // and 3e10 (beyond int) fault and give nullopt.
    std::optional<int> intOf(const QJsonObject &object, const char *key, const Place &place) {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined()) return std::nullopt;
        const double d = v.toDouble(0.5);
        if (!v.isDouble() || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max()) {
            fault(place, QStringLiteral("\"%1\" must be a whole number").arg(key), key);
            return std::nullopt;
        }
        return static_cast<int>(d);
    }

    // Flags may be written 0/1 or false/true.
    std::optional<bool> flagOf(const QJsonObject &object, const char *key, const Place &place) {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined()) return std::nullopt;
        if (v.isBool()) return v.toBool();
        if (!v.isDouble() || (v.toDouble() != 0.0 && v.toDouble() != 1.0)) {
            fault(place, QStringLiteral("\"%1\" must be 0 or 1").arg(key), key);
            return std::nullopt;
        }
        return v.toDouble() == 1.0;
    }

    // Only a JSON string is accepted; a number is not turned into text.
    std::optional<QString> textOf(const QJsonObject &object, const char *key, const Place &place) {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined()) return std::nullopt;
        if (!v.isString()) {
            fault(place, QStringLiteral("\"%1\" must be a text").arg(key), key);
            return std::nullopt;
        }
        return v.toString();
    }

    // A constant or callback: a name of the program, so a C identifier.
    QString nameOf(const QJsonObject &object, const char *key, const Place &place) {
        const QString name = textOf(object, key, place).value_or(QString());
        if (object.contains(QLatin1String(key)) && !isIdentifier(name))
            fault(place, QStringLiteral("\"%1\" must be a C identifier").arg(key), key);
        return name;
    }

    // A missing id faults and gives 0; an id below 1 faults but its value is still returned.
    // Callers test id > 0 before using it in the place words or in duplicate checks.
    int requiredId(const QJsonObject &object, const Place &place) {
        const auto id = intOf(object, "id", place);
        if (!object.contains(QLatin1String("id")))
            fault(place, QStringLiteral("\"id\" is missing"));
        else if (id && *id < 1)
            fault(place, QStringLiteral("\"id\" must be 1 or more"), "id");
        return id.value_or(0);
    }

    FontDef readFont(const QJsonValue &value, const Place &place);
    void checkValue(const ControlDef &c, const Place &place);
    ControlDef readControl(const QJsonObject &o, Place place, const QString &panelWhere);
    std::optional<MenuItemDef> readMenuItem(const QJsonValue &value, const Place &place,
                                            QSet<int> &ids);
    MenuBarDef readMenuBar(const QJsonObject &o, Place place);
    PanelDef readPanel(const QJsonObject &o, Place place);

    // Maps JSON paths to the line numbers of the bytes given to the constructor.
    JsonLines lines_;
};

// An absent font gives a FontDef with every field unset; a pointSize below 1 faults but is still
// stored.
FontDef Reader::readFont(const QJsonValue &value, const Place &place) {
    FontDef font;
    if (value.isUndefined()) return font;
    const auto o = objectAt(value, place);
    if (!o) return font;
    checkKeys(*o, place, QStringLiteral("a font's"),
              {"typeface", "pointSize", "bold", "italic", "underline", "strikeout"});
    font.typeface = textOf(*o, "typeface", place);
    font.pointSize = intOf(*o, "pointSize", place);
    if (font.pointSize && *font.pointSize < 1)
        fault(place, QStringLiteral("\"pointSize\" < 1"), "pointSize");
    font.bold = flagOf(*o, "bold", place);
    font.italic = flagOf(*o, "italic", place);
    font.underline = flagOf(*o, "underline", place);
    font.strikeout = flagOf(*o, "strikeout", place);
    return font;
}

// The value key must match the kind's value type (a kind without a value does not take the key).
void Reader::checkValue(const ControlDef &c, const Place &place) {
    // Checks only the type of the value, not its range; readControl checks the numeric range once
    // minimum and maximum are read.
    if (c.value.isUndefined()) return;
    switch (valueTypeOf(c.kind)) {
        case ValueType::Text:
            if (!c.value.isString())
                fault(place, QStringLiteral("\"value\" must be a text"), "value");
            break;
        case ValueType::Double:
            if (!c.value.isDouble())
                fault(place, QStringLiteral("\"value\" must be a number"), "value");
            break;
        // Int-valued kinds take true/false or exactly 0 or 1, like flags, so a value of 2 faults.
        case ValueType::Int:
            if (!c.value.isBool() &&
                !(c.value.isDouble() && (c.value.toDouble() == 0.0 || c.value.toDouble() == 1.0)))
                fault(place, QStringLiteral("\"value\" must be 0 or 1"), "value");
            break;
        case ValueType::None:
            break;
    }
}

// `place` is taken by value, so the words rewritten below apply only to this control's faults.
ControlDef Reader::readControl(const QJsonObject &o, Place place, const QString &panelWhere) {
    ControlDef c;
    c.id = requiredId(o, place);
    // Once the id is known, faults name the control by its id, e.g. "panel 2, control 7", instead
    // of its position "control #3".
    if (c.id > 0) place.where = panelWhere + QStringLiteral(", control %1").arg(c.id);
    c.constant = nameOf(o, "constant", place);

    // A "kind" that is not text faults in textOf and leaves description null, so the control is
    // then checked as if it had no kind.
    const auto kindName = textOf(o, "kind", place);
    const KindDescription *description = kindName ? kindNamed(*kindName) : nullptr;
    if (!o.contains(QLatin1String("kind"))) {
        fault(place, QStringLiteral("\"kind\" is missing"));
    } else if (kindName && !description) {
        // The fault lists the file name of every kind so the writer sees the valid spellings.
        std::vector<const char *> kinds;
        for (const KindDescription &k : controlKinds()) kinds.push_back(k.fileName);
        fault(place,
              QStringLiteral("unknown kind \"%1\" (the kinds: %2)").arg(*kindName, listed(kinds)),
              "kind");
    }
    // Without a kind, only keys that no kind takes are faults.
    const std::vector<const char *> allowed =
        description ? panelFileKeys(*description) : anyControlKeys();
    // The keys some kind takes, used to tell a key that is wrong for this kind from one that no
    // control takes at all.
    const std::vector<const char *> any = anyControlKeys();
    checkKeys(o, place, allowed, [&](const QString &key) {
        const bool someKindHasIt = std::any_of(
            any.begin(), any.end(), [&](const char *k) { return key == QLatin1String(k); });
        // Only with a known kind does the fault say the key belongs to other kinds; without a
        // kind, `allowed` already holds every control key.
        if (description && someKindHasIt)
            return QStringLiteral("\"%1\" is not a key of a %2 control (its keys: %3)")
                .arg(key, QLatin1String(description->fileName), listed(allowed));
        return QStringLiteral("unknown key \"%1\" (a control's keys: %2)")
            .arg(key, listed(allowed));
    });
    // The kind's own default style is used unless a fitting "style" below replaces it.
    if (description) {
        c.kind = description->kind;
        c.style = description->style;
    }
    // A style is checked only when the kind is known; one that does not fit faults and leaves the
    // default style.
    if (const auto style = intOf(o, "style", place); style && description) {
        if (description->hasStyle(*style))
            c.style = *style;
        else
            fault(place,
                  QStringLiteral("\"style\" %1 does not fit a %2 control (%3 or %4)")
                      .arg(*style)
                      .arg(QLatin1String(description->fileName))
                      .arg(description->style)
                      .arg(description->otherStyle),
                  "style");
    }
    // A position defaults to 0, while width and height stay unset so later code can tell "not
    // given" from 0.
    c.top = intOf(o, "top", place).value_or(0);
    c.left = intOf(o, "left", place).value_or(0);
    c.width = intOf(o, "width", place);
    c.height = intOf(o, "height", place);
    if ((c.width && *c.width < 0) || (c.height && *c.height < 0))
        fault(place, QStringLiteral("a size cannot be negative"));
    c.label = textOf(o, "label", place).value_or(QString());
    c.accessibleName = textOf(o, "accessibleName", place).value_or(QString());
    c.accessibleDescription = textOf(o, "accessibleDescription", place).value_or(QString());
    // The raw JSON value is kept, since its C type depends on the kind; it is checked only when
    // the kind is known.
    c.value = o.value(QLatin1String("value"));
    if (description) checkValue(c, place);
    c.callback = nameOf(o, "callback", place);
    c.visible = flagOf(o, "visible", place).value_or(true);
    c.dimmed = flagOf(o, "dimmed", place).value_or(false);
    c.font =
        readFont(o.value(QLatin1String("font")), place.member("font", QStringLiteral(", font")));
    c.justify = intOf(o, "justify", place);
    if (c.justify && *c.justify != JUSTIFY_LEFT && *c.justify != JUSTIFY_RIGHT &&
        *c.justify != JUSTIFY_CENTER)
        fault(place, QStringLiteral("\"justify\" must be 0, 16 or 32"), "justify");
    // Defaults to 0 when absent; negative values fault.
    c.maxEntryLength = intOf(o, "maxEntryLength", place).value_or(0);
    if (c.maxEntryLength < 0)
        fault(place, QStringLiteral("\"maxEntryLength\" < 0"), "maxEntryLength");
    c.wordWrap = flagOf(o, "wordWrap", place).value_or(false);
    c.minimum = numberOf(o, "minimum", place);
    c.maximum = numberOf(o, "maximum", place);
    // Both bounds must be given for this comparison; the fault is anchored at "minimum".
    if (c.minimum && c.maximum && *c.minimum > *c.maximum)
        fault(place, QStringLiteral("\"minimum\" is above \"maximum\""), "minimum");
    // Only a numeric value is checked, and only against the bounds given. Example: value 12 with
    // maximum 10 faults; with only a minimum of 0 it passes.
    if (c.value.isDouble() && ((c.minimum && c.value.toDouble() < *c.minimum) ||
                               (c.maximum && c.value.toDouble() > *c.maximum)))
        fault(place, QStringLiteral("\"value\" is outside \"minimum\" to \"maximum\""), "value");
    // Defaults: increment 1.0 and precision 2 decimals; a precision outside 0 to 15 faults.
    c.increment = numberOf(o, "increment", place).value_or(1.0);
    c.precision = intOf(o, "precision", place).value_or(2);
    if (c.precision < 0 || c.precision > 15)
        fault(place, QStringLiteral("\"precision\" must be 0 to 15"), "precision");
    // When absent, onText and offText keep the defaults ControlDef starts with.
    c.onText = textOf(o, "onText", place).value_or(c.onText);
    c.offText = textOf(o, "offText", place).value_or(c.offText);
    // Defaults to 1.0 seconds; 0 is accepted, only negatives fault.
    c.interval = numberOf(o, "interval", place).value_or(1.0);
    if (c.interval < 0) fault(place, QStringLiteral("\"interval\" < 0"), "interval");
    c.enabled = flagOf(o, "enabled", place).value_or(true);
    c.picture = textOf(o, "picture", place).value_or(QString());
    // Rows and columns default to 0; columnWidth stays unset when absent.
    c.rows = intOf(o, "rows", place).value_or(0);
    c.columns = intOf(o, "columns", place).value_or(0);
    if (c.rows < 0 || c.columns < 0)
        fault(place, QStringLiteral("a table size cannot be negative"));
    c.columnWidth = intOf(o, "columnWidth", place);
    return c;
}

// Reads a menu or item and, through "items", all its descendants. `ids` is shared by the whole
// bar, so an id is unique across every level of it.
std::optional<MenuItemDef> Reader::readMenuItem(const QJsonValue &value, const Place &place,
                                                QSet<int> &ids) {
    const auto o = objectAt(value, place);
    if (!o) return std::nullopt;
    checkKeys(
        *o, place, QStringLiteral("a menu's or item's"),
        {"id", "constant", "caption", "callback", "shortcut", "dimmed", "separator", "items"});
    MenuItemDef item;
    // A separator must be the bare {"separator": true}; any other key faults. It gets no id and
    // does not enter `ids`. An explicit false reads it as an ordinary entry.
    item.separator = flagOf(*o, "separator", place).value_or(false);
    if (item.separator) {
        if (o->size() != 1) fault(place, QStringLiteral("a separator has no other keys"));
        return item;
    }
    item.id = requiredId(*o, place);
    Place here = place;
    // A repeated id faults but is inserted again anyway, so each later reuse faults too.
    if (item.id > 0) {
        here.where += QStringLiteral(" (id %1)").arg(item.id);
        if (ids.contains(item.id)) fault(here, QStringLiteral("identifier used twice"), "id");
        ids.insert(item.id);
    }
    item.constant = nameOf(*o, "constant", here);
    item.caption = textOf(*o, "caption", here).value_or(QString());
    item.callback = nameOf(*o, "callback", here);
    item.dimmed = flagOf(*o, "dimmed", here).value_or(false);
    // Being a menu depends only on the key's presence: "items": [] is still a menu, with no items.
    item.isMenu = o->contains(QLatin1String("items"));
    item.shortcut = textOf(*o, "shortcut", here).value_or(QString());
    // A menu cannot take a shortcut; for an item, a given shortcut must pass isKeySequence.
    if (item.isMenu && o->contains(QLatin1String("shortcut")))
        fault(here, QStringLiteral("a menu has no \"shortcut\" (its items may)"), "shortcut");
    else if (o->contains(QLatin1String("shortcut")) && !isKeySequence(item.shortcut))
        fault(here,
              QStringLiteral("\"shortcut\" \"%1\" is not one key with its modifiers "
                             "(\"Ctrl+Q\", \"F5\")")
                  .arg(item.shortcut),
              "shortcut");
    // Sub-entries get paths ".../items/i" and words ", item #i+1"; entries that are not objects
    // fault and are left out.
    const QJsonArray items = arrayOf(*o, "items", here);
    const Place itemsPlace = here.member("items", QString());
    for (int i = 0; i < items.size(); ++i)
        if (auto sub = readMenuItem(
                items[i], itemsPlace.element(i, QStringLiteral(", item #%1").arg(i + 1)), ids))
            item.items.push_back(std::move(*sub));
    return item;
}

// Faults inside the bar are named "menu bar N" once its id is known, instead of its position.
MenuBarDef Reader::readMenuBar(const QJsonObject &o, Place place) {
    checkKeys(o, place, QStringLiteral("a menu bar's"), {"id", "constant", "items"});
    MenuBarDef bar;
    bar.id = requiredId(o, place);
    if (bar.id > 0) place.where = QStringLiteral("menu bar %1").arg(bar.id);
    bar.constant = nameOf(o, "constant", place);
    // Menus and items share one numbering within their bar.
    QSet<int> ids;
    const QJsonArray menus = arrayOf(o, "items", place);
    const Place menusPlace = place.member("items", QString());
    for (int i = 0; i < menus.size(); ++i) {
        const Place menuPlace = menusPlace.element(i, QStringLiteral(", menu #%1").arg(i + 1));
        auto menu = readMenuItem(menus[i], menuPlace, ids);
        if (!menu) continue;
        // A bar's top level holds only menus, so a separator is rejected and dropped.
        if (menu->separator) {
            fault(menuPlace, QStringLiteral("a menu bar cannot hold a separator"));
            continue;
        }
        // A top-level entry is treated as a menu even without "items".
        menu->isMenu = true;
        bar.menus.push_back(std::move(*menu));
    }
    return bar;
}

// The id is read before checkKeys so that unknown-key faults already name the panel as "panel N".
PanelDef Reader::readPanel(const QJsonObject &o, Place place) {
    PanelDef p;
    p.id = requiredId(o, place);
    if (p.id > 0) place.where = QStringLiteral("panel %1").arg(p.id);
    checkKeys(o, place, QStringLiteral("a panel's"),
              {"id", "constant", "title", "callback", "top", "left", "height", "width", "menuBar",
               "resizable", "splash", "defaultButton", "accessibleRole", "controls"});
    p.constant = nameOf(o, "constant", place);
    p.title = textOf(o, "title", place).value_or(QString());
    p.callback = nameOf(o, "callback", place);
    // When absent, position and size keep the defaults PanelDef starts with.
    p.top = intOf(o, "top", place).value_or(p.top);
    p.left = intOf(o, "left", place).value_or(p.left);
    p.height = intOf(o, "height", place).value_or(p.height);
    p.width = intOf(o, "width", place).value_or(p.width);
    if (p.height < 0 || p.width < 0) fault(place, QStringLiteral("a size cannot be negative"));
    p.menuBar = intOf(o, "menuBar", place).value_or(0);
    p.resizable = flagOf(o, "resizable", place).value_or(false);
    p.splash = flagOf(o, "splash", place).value_or(false);
    // Defaults to "window"; only "window" and "notification" are accepted.
    const QString role = textOf(o, "accessibleRole", place).value_or(QStringLiteral("window"));
    p.notification = role == QLatin1String("notification");
    if (!p.notification && role != QLatin1String("window"))
        fault(place,
              QStringLiteral("\"accessibleRole\" \"%1\" is neither \"window\" nor "
                             "\"notification\"")
                  .arg(role),
              "accessibleRole");
    const QJsonArray controls = arrayOf(o, "controls", place);
    const Place controlsPlace = place.member("controls", QString());
    // Control ids are unique within one panel only. A control without a valid id has id 0, which
    // is never reported as a duplicate.
    QSet<int> ids;
    for (int i = 0; i < controls.size(); ++i) {
        const Place at = controlsPlace.element(i, QStringLiteral(", control #%1").arg(i + 1));
        const auto object = objectAt(controls[i], at);
        if (!object) continue;
        ControlDef c = readControl(*object, at, place.where);
        if (c.id > 0 && ids.contains(c.id))
            fault(at, QStringLiteral("control identifier %1 used twice").arg(c.id), "id");
        ids.insert(c.id);
        p.controls.push_back(std::move(c));
    }
    // Checked after every control has been read, so the default button may appear anywhere in the
    // list, but it must be a command button of this panel.
    p.defaultButton = intOf(o, "defaultButton", place).value_or(0);
    if (o.contains(QLatin1String("defaultButton"))) {
        const bool isButton = std::any_of(p.controls.begin(), p.controls.end(), [&](const auto &c) {
            return c.id == p.defaultButton && c.kind == Kind::CommandButton;
        });
        if (!isButton)
            fault(place,
                  QStringLiteral("\"defaultButton\" %1 is not a command control of the panel")
                      .arg(p.defaultButton),
                  "defaultButton");
    }
    return p;
}

// Menu bars are read before panels so that a panel's "menuBar" can be checked whatever the order
// of the two arrays in the file.
PanelFileReading Reader::read(const QJsonDocument &doc) {
    const Place top{QString(), QStringLiteral("file")};
    if (!doc.isObject()) {
        fault(top, QStringLiteral("an object is expected"));
        return {std::nullopt, std::move(faults)};
    }
    const QJsonObject root = doc.object();
    checkKeys(root, top, QStringLiteral("the file's"), {"panels", "menuBars"});
    PanelFile file;
    const QJsonArray bars = arrayOf(root, "menuBars", top);
    for (int i = 0; i < bars.size(); ++i) {
        // Built directly from the root, so the path and words name the bar by position until
        // readMenuBar knows its id.
        const Place at{QStringLiteral("/menuBars/%1").arg(i),
                       QStringLiteral("menu bar #%1").arg(i + 1)};
        const auto object = objectAt(bars[i], at);
        if (!object) continue;
        MenuBarDef bar = readMenuBar(*object, at);
        // A bar is added only after this check, so each bar is compared only with the bars before
        // it and the first of two equal ids is not faulted.
        if (bar.id > 0 && file.menuBar(bar.id))
            fault(at, QStringLiteral("menu bar identifier %1 used twice").arg(bar.id), "id");
        file.menuBars.push_back(std::move(bar));
    }
    const QJsonArray panels = arrayOf(root, "panels", top);
    for (int i = 0; i < panels.size(); ++i) {
        const Place at{QStringLiteral("/panels/%1").arg(i), QStringLiteral("panel #%1").arg(i + 1)};
        const auto object = objectAt(panels[i], at);
        if (!object) continue;
        PanelDef p = readPanel(*object, at);
        if (p.id > 0 && file.panel(p.id))
            fault(at, QStringLiteral("panel identifier %1 used twice").arg(p.id), "id");
        if (p.menuBar != 0 && !file.menuBar(p.menuBar))
            fault(at, QStringLiteral("menu bar %1 is not in the file").arg(p.menuBar), "menuBar");
        file.panels.push_back(std::move(p));
    }
    // Any fault rejects the whole file: no PanelFile comes back, only the faults.
    if (faults.empty()) return {std::move(file), {}};
    // Keys are visited in the reader's order, not the file's: shown as a person reads the file.
    std::stable_sort(faults.begin(), faults.end(),
                     [](const PanelFault &a, const PanelFault &b) { return a.line < b.line; });
    return {std::nullopt, std::move(faults)};
}

}  // namespace

QString PanelFault::text() const {
    const QString said = place + QStringLiteral(": ") + what;
    return line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(said) : said;
}

// Linear search that returns the first panel with the id, or null; menuBar below works the same
// way.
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

// The QByteArray wraps the caller's bytes without copying them, so it is used only within this
// call. A syntax error gives one fault, at the line of its offset, and the Reader is not run.
PanelFileReading readPanelFile(std::span<const unsigned char> bytes) {
    QJsonParseError parseError{};
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size()));
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return {std::nullopt,
                {{lineAtOffset(bytes, parseError.offset), QStringLiteral("file"),
                  parseError.errorString()}}};
    }
    return Reader(bytes).read(doc);
}

}  // namespace rte::ui
