// SPDX-License-Identifier: MIT
// control_attributes.cpp - GetCtrlAttribute, GetCtrlAttributeString and SetCtrlAttribute, and
// the getters and setters the kind descriptions (control_kinds.cpp) list for each attribute.
//
// Each attribute has one C type (int, double or text; the value attribute takes the type of the
// control's value). A getter of the wrong type answers RTE_ERR_TYPE_MISMATCH; an attribute the
// control's kind does not have answers RTE_ERR_INVALID_ATTRIBUTE.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <cstdarg>
#include <utility>
#include <variant>

#include "common/cp949.h"
#include "rte.h"
#include "toolkit/codepage.h"
#include "toolkit/variadic_calls.h"
#include "ui/accessibility.h"
#include "ui/attribute_accessors.h"
#include "ui/control_access.h"
#include "ui/control_kinds.h"
#include "ui/control_values.h"
#include "ui/controls.h"
#include "ui/simple_widgets.h"
#include "ui/table_caret.h"
#include "ui/table_editor.h"
#include "ui/typed_values.h"

namespace rte::ui {
namespace {

// A table's cell editor, while the user edits a cell.
QLineEdit *cellEditor(const Control &c) {
    const auto *table = qobject_cast<QTableWidget *>(c.body);
    if (!table) return nullptr;
    const auto open = openCellEditor(*table);
    return open ? open->editor : nullptr;
}

// Where an empty entry of this look would start its text: Qt keeps its scroll position private,
// so an untouched twin of the entry shows where the text starts unscrolled. Building the twin
// costs tens of microseconds and the input-method placement asks ten times a second, so the
// answer for the look last asked about is kept with the control.
int unscrolledTextStart(const QLineEdit *edit, EntryMeasures &measures) {
    const EntryMeasures::Look look{edit->font().key(), edit->hasFrame(), edit->textMargins(),
                                   edit->style(), edit->size()};
    auto &last = measures.unscrolledStart;
    if (!last || last->first != look) {
        QLineEdit twin;
        twin.setFont(edit->font());
        twin.setFrame(look.frame);
        twin.setTextMargins(look.margins);
        twin.setStyle(edit->style());
        twin.resize(look.size);
        last.emplace(look, twin.inputMethodQuery(Qt::ImCursorRectangle).toRect().x());
    }
    return last->second;
}

// Width of an entry's text before its caret. Shaping a long Korean text takes tens of
// microseconds; the placement reads the scroll twice per tick of an unchanged entry, so the last
// answer is kept with the control.
int textWidthBeforeCaret(const QLineEdit *edit, EntryMeasures &measures) {
    EntryMeasures::Caret now{edit->font().key(), edit->text(), edit->cursorPosition()};
    auto &last = measures.widthBeforeCaret;
    if (!last || last->first != now) {
        const int width = edit->fontMetrics().horizontalAdvance(now.text.left(now.caret));
        last.emplace(std::move(now), width);
    }
    return last->second;
}

// How many pixels of a one-line entry's text have scrolled out on the left: the caret rectangle
// shows where the text starts now.
int lineEditScroll(QLineEdit *edit, EntryMeasures &measures) {
    const int caretX = textWidthBeforeCaret(edit, measures);
    const int startNow = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x() - caretX;
    return std::max(0, unscrolledTextStart(edit, measures) - startNow);
}

int flag(const AttrValue &v) {
    return std::get<int>(v) != 0;
}

int answer(AttrValue &out, AttrValue value) {
    out = std::move(value);
    return RTE_SUCCESS;
}

// Changes one part of the control's font; a text message made without a width fits its text.
template <typename Change>
int changeFont(Control &c, Change change) {
    QFont f = c.body->font();
    change(f);
    c.body->setFont(f);
    fitToText(c);
    return RTE_SUCCESS;
}

int setEdge(Control &c, void (QRect::*move)(int), int v) {
    QRect r = controlRect(c);
    (r.*move)(v);
    setControlRect(c, r);
    return RTE_SUCCESS;
}

}  // namespace

namespace attr {

int getDimmed(const Control &c, AttrValue &out) {
    return answer(out, !c.body->isEnabled() ? 1 : 0);
}
int setDimmed(Control &c, const AttrValue &v) {
    c.body->setEnabled(!flag(v));
    return RTE_SUCCESS;
}
int getStoredDimmed(const Control &c, AttrValue &out) {
    return answer(out, c.dimmed ? 1 : 0);
}
int setStoredDimmed(Control &c, const AttrValue &v) {
    c.dimmed = flag(v);
    return RTE_SUCCESS;
}

int getVisible(const Control &c, AttrValue &out) {
    return answer(out, controlVisible(c) ? 1 : 0);
}
int setVisible(Control &c, const AttrValue &v) {
    setControlVisible(c, flag(v));
    retellPictureOf(c);
    return RTE_SUCCESS;
}

int getLeft(const Control &c, AttrValue &out) {
    return answer(out, controlRect(c).left());
}
int getTop(const Control &c, AttrValue &out) {
    return answer(out, controlRect(c).top());
}
int getWidth(const Control &c, AttrValue &out) {
    return answer(out, controlRect(c).width());
}
int getHeight(const Control &c, AttrValue &out) {
    return answer(out, controlRect(c).height());
}
int setLeft(Control &c, const AttrValue &v) {
    return setEdge(c, &QRect::moveLeft, std::get<int>(v));
}
int setTop(Control &c, const AttrValue &v) {
    return setEdge(c, &QRect::moveTop, std::get<int>(v));
}
int setWidth(Control &c, const AttrValue &v) {
    if (std::get<int>(v) < 0) return RTE_ERR_INVALID_ARGUMENT;
    c.sizeToText = false;  // a width given by the program holds
    return setEdge(c, &QRect::setWidth, std::get<int>(v));
}
int setHeight(Control &c, const AttrValue &v) {
    if (std::get<int>(v) < 0) return RTE_ERR_INVALID_ARGUMENT;
    return setEdge(c, &QRect::setHeight, std::get<int>(v));
}

int getStyle(const Control &c, AttrValue &out) {
    return answer(out, c.style);
}

int getLabel(const Control &c, AttrValue &out) {
    return answer(out, controlLabel(c));
}
int setLabel(Control &c, const AttrValue &v) {
    setControlLabel(c, std::get<QString>(v));
    if (auto panel = findPanel(c.panel)) describeControl(*panel, c);
    return RTE_SUCCESS;
}

int getFont(const Control &c, AttrValue &out) {
    return answer(out, c.body->font().family());
}
int getItalic(const Control &c, AttrValue &out) {
    return answer(out, c.body->font().italic() ? 1 : 0);
}
int getUnderline(const Control &c, AttrValue &out) {
    return answer(out, c.body->font().underline() ? 1 : 0);
}
int getStrikeout(const Control &c, AttrValue &out) {
    return answer(out, c.body->font().strikeOut() ? 1 : 0);
}
int getPointSize(const Control &c, AttrValue &out) {
    return answer(out, c.body->font().pointSize());
}
int getBold(const Control &c, AttrValue &out) {
    return answer(out, c.body->font().bold() ? 1 : 0);
}
int setFont(Control &c, const AttrValue &v) {
    return changeFont(c, [&](QFont &f) { f.setFamily(std::get<QString>(v)); });
}
int setItalic(Control &c, const AttrValue &v) {
    return changeFont(c, [&](QFont &f) { f.setItalic(flag(v)); });
}
int setUnderline(Control &c, const AttrValue &v) {
    return changeFont(c, [&](QFont &f) { f.setUnderline(flag(v)); });
}
int setStrikeout(Control &c, const AttrValue &v) {
    return changeFont(c, [&](QFont &f) { f.setStrikeOut(flag(v)); });
}
int setPointSize(Control &c, const AttrValue &v) {
    if (std::get<int>(v) < 1) return RTE_ERR_INVALID_ARGUMENT;
    return changeFont(c, [&](QFont &f) { f.setPointSize(std::get<int>(v)); });
}
int setBold(Control &c, const AttrValue &v) {
    return changeFont(c, [&](QFont &f) { f.setBold(flag(v)); });
}

int getJustify(const Control &c, AttrValue &out) {
    return answer(out, controlJustify(c));
}
int setJustify(Control &c, const AttrValue &v) {
    return setControlJustify(c, std::get<int>(v)) ? RTE_SUCCESS : RTE_ERR_INVALID_ARGUMENT;
}

int getEntryScroll(const Control &c, AttrValue &out) {
    return answer(out, lineEditScroll(static_cast<QLineEdit *>(c.body.data()), c.measures));
}
int getEntryCaret(const Control &c, AttrValue &out) {
    return answer(out, static_cast<QLineEdit *>(c.body.data())->cursorPosition());
}
int setEntryCaret(Control &c, const AttrValue &v) {
    static_cast<QLineEdit *>(c.body.data())->setCursorPosition(std::get<int>(v));
    return RTE_SUCCESS;
}
int getMaxEntryLength(const Control &c, AttrValue &out) {
    return answer(out, c.maxEntryBytes);
}
int setMaxEntryLength(Control &c, const AttrValue &v) {
    if (std::get<int>(v) < 0) return RTE_ERR_INVALID_ARGUMENT;
    setMaxEntryBytes(c, std::get<int>(v));
    return RTE_SUCCESS;
}

int getBoxScroll(const Control &c, AttrValue &out) {
    return answer(out,
                  static_cast<QPlainTextEdit *>(c.body.data())->horizontalScrollBar()->value());
}
int setBoxScroll(Control &c, const AttrValue &v) {
    static_cast<QPlainTextEdit *>(c.body.data())->horizontalScrollBar()->setValue(std::get<int>(v));
    return RTE_SUCCESS;
}
int getBoxCaret(const Control &c, AttrValue &out) {
    return answer(out, static_cast<QPlainTextEdit *>(c.body.data())->textCursor().position());
}
int setBoxCaret(Control &c, const AttrValue &v) {
    auto *box = static_cast<QPlainTextEdit *>(c.body.data());
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(std::min(std::get<int>(v), box->document()->characterCount() - 1));
    box->setTextCursor(cursor);
    return RTE_SUCCESS;
}
// The vertical scroll counts the rows shown; a line (a block) takes several when wrapped.
int getFirstVisibleLine(const Control &c, AttrValue &out) {
    const auto *box = static_cast<QPlainTextEdit *>(c.body.data());
    const QTextBlock top =
        box->document()->findBlockByLineNumber(box->verticalScrollBar()->value());
    return answer(out, top.isValid() ? top.blockNumber() : 0);
}
int setFirstVisibleLine(Control &c, const AttrValue &v) {
    if (std::get<int>(v) < 0) return RTE_ERR_INVALID_ARGUMENT;
    auto *box = static_cast<QPlainTextEdit *>(c.body.data());
    const QTextBlock line = box->document()->findBlockByNumber(std::get<int>(v));
    // A line past the end scrolls as far as the box goes.
    box->verticalScrollBar()->setValue(line.isValid() ? line.firstLineNumber()
                                                      : box->verticalScrollBar()->maximum());
    return RTE_SUCCESS;
}
int getWordWrap(const Control &c, AttrValue &out) {
    return answer(
        out, static_cast<QPlainTextEdit *>(c.body.data())->lineWrapMode() == QPlainTextEdit::NoWrap
                 ? 0
                 : 1);
}
int setWordWrap(Control &c, const AttrValue &v) {
    setBoxWrapping(*static_cast<QPlainTextEdit *>(c.body.data()), flag(v));
    return RTE_SUCCESS;
}

int getCellScroll(const Control &c, AttrValue &out) {
    QLineEdit *editor = cellEditor(c);
    return answer(out, editor ? lineEditScroll(editor, c.measures) : 0);
}
int getTableCaret(const Control &c, AttrValue &out) {
    const int offset = tableCaretOffset(c.panel, c.id);
    if (offset < 0) return offset;
    return answer(out, offset);
}
int setTableCaret(Control &c, const AttrValue &v) {
    return setTableCaretOffset(c.panel, c.id, std::get<int>(v));
}

int getIncrement(const Control &c, AttrValue &out) {
    return answer(out, static_cast<QDoubleSpinBox *>(c.body.data())->singleStep());
}
int setIncrement(Control &c, const AttrValue &v) {
    static_cast<QDoubleSpinBox *>(c.body.data())->setSingleStep(std::get<double>(v));
    return RTE_SUCCESS;
}
int getMinimum(const Control &c, AttrValue &out) {
    return answer(out, c.minimum);
}
int getMaximum(const Control &c, AttrValue &out) {
    return answer(out, c.maximum);
}
int setMinimum(Control &c, const AttrValue &v) {
    return setNumericRange(c, std::get<double>(v), c.maximum);
}
int setMaximum(Control &c, const AttrValue &v) {
    return setNumericRange(c, c.minimum, std::get<double>(v));
}

int getOnText(const Control &c, AttrValue &out) {
    return answer(out, c.onText);
}
int getOffText(const Control &c, AttrValue &out) {
    return answer(out, c.offText);
}
int setOnText(Control &c, const AttrValue &v) {
    setSwitchTexts(c, std::get<QString>(v), c.offText);
    return RTE_SUCCESS;
}
int setOffText(Control &c, const AttrValue &v) {
    setSwitchTexts(c, c.onText, std::get<QString>(v));
    return RTE_SUCCESS;
}

int getEnabled(const Control &c, AttrValue &out) {
    return answer(out, c.enabled ? 1 : 0);
}
int setEnabled(Control &c, const AttrValue &v) {
    setTimerEnabled(c, flag(v));
    return RTE_SUCCESS;
}
int getInterval(const Control &c, AttrValue &out) {
    return answer(out, c.interval);
}
int setInterval(Control &c, const AttrValue &v) {
    if (!(std::get<double>(v) >= 0.0)) return RTE_ERR_INVALID_ARGUMENT;
    setTimerInterval(c, std::get<double>(v));
    return RTE_SUCCESS;
}

}  // namespace attr

namespace {

// The C type of `attribute` on this control: the value attribute takes its value's type.
AttrType typeFor(const Control &c, int attribute) {
    const AttrType t = attributeType(attribute);
    return t == AttrType::OfValue ? valueAttrType(c.kind) : t;
}

// Reads an attribute other than the value through the kind's description.
int readAttribute(const Control &c, int attribute, AttrValue &out) {
    const AttributeAccess *access = findAttribute(describe(c.kind), attribute);
    if (!access || !access->get) return RTE_ERR_INVALID_ATTRIBUTE;
    return access->get(c, out);
}

int writeAttribute(Control &c, int attribute, const AttrValue &value) {
    const AttributeAccess *access = findAttribute(describe(c.kind), attribute);
    if (!access || !access->set) return RTE_ERR_INVALID_ATTRIBUTE;
    return access->set(c, value);
}

// Sets an attribute from a value of any C type, converted to the attribute's.
int setAttributeAs(Control &c, int attribute, const AttrValue &given) {
    if (attribute == ATTR_CTRL_VAL) return setValueAs(c, given);
    const AttrType type = attributeType(attribute);
    if (type == AttrType::Unknown) return RTE_ERR_INVALID_ATTRIBUTE;
    const auto value = convertTo(given, type);
    if (!value) return RTE_ERR_TYPE_MISMATCH;
    // A negative caret offset is a wrong argument for any control, even one without a caret.
    if (attribute == ATTR_CARET_OFFSET && std::get<int>(*value) < 0)
        return RTE_ERR_INVALID_ARGUMENT;
    return writeAttribute(c, attribute, *value);
}

// Reads an attribute into an int or a double of the caller, converted from the attribute's type.
template <typename T>
int readAttributeInto(const Control &c, int attribute, T *out) {
    AttrValue value;
    if (attribute == ATTR_CTRL_VAL) return readValueInto(c, out);
    int result = readAttribute(c, attribute, value);
    if (result == RTE_SUCCESS) {
        const auto converted = convertTo(value, kTypeOf<T>);
        if (converted) value = *converted;
        result = converted ? RTE_SUCCESS : RTE_ERR_TYPE_MISMATCH;
    }
    return deliver(result, value, out);
}

}  // namespace
}  // namespace rte::ui

