// controls.cpp - the widgets behind each kind of control, and what the user sees of them.
#include "ui/controls.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cmath>
#include <limits>

#include "toolkit/codepage.h"
#include "ui/control_events.h"
#include "ui/cp949_input.h"
#include "ui/panel_window.h"
#include "ui/simple_widgets.h"
#include "ui/table_editor.h"

namespace rte::ui {
namespace {

// Kinds whose caption is a label above the body; buttons and check boxes carry it themselves,
// a text message's caption is its text.
bool hasSeparateLabel(Kind kind) {
    switch (kind) {
    case Kind::CheckBox:
    case Kind::CommandButton:
    case Kind::TextMessage:
    case Kind::Timer:
        return false;
    default:
        return true;
    }
}

QWidget *makeBody(Kind kind, QWidget *surface) {
    switch (kind) {
    case Kind::TextMessage: {
        auto *label = new QLabel(surface);
        label->setTextFormat(Qt::PlainText);  // a text that looks like markup is shown as typed
        return label;
    }
    case Kind::String: {
        auto *edit = new QLineEdit(surface);
        edit->setValidator(new Cp949Validator(edit));
        return edit;
    }
    case Kind::Numeric: {
        auto *spin = new QDoubleSpinBox(surface);
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::OmitGroupSeparator);
        spin->setLocale(c);
        spin->setDecimals(2);
        // A numeric control has no range of its own.
        spin->setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
        spin->setKeyboardTracking(false);  // typed text counts once taken (Enter or leaving)
        spin->setSingleStep(1.0);
        return spin;
    }
    case Kind::CheckBox:
        return new QCheckBox(surface);
    case Kind::CommandButton:
        return new QPushButton(surface);
    case Kind::BinarySwitch: {
        auto *button = new QPushButton(surface);
        button->setCheckable(true);
        return button;
    }
    case Kind::Led:
        return new LedWidget(surface);
    case Kind::Canvas:
        return new CanvasWidget(surface);
    case Kind::Decoration: {
        auto *frame = new QFrame(surface);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->lower();  // decorations sit behind the controls they frame
        return frame;
    }
    case Kind::TextBox: {
        auto *box = new Cp949PlainTextEdit(surface);
        // Lines end only at line breaks: the line queries count what the user sees.
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setWordWrapMode(QTextOption::NoWrap);
        return box;
    }
    case Kind::Table: {
        auto *table = new QTableWidget(surface);
        useCellEditors(*table);
        return table;
    }
    case Kind::Timer:
        return nullptr;
    }
    return nullptr;
}

QSize defaultSize(Kind kind, QWidget *body) {
    const int lineHeight = body ? body->sizeHint().height() : 0;
    switch (kind) {
    case Kind::String:
        return {150, lineHeight};
    case Kind::Numeric:
        return {100, lineHeight};
    case Kind::BinarySwitch:
        return {60, lineHeight};
    case Kind::Led:
        return {18, 18};
    case Kind::Canvas:
        return {100, 100};
    case Kind::Decoration:
        return {100, 50};
    case Kind::TextBox:
        return {200, 100};
    case Kind::Table:
        return {300, 150};
    default:
        return body ? body->sizeHint() : QSize();
    }
}

void placeLabel(Control &c) {
    if (!c.label || !c.body) return;
    c.label->adjustSize();
    const QRect body = c.body->geometry();
    c.label->move(body.left(), body.top() - c.label->height());
    c.label->setVisible(c.body->isVisibleTo(c.body->parentWidget()) && !c.label->text().isEmpty());
}

Qt::Alignment alignmentOf(int justify) {
    switch (justify) {
    case JUSTIFY_RIGHT:
        return Qt::AlignRight;
    case JUSTIFY_CENTER:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

int justifyOf(Qt::Alignment a) {
    if (a & Qt::AlignRight) return JUSTIFY_RIGHT;
    if (a & Qt::AlignHCenter) return JUSTIFY_CENTER;
    return JUSTIFY_LEFT;
}

// Runs a change of the widget that must not be reported to the program as the user's.
template <typename F>
void asProgram(Control &c, F change) {
    const bool before = c.settingValue;
    c.settingValue = true;
    change();
    c.settingValue = before;
}

}  // namespace

std::optional<Kind> kindOfStyle(int style) {
    static constexpr struct {
        int style;
        Kind kind;
    } kStyles[] = {
        {CTRL_STRING, Kind::String},          {CTRL_STRING_LS, Kind::String},
        {CTRL_TEXT_BOX, Kind::TextBox},       {CTRL_TEXT_BOX_LS, Kind::TextBox},
        {CTRL_TABLE, Kind::Table},            {CTRL_TABLE_LS, Kind::Table},
        {CTRL_TIMER, Kind::Timer},            {CTRL_TEXT_MSG, Kind::TextMessage},
        {CTRL_NUMERIC, Kind::Numeric},        {CTRL_CHECK_BOX, Kind::CheckBox},
        {CTRL_COMMAND_BUTTON, Kind::CommandButton}, {CTRL_BINARY_SWITCH, Kind::BinarySwitch},
        {CTRL_LED, Kind::Led},                {CTRL_CANVAS, Kind::Canvas},
        {CTRL_DECORATION, Kind::Decoration},
    };
    for (const auto &s : kStyles)
        if (s.style == style) return s.kind;
    return std::nullopt;
}

std::shared_ptr<Control> createControl(Panel &panel, int id, Kind kind, int style,
                                       const QString &label, int top, int left) {
    auto control = addControl(panel, id, kind, style);
    if (kind == Kind::Timer) {
        // The timer belongs to the panel's window, so it goes when the panel goes.
        control->timer = new QTimer(panel.window);
        control->timer->setTimerType(Qt::PreciseTimer);
        control->timerLeft = left;
        control->timerTop = top;
        control->storedLabel = label;
        setTimerInterval(*control, control->interval);
        wireControlSignals(control);
        setTimerEnabled(*control, true);
        return control;
    }
    QWidget *surface = panel.surface;
    control->body = makeBody(kind, surface);
    if (hasSeparateLabel(kind)) {
        control->label = new QLabel(surface);
        control->label->setTextFormat(Qt::PlainText);
    }
    control->sizeToText = kind == Kind::TextMessage;
    setControlLabel(*control, label);
    if (kind == Kind::BinarySwitch) refreshSwitchText(*control);
    setControlRect(*control, QRect(QPoint(left, top), defaultSize(kind, control->body)));
    control->body->setVisible(true);
    placeLabel(*control);
    watchControlWidget(control, control->body);
    wireControlSignals(control);
    return control;
}

bool setControlValue(Control &c, const Value &value) {
    QWidget *body = c.body;
    if (!body) return false;
    switch (c.kind) {
    case Kind::TextMessage: {
        auto *label = static_cast<QLabel *>(body);
        label->setText(std::get<QString>(value));
        fitToText(c);
        return true;
    }
    case Kind::String:
        asProgram(c, [&] {
            setGivenText(*static_cast<QLineEdit *>(body),
                         fitCp949(std::get<QString>(value), c.maxEntryBytes));
        });
        c.modifiedSinceCommit = false;
        return true;
    case Kind::TextBox:
        asProgram(c, [&] { static_cast<QPlainTextEdit *>(body)->setPlainText(std::get<QString>(value)); });
        c.modifiedSinceCommit = false;
        return true;
    case Kind::Numeric:
        c.numericValue = std::get<double>(value);
        asProgram(c, [&] { static_cast<QDoubleSpinBox *>(body)->setValue(c.numericValue); });
        return true;
    case Kind::CheckBox:
    case Kind::BinarySwitch:
        static_cast<QAbstractButton *>(body)->setChecked(std::get<int>(value) != 0);
        if (c.kind == Kind::BinarySwitch) refreshSwitchText(c);
        return true;
    case Kind::Led:
        static_cast<LedWidget *>(body)->setOn(std::get<int>(value) != 0);
        return true;
    default:
        return false;
    }
}

Value controlValue(const Control &c) {
    QWidget *body = c.body;
    if (!body) return NoValue{};
    switch (c.kind) {
    case Kind::TextMessage:
        return Value(static_cast<QLabel *>(body)->text());
    case Kind::String:
        return Value(static_cast<QLineEdit *>(body)->text());
    case Kind::TextBox:
        return Value(static_cast<QPlainTextEdit *>(body)->toPlainText());
    case Kind::Numeric:
        return Value(c.numericValue);
    case Kind::CheckBox:
    case Kind::BinarySwitch:
        return Value(static_cast<QAbstractButton *>(body)->isChecked() ? 1 : 0);
    case Kind::Led:
        return Value(static_cast<LedWidget *>(body)->isOn() ? 1 : 0);
    default:
        return NoValue{};
    }
}

std::string valueTextCp949(const Control &c, const QString &shown) {
    if (c.kind != Kind::String && c.kind != Kind::TextBox) return toCp949(shown);
    if (auto exact = toCp949Exact(shown)) return std::move(*exact);
    // The last text CP949 held; only a program's own text with bytes that were not CP949 has
    // a substitute here, as it had before it was shown.
    return toCp949(c.lastValidText);
}

void keepValidText(const std::shared_ptr<Control> &control) {
    Control &c = *control;
    const Value shown = controlValue(c);
    const QString *text = std::get_if<QString>(&shown);
    if (!text) return;
    // Kept as shown (a copy that shares the widget's text); converted only when it is read.
    if (c.settingValue || cp949HoldsAll(*text)) {
        c.lastValidText = *text;
        return;
    }
    // Not now: the widget is still in the middle of the change that let the character in.
    QMetaObject::invokeMethod(
        c.body,
        [weak = std::weak_ptr<Control>(control)] {
            auto c = weak.lock();
            if (!c || !c->body) return;
            QString refused;
            if (auto *edit = qobject_cast<QLineEdit *>(c->body)) refused = dropRefused(*edit);
            if (auto *box = qobject_cast<QPlainTextEdit *>(c->body)) refused = dropRefused(*box);
            showRefused(c->body, refused);
        },
        Qt::QueuedConnection);
}

QRect controlRect(const Control &c) {
    if (c.kind == Kind::Timer) return QRect(c.timerLeft, c.timerTop, 0, 0);
    return c.body ? c.body->geometry() : QRect();
}

void setControlRect(Control &c, const QRect &rect) {
    if (c.kind == Kind::Timer) {
        c.timerLeft = rect.left();
        c.timerTop = rect.top();
        return;
    }
    if (!c.body) return;
    c.body->setGeometry(rect);
    placeLabel(c);
}

QString controlLabel(const Control &c) {
    if (c.kind == Kind::Timer) return c.storedLabel;
    if (c.label) return c.label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(c.body)) return button->text();
    if (auto *label = qobject_cast<QLabel *>(c.body)) return label->text();
    return {};
}

void setControlLabel(Control &c, const QString &text) {
    if (c.kind == Kind::Timer) {
        c.storedLabel = text;
    } else if (c.label) {
        c.label->setText(text);
        placeLabel(c);
    } else if (auto *button = qobject_cast<QAbstractButton *>(c.body)) {
        button->setText(text);
    } else if (c.kind == Kind::TextMessage) {
        setControlValue(c, text);
    }
}

void fitToText(Control &c) {
    if (c.sizeToText && c.body) c.body->resize(c.body->sizeHint());
}

void setControlVisible(Control &c, bool visible) {
    if (!c.body) return;
    c.body->setVisible(visible);
    placeLabel(c);
}

bool controlVisible(const Control &c) {
    return c.body ? c.body->isVisibleTo(c.body->parentWidget()) : true;
}

int controlJustify(const Control &c) {
    if (auto *edit = qobject_cast<QLineEdit *>(c.body)) return justifyOf(edit->alignment());
    if (auto *label = qobject_cast<QLabel *>(c.body)) return justifyOf(label->alignment());
    if (auto *box = qobject_cast<QPlainTextEdit *>(c.body))
        return justifyOf(box->document()->defaultTextOption().alignment());
    return JUSTIFY_LEFT;
}

bool setControlJustify(Control &c, int justify) {
    if (justify != JUSTIFY_LEFT && justify != JUSTIFY_RIGHT && justify != JUSTIFY_CENTER)
        return false;
    const Qt::Alignment a = alignmentOf(justify);
    if (auto *edit = qobject_cast<QLineEdit *>(c.body)) {
        edit->setAlignment(a | Qt::AlignVCenter);
    } else if (auto *label = qobject_cast<QLabel *>(c.body)) {
        label->setAlignment(a | Qt::AlignVCenter);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(c.body)) {
        QTextOption option = box->document()->defaultTextOption();
        option.setAlignment(a);
        box->document()->setDefaultTextOption(option);
    } else {
        return false;
    }
    return true;
}

void setStringMaxEntry(Control &c, int maxBytes) {
    auto *edit = qobject_cast<QLineEdit *>(c.body);
    if (!edit) return;
    c.maxEntryBytes = std::max(maxBytes, 0);
    if (auto *filter =
            const_cast<Cp949Validator *>(dynamic_cast<const Cp949Validator *>(edit->validator())))
        filter->setMaxBytes(c.maxEntryBytes);
    // A text already longer than the new limit is cut to it.
    const QString fitted = fitCp949(edit->text(), c.maxEntryBytes);
    if (fitted != edit->text()) asProgram(c, [&] { setGivenText(*edit, fitted); });
}

void setSwitchTexts(Control &c, const QString &onText, const QString &offText) {
    c.onText = onText;
    c.offText = offText;
    refreshSwitchText(c);
}

void refreshSwitchText(Control &c) {
    if (auto *button = qobject_cast<QAbstractButton *>(c.body); button && c.kind == Kind::BinarySwitch)
        button->setText(button->isChecked() ? c.onText : c.offText);
}

void setTimerInterval(Control &c, double seconds) {
    if (!c.timer) return;
    c.interval = seconds;
    // Qt counts whole milliseconds; the shortest interval is one.
    const double ms = std::clamp(std::round(seconds * 1000.0), 1.0,
                                 static_cast<double>(std::numeric_limits<int>::max()));
    c.timer->setInterval(static_cast<int>(ms));
}

void setTimerEnabled(Control &c, bool enabled) {
    if (!c.timer) return;
    c.enabled = enabled;
    if (!enabled)
        c.timer->stop();
    else if (!c.timer->isActive())
        c.timer->start();  // a running timer keeps its rhythm
}

}  // namespace rte::ui
