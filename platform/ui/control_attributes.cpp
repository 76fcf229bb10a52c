// control_attributes.cpp - GetCtrlAttribute, GetCtrlAttributeString and SetCtrlAttribute.
//
// Each attribute has one C type (int, double or text; the value attribute takes the type of the
// control's value). A getter of the wrong type answers RTE_ERR_TYPE_MISMATCH; an attribute the
// control's kind does not have answers RTE_ERR_INVALID_ATTRIBUTE.
#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <cstdarg>
#include <optional>
#include <utility>
#include <variant>

#include "common/cp949.h"
#include "toolkit/codepage.h"
#include "rte.h"
#include "toolkit/variadic_calls.h"
#include "ui/accessibility.h"
#include "ui/control_access.h"
#include "ui/control_values.h"
#include "ui/controls.h"
#include "ui/table_caret.h"
#include "ui/table_editor.h"

namespace rte::ui {
namespace {

enum class AttrType { Int, Double, Text, OfValue, Unknown };

AttrType typeOf(int attribute) {
    switch (attribute) {
    case ATTR_DIMMED:
    case ATTR_VISIBLE:
    case ATTR_LEFT:
    case ATTR_TOP:
    case ATTR_WIDTH:
    case ATTR_HEIGHT:
    case ATTR_HSCROLL_OFFSET:
    case ATTR_CTRL_STYLE:
    case ATTR_TEXT_ITALIC:
    case ATTR_TEXT_UNDERLINE:
    case ATTR_TEXT_STRIKEOUT:
    case ATTR_TEXT_POINT_SIZE:
    case ATTR_TEXT_BOLD:
    case ATTR_TEXT_JUSTIFY:
    case ATTR_CARET_OFFSET:
    case ATTR_FIRST_VISIBLE_LINE:
    case ATTR_ENABLED:
    case ATTR_MAX_ENTRY_LENGTH:
        return AttrType::Int;
    case ATTR_INTERVAL:
    case ATTR_INCREMENT:
        return AttrType::Double;
    case ATTR_TEXT_FONT:
    case ATTR_LABEL_TEXT:
    case ATTR_ON_TEXT:
    case ATTR_OFF_TEXT:
        return AttrType::Text;
    case ATTR_CTRL_VAL:
        return AttrType::OfValue;
    default:
        return AttrType::Unknown;
    }
}

AttrType typeFor(const Control &c, int attribute) {
    const AttrType t = typeOf(attribute);
    if (t != AttrType::OfValue) return t;
    switch (valueTypeOf(c.kind)) {
    case ValueType::Int: return AttrType::Int;
    case ValueType::Double: return AttrType::Double;
    case ValueType::Text: return AttrType::Text;
    case ValueType::None: break;
    }
    return AttrType::Unknown;
}

bool hasTextFont(const Control &c) { return c.kind != Kind::Timer && c.body; }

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
// answer for the last look asked about is kept.
int unscrolledTextStart(const QLineEdit *edit) {
    struct Look {
        QString font;
        bool frame;
        QMargins margins;
        const QStyle *style;
        QSize size;
        bool operator==(const Look &) const = default;
    };
    static std::optional<std::pair<Look, int>> last;
    const Look look{edit->font().key(), edit->hasFrame(), edit->textMargins(), edit->style(),
                    edit->size()};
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
// answer is kept.
int textWidthBeforeCaret(const QLineEdit *edit) {
    struct Measured {
        QString font;
        QString text;
        int caret;
        bool operator==(const Measured &) const = default;
    };
    static std::optional<std::pair<Measured, int>> last;
    Measured now{edit->font().key(), edit->text(), edit->cursorPosition()};
    if (!last || last->first != now) {
        const int width = edit->fontMetrics().horizontalAdvance(now.text.left(now.caret));
        last.emplace(std::move(now), width);
    }
    return last->second;
}

// How many pixels of a one-line entry's text have scrolled out on the left: the caret rectangle
// shows where the text starts now.
int lineEditScroll(QLineEdit *edit) {
    const int caretX = textWidthBeforeCaret(edit);
    const int startNow = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x() - caretX;
    return std::max(0, unscrolledTextStart(edit) - startNow);
}

int getInt(const Control &c, int attribute, int &out) {
    QWidget *body = c.body;
    const bool isTimer = c.kind == Kind::Timer;
    switch (attribute) {
    case ATTR_DIMMED: out = isTimer ? c.dimmed : !body->isEnabled(); return RTE_SUCCESS;
    case ATTR_VISIBLE: out = controlVisible(c) ? 1 : 0; return RTE_SUCCESS;
    case ATTR_LEFT: out = controlRect(c).left(); return RTE_SUCCESS;
    case ATTR_TOP: out = controlRect(c).top(); return RTE_SUCCESS;
    case ATTR_WIDTH: out = controlRect(c).width(); return RTE_SUCCESS;
    case ATTR_HEIGHT: out = controlRect(c).height(); return RTE_SUCCESS;
    case ATTR_CTRL_STYLE: out = c.style; return RTE_SUCCESS;
    case ATTR_TEXT_ITALIC:
    case ATTR_TEXT_UNDERLINE:
    case ATTR_TEXT_STRIKEOUT:
    case ATTR_TEXT_POINT_SIZE:
    case ATTR_TEXT_BOLD: {
        if (!hasTextFont(c)) return RTE_ERR_INVALID_ATTRIBUTE;
        const QFont f = body->font();
        out = attribute == ATTR_TEXT_ITALIC      ? f.italic()
              : attribute == ATTR_TEXT_UNDERLINE ? f.underline()
              : attribute == ATTR_TEXT_STRIKEOUT ? f.strikeOut()
              : attribute == ATTR_TEXT_BOLD      ? f.bold()
                                                 : f.pointSize();
        return RTE_SUCCESS;
    }
    case ATTR_TEXT_JUSTIFY:
        if (c.kind != Kind::String && c.kind != Kind::TextBox && c.kind != Kind::TextMessage)
            return RTE_ERR_INVALID_ATTRIBUTE;
        out = controlJustify(c);
        return RTE_SUCCESS;
    case ATTR_HSCROLL_OFFSET:
        if (auto *edit = qobject_cast<QLineEdit *>(body)) out = lineEditScroll(edit);
        else if (auto *box = qobject_cast<QPlainTextEdit *>(body)) out = box->horizontalScrollBar()->value();
        else if (c.kind == Kind::Table) out = cellEditor(c) ? lineEditScroll(cellEditor(c)) : 0;
        else return RTE_ERR_INVALID_ATTRIBUTE;
        return RTE_SUCCESS;
    case ATTR_CARET_OFFSET:
        if (auto *edit = qobject_cast<QLineEdit *>(body)) out = edit->cursorPosition();
        else if (auto *box = qobject_cast<QPlainTextEdit *>(body)) out = box->textCursor().position();
        else if (c.kind == Kind::Table) {
            const int offset = tableCaretOffset(c.panel, c.id);
            if (offset < 0) return offset;
            out = offset;
        } else return RTE_ERR_INVALID_ATTRIBUTE;
        return RTE_SUCCESS;
    case ATTR_FIRST_VISIBLE_LINE:
        if (auto *box = qobject_cast<QPlainTextEdit *>(body)) {
            // Without wrapping one block is one line, and the vertical scroll counts blocks.
            out = box->verticalScrollBar()->value();
            return RTE_SUCCESS;
        }
        return RTE_ERR_INVALID_ATTRIBUTE;
    case ATTR_ENABLED:
        if (!isTimer) return RTE_ERR_INVALID_ATTRIBUTE;
        out = c.enabled ? 1 : 0;
        return RTE_SUCCESS;
    case ATTR_MAX_ENTRY_LENGTH:
        if (c.kind != Kind::String) return RTE_ERR_INVALID_ATTRIBUTE;
        out = c.maxEntryBytes;
        return RTE_SUCCESS;
    default:
        return RTE_ERR_INVALID_ATTRIBUTE;
    }
}

int getDouble(const Control &c, int attribute, double &out) {
    if (attribute == ATTR_INTERVAL && c.kind == Kind::Timer) {
        out = c.interval;
        return RTE_SUCCESS;
    }
    if (attribute == ATTR_INCREMENT && c.kind == Kind::Numeric) {
        out = static_cast<QDoubleSpinBox *>(c.body.data())->singleStep();
        return RTE_SUCCESS;
    }
    return RTE_ERR_INVALID_ATTRIBUTE;
}

int getText(const Control &c, int attribute, QString &out) {
    switch (attribute) {
    case ATTR_TEXT_FONT:
        if (!hasTextFont(c)) return RTE_ERR_INVALID_ATTRIBUTE;
        out = c.body->font().family();
        return RTE_SUCCESS;
    case ATTR_LABEL_TEXT: out = controlLabel(c); return RTE_SUCCESS;
    case ATTR_ON_TEXT:
    case ATTR_OFF_TEXT:
        if (c.kind != Kind::BinarySwitch) return RTE_ERR_INVALID_ATTRIBUTE;
        out = attribute == ATTR_ON_TEXT ? c.onText : c.offText;
        return RTE_SUCCESS;
    default:
        return RTE_ERR_INVALID_ATTRIBUTE;
    }
}

int setFontPart(Control &c, int attribute, const std::variant<int, QString> &v) {
    if (!hasTextFont(c)) return RTE_ERR_INVALID_ATTRIBUTE;
    QFont f = c.body->font();
    switch (attribute) {
    case ATTR_TEXT_FONT: f.setFamily(std::get<QString>(v)); break;
    case ATTR_TEXT_ITALIC: f.setItalic(std::get<int>(v) != 0); break;
    case ATTR_TEXT_UNDERLINE: f.setUnderline(std::get<int>(v) != 0); break;
    case ATTR_TEXT_STRIKEOUT: f.setStrikeOut(std::get<int>(v) != 0); break;
    case ATTR_TEXT_BOLD: f.setBold(std::get<int>(v) != 0); break;
    case ATTR_TEXT_POINT_SIZE:
        if (std::get<int>(v) < 1) return RTE_ERR_INVALID_ARGUMENT;
        f.setPointSize(std::get<int>(v));
        break;
    default: return RTE_ERR_INVALID_ATTRIBUTE;
    }
    c.body->setFont(f);
    fitToText(c);
    return RTE_SUCCESS;
}

int setInt(Control &c, int attribute, int v) {
    QWidget *body = c.body;
    switch (attribute) {
    case ATTR_DIMMED:
        if (c.kind == Kind::Timer) c.dimmed = v != 0;
        else body->setEnabled(v == 0);
        return RTE_SUCCESS;
    case ATTR_VISIBLE:
        setControlVisible(c, v != 0);
        retellPictureOf(c);
        return RTE_SUCCESS;
    case ATTR_LEFT:
    case ATTR_TOP:
    case ATTR_WIDTH:
    case ATTR_HEIGHT: {
        QRect r = controlRect(c);
        if (attribute == ATTR_LEFT) r.moveLeft(v);
        if (attribute == ATTR_TOP) r.moveTop(v);
        if ((attribute == ATTR_WIDTH || attribute == ATTR_HEIGHT) && v < 0) return RTE_ERR_INVALID_ARGUMENT;
        if (attribute == ATTR_WIDTH) {
            r.setWidth(v);
            c.sizeToText = false;  // a width given by the program holds
        }
        if (attribute == ATTR_HEIGHT) r.setHeight(v);
        setControlRect(c, r);
        return RTE_SUCCESS;
    }
    case ATTR_TEXT_ITALIC:
    case ATTR_TEXT_UNDERLINE:
    case ATTR_TEXT_STRIKEOUT:
    case ATTR_TEXT_POINT_SIZE:
    case ATTR_TEXT_BOLD:
        return setFontPart(c, attribute, v);
    case ATTR_TEXT_JUSTIFY:
        if (c.kind != Kind::String && c.kind != Kind::TextBox && c.kind != Kind::TextMessage)
            return RTE_ERR_INVALID_ATTRIBUTE;
        return setControlJustify(c, v) ? RTE_SUCCESS : RTE_ERR_INVALID_ARGUMENT;
    case ATTR_HSCROLL_OFFSET:
        // Only a text box scrolls by itself; a one-line entry follows its caret.
        if (auto *box = qobject_cast<QPlainTextEdit *>(body)) {
            box->horizontalScrollBar()->setValue(v);
            return RTE_SUCCESS;
        }
        return RTE_ERR_INVALID_ATTRIBUTE;
    case ATTR_CARET_OFFSET:
        if (v < 0) return RTE_ERR_INVALID_ARGUMENT;
        if (auto *edit = qobject_cast<QLineEdit *>(body)) {
            edit->setCursorPosition(v);
        } else if (auto *box = qobject_cast<QPlainTextEdit *>(body)) {
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(std::min(v, box->document()->characterCount() - 1));
            box->setTextCursor(cursor);
        } else if (c.kind == Kind::Table) {
            return setTableCaretOffset(c.panel, c.id, v);
        } else {
            return RTE_ERR_INVALID_ATTRIBUTE;
        }
        return RTE_SUCCESS;
    case ATTR_FIRST_VISIBLE_LINE:
        if (auto *box = qobject_cast<QPlainTextEdit *>(body)) {
            if (v < 0) return RTE_ERR_INVALID_ARGUMENT;
            box->verticalScrollBar()->setValue(v);
            return RTE_SUCCESS;
        }
        return RTE_ERR_INVALID_ATTRIBUTE;
    case ATTR_ENABLED:
        if (c.kind != Kind::Timer) return RTE_ERR_INVALID_ATTRIBUTE;
        setTimerEnabled(c, v != 0);
        return RTE_SUCCESS;
    case ATTR_MAX_ENTRY_LENGTH:
        if (c.kind != Kind::String) return RTE_ERR_INVALID_ATTRIBUTE;
        if (v < 0) return RTE_ERR_INVALID_ARGUMENT;
        setStringMaxEntry(c, v);
        return RTE_SUCCESS;
    case ATTR_CTRL_STYLE:  // fixed when the control is made
    default:
        return RTE_ERR_INVALID_ATTRIBUTE;
    }
}

int setDouble(Control &c, int attribute, double v) {
    if (attribute == ATTR_INTERVAL && c.kind == Kind::Timer) {
        if (!(v >= 0.0)) return RTE_ERR_INVALID_ARGUMENT;
        setTimerInterval(c, v);
        return RTE_SUCCESS;
    }
    if (attribute == ATTR_INCREMENT && c.kind == Kind::Numeric) {
        static_cast<QDoubleSpinBox *>(c.body.data())->setSingleStep(v);
        return RTE_SUCCESS;
    }
    return RTE_ERR_INVALID_ATTRIBUTE;
}

int setText(Control &c, int attribute, const QString &v) {
    switch (attribute) {
    case ATTR_TEXT_FONT: return setFontPart(c, attribute, v);
    case ATTR_LABEL_TEXT:
        setControlLabel(c, v);
        if (auto panel = findPanel(c.panel)) describeControl(*panel, c);
        return RTE_SUCCESS;
    case ATTR_ON_TEXT:
    case ATTR_OFF_TEXT:
        if (c.kind != Kind::BinarySwitch) return RTE_ERR_INVALID_ATTRIBUTE;
        setSwitchTexts(c, attribute == ATTR_ON_TEXT ? v : c.onText,
                       attribute == ATTR_OFF_TEXT ? v : c.offText);
        return RTE_SUCCESS;
    default:
        return RTE_ERR_INVALID_ATTRIBUTE;
    }
}

}  // namespace
}  // namespace rte::ui

using namespace rte::ui;

extern "C" {

RTE_API int GetCtrlAttribute(int panel, int control, int attribute, void *value) {
    int result;
    auto c = controlFor(panel, control, result);
    if (!c) return result;
    switch (typeFor(*c, attribute)) {
    case AttrType::Unknown: return RTE_ERR_INVALID_ATTRIBUTE;
    case AttrType::Text: return RTE_ERR_TYPE_MISMATCH;  // read with GetCtrlAttributeString
    default: break;
    }
    if (!value) return RTE_ERR_INVALID_ARGUMENT;
    if (attribute == ATTR_CTRL_VAL) return writeNumericValue(*c, value);
    if (typeFor(*c, attribute) == AttrType::Double) {
        double d = 0;
        result = getDouble(*c, attribute, d);
        if (result == RTE_SUCCESS) *static_cast<double *>(value) = d;
        return result;
    }
    int i = 0;
    result = getInt(*c, attribute, i);
    if (result == RTE_SUCCESS) *static_cast<int *>(value) = i;
    return result;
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
    QString text;
    result = getText(*c, attribute, text);
    if (result != RTE_SUCCESS) return result;
    if (!buffer || bufferSize == 0) return RTE_ERR_INVALID_ARGUMENT;
    zeb::cp949::copyBounded(buffer, bufferSize, rte::toCp949(text));
    return RTE_SUCCESS;
}

int vSetCtrlAttribute(int panel, int control, int attribute, va_list args) {
    int result;
    auto c = controlFor(panel, control, result);
    if (!c) return result;
    if (attribute == ATTR_CTRL_VAL) {
        result = setValueFromArguments(*c, args);
    } else {
        switch (typeOf(attribute)) {
        case AttrType::Int: result = setInt(*c, attribute, va_arg(args, int)); break;
        case AttrType::Double: result = setDouble(*c, attribute, va_arg(args, double)); break;
        case AttrType::Text: result = setText(*c, attribute, rte::fromCp949(va_arg(args, const char *))); break;
        default: result = RTE_ERR_INVALID_ATTRIBUTE; break;
        }
    }
    return result;
}

}  // extern "C"