using namespace rte::ui;

extern "C" {

RTE_API int GetCtrlAttribute(int panel, int control, int attribute, void *value) {
    int result;
    auto c = controlFor(panel, control, result);
    if (!c) return result;
    const AttrType type = typeFor(*c, attribute);
    switch (type) {
        case AttrType::Unknown:
            return RTE_ERR_INVALID_ATTRIBUTE;
        case AttrType::Text:
            return RTE_ERR_TYPE_MISMATCH;  // read with GetCtrlAttributeString
        default:
            break;
    }
    if (!value) return RTE_ERR_INVALID_ARGUMENT;
    if (attribute == ATTR_CTRL_VAL) return writeNumericValue(*c, value);
    AttrValue read;
    result = readAttribute(*c, attribute, read);
    if (result != RTE_SUCCESS) return result;
    if (type == AttrType::Double)
        *static_cast<double *>(value) = std::get<double>(read);
    else
        *static_cast<int *>(value) = std::get<int>(read);
    return RTE_SUCCESS;
}

RTE_API int GetCtrlAttributeInt(int panel, int control, int attribute, int *value) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? readAttributeInto(*c, attribute, value) : result;
}

RTE_API int GetCtrlAttributeDouble(int panel, int control, int attribute, double *value) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? readAttributeInto(*c, attribute, value) : result;
}

