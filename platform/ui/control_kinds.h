// SPDX-License-Identifier: MIT
// control_kinds.h - what each kind of control is, as data: the one place a kind is described.
//
// The panel-file reader, the control calls (NewCtrl, the value calls, Get/SetCtrlAttribute) and
// the text-box and table queries all read these descriptions instead of testing kinds or styles
// themselves, so a new kind is one more entry in control_kinds.cpp.
#ifndef RTE_UI_CONTROL_KINDS_H
#define RTE_UI_CONTROL_KINDS_H

#include <QString>
#include <QStringView>
#include <span>
#include <variant>
#include <vector>

#include "ui/controls.h"
#include "ui/model.h"

class QWidget;

namespace rte::ui {

// Where a control's caption (ATTR_LABEL_TEXT) goes.
enum class LabelPlacement {
    Above,    // a separate label above the body, moving with it
    OnBody,   // the body shows it itself (buttons, check boxes)
    IsValue,  // the caption is the shown text (text messages)
    Stored,   // kept though never shown (timers have no widget)
};

// The C type of an attribute crossing Get/SetCtrlAttribute; OfValue follows the control's value.
enum class AttrType { Int, Double, Text, OfValue, Unknown };

// An attribute's value inside the engine, texts already converted from CP949.
using AttrValue = std::variant<int, double, QString>;

// One attribute a kind has. The getter fills the alternative of `type`; the setter is given it.
// Both answer RTE_SUCCESS or a negative RTE_ERR_ code. A null setter: the attribute is fixed.
struct AttributeAccess {
    int attribute = 0;
    AttrType type = AttrType::Unknown;
    int (*get)(const Control &, AttrValue &) = nullptr;
    int (*set)(Control &, const AttrValue &) = nullptr;
};

struct KindDescription {
    Kind kind;
    const char *fileName;  // the "kind" key of a panel file
    int style;             // its CTRL_ style, made by NewCtrl and by a panel file by default
    int otherStyle;        // a second style of the same kind (the _LS form), or = style
    ValueType value;       // the C type of its value
    LabelPlacement label;
    int defaultWidth, defaultHeight;     // 0: the widget's own preferred width or height
    QWidget *(*make)(QWidget *surface);  // its body on the panel surface; null: no widget
    // Its value (ATTR_CTRL_VAL, Get/SetCtrlVal) in the alternative of `value`; null: none. The
    // writer answers RTE_SUCCESS or why it refused the value (a number outside the range).
    Value (*readValue)(const Control &);
    int (*writeValue)(Control &, const Value &);
    std::span<const AttributeAccess> attributes;  // every attribute but ATTR_CTRL_VAL

    bool hasStyle(int s) const { return s == style || s == otherStyle; }
};

// Every kind, in the order of the Kind enumeration.
std::span<const KindDescription> controlKinds();
const KindDescription &describe(Kind kind);

// The kind of a CTRL_ style, or of a panel file's kind name; nothing when unknown.
const KindDescription *kindOfStyle(int style);
const KindDescription *kindNamed(QStringView fileName);

// The keys a control of `kind` may have in a panel file: those every control has, then "font"
// for a kind with a widget, "value" for a kind with a value, then the kind's own.
std::vector<const char *> panelFileKeys(const KindDescription &kind);
// Every key any kind of control may have, each once.
std::vector<const char *> anyControlKeys();

// How the kind reads and writes `attribute`, or null when the kind does not have it.
const AttributeAccess *findAttribute(const KindDescription &kind, int attribute);
// The C type of an attribute, whichever kind has it; Unknown when no kind has it.
AttrType attributeType(int attribute);

}  // namespace rte::ui

#endif