RTE_API int GetCtrlAttributeString(int panel, int control, int attribute, char *buffer,
                                   size_t bufferSize) {
    int result;
    auto c = controlFor(panel, control, result);
    if (!c) return result;
    const AttrType type = typeFor(*c, attribute);
    if (type == AttrType::Unknown) return RTE_ERR_INVALID_ATTRIBUTE;
    if (type != AttrType::Text) return RTE_ERR_TYPE_MISMATCH;
    if (attribute == ATTR_CTRL_VAL) return copyValueText(*c, buffer, bufferSize);
    AttrValue text;
    result = readAttribute(*c, attribute, text);
    if (result != RTE_SUCCESS) return result;
    if (!buffer || bufferSize == 0) return RTE_ERR_INVALID_ARGUMENT;
    zeb::cp949::copyBounded(buffer, bufferSize, rte::toCp949(std::get<QString>(text)));
    return RTE_SUCCESS;
}

int vSetCtrlAttribute(int panel, int control, int attribute, va_list args) {
    int result;
    auto c = controlFor(panel, control, result);
    if (!c) return result;
    // The one C type a variadic caller may pass is the attribute's.
    switch (attribute == ATTR_CTRL_VAL ? AttrType::OfValue : attributeType(attribute)) {
        case AttrType::OfValue:
            return setValueFromArguments(*c, args);
        case AttrType::Int:
            return setAttributeAs(*c, attribute, va_arg(args, int));
        case AttrType::Double:
            return setAttributeAs(*c, attribute, va_arg(args, double));
        case AttrType::Text:
            return setAttributeAs(*c, attribute, rte::fromCp949(va_arg(args, const char *)));
        case AttrType::Unknown:
            break;
    }
    return RTE_ERR_INVALID_ATTRIBUTE;
}

RTE_API int SetCtrlAttributeInt(int panel, int control, int attribute, int value) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? setAttributeAs(*c, attribute, value) : result;
}

RTE_API int SetCtrlAttributeDouble(int panel, int control, int attribute, double value) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? setAttributeAs(*c, attribute, value) : result;
}

RTE_API int SetCtrlAttributeString(int panel, int control, int attribute, const char *value) {
    int result;
    auto c = controlFor(panel, control, result);
    return c ? setAttributeAs(*c, attribute, rte::fromCp949(value)) : result;
}

}  // extern "C"
