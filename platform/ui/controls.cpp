// SPDX-License-Identifier: MIT
// controls.cpp - the widgets behind each kind of control, and what the user sees of them.
#include "ui/controls.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

#include "toolkit/codepage.h"
#include "ui/control_events.h"
#include "ui/control_kinds.h"
#include "ui/cp949_input.h"
#include "ui/panel_window.h"
#include "ui/simple_widgets.h"

namespace rte::ui {
namespace {

// The kind's default size: a zero width or height is the body's own preferred one.
QSize defaultSize(const KindDescription &kind, QWidget *body) {
    // A body-less control gets an invalid hint (-1 by -1), so only its given width and height
    // count; a string control is 150 wide with the height its line edit prefers.
    const QSize hint = body ? body->sizeHint() : QSize();
    return {kind.defaultWidth ? kind.defaultWidth : hint.width(),
            kind.defaultHeight ? kind.defaultHeight : hint.height()};
}

// The label's bottom edge meets the body's top, at the same left.
void placeLabel(Control &c) {
    if (!c.label || !c.body) return;
    // adjustSize comes first so the height used is that of the current text.
    c.label->adjustSize();
    const QRect body = c.body->geometry();
    c.label->move(body.left(), body.top() - c.label->height());
    // isVisibleTo the parent lets this work before the window is shown; an empty caption hides the
    // label.
    c.label->setVisible(c.body->isVisibleTo(c.body->parentWidget()) && !c.label->text().isEmpty());
}

// Any justify value other than right or center maps to left.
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

// Right is tested before centre, so an alignment with both flags reads as right.
int justifyOf(Qt::Alignment a) {
    if (a & Qt::AlignRight) return JUSTIFY_RIGHT;
    if (a & Qt::AlignHCenter) return JUSTIFY_CENTER;
    return JUSTIFY_LEFT;
}

}  // namespace

std::shared_ptr<Control> createControl(Panel &panel, int id, Kind kind, int style,
                                       const QString &label, int top, int left) {
    auto control = addControl(panel, id, kind, style);
    // A timer gets no body or label: its position and caption are only stored, its interval is
    // applied, and its signals are connected before it starts, so no tick goes unconnected.
    if (kind == Kind::Timer) {
        // The timer belongs to the panel's window, so it goes when the panel goes.
        control->timer = new QTimer(panel.window);
        // PreciseTimer asks Qt to keep to the millisecond interval rather than coarsening it.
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
    const KindDescription &description = describe(kind);
    // Every kind other than the timer has a make function in kKinds.
    control->body = description.make(surface);
    if (description.label == LabelPlacement::Above) {
        // The label exists before setControlLabel, so the caption lands on it and not on the body.
        control->label = new QLabel(surface);
        control->label->setTextFormat(Qt::PlainText);
    }
    // Set before setControlLabel, so a text message's caption, written as its value, already
    // resizes the label to fit it.
    control->sizeToText = kind == Kind::TextMessage;
    setControlLabel(*control, label);
    if (kind == Kind::BinarySwitch) refreshSwitchText(*control);
    // The rectangle is set after the caption, so a zero default size uses the body's preferred
    // size for its text.
    setControlRect(*control, QRect(QPoint(left, top), defaultSize(description, control->body)));
    control->body->setVisible(true);
    // Placed again after showing the body, since the label's visibility follows the body's.
    placeLabel(*control);
    watchControlWidget(control, control->body);
    wireControlSignals(control);
    return control;
}

// RTE_ERR_INVALID_ATTRIBUTE covers timers (no body) and kinds without a writer: command button,
// canvas, decoration and table.
int setControlValue(Control &c, const Value &value) {
    const KindDescription &kind = describe(c.kind);
    if (!c.body || !kind.writeValue) return RTE_ERR_INVALID_ATTRIBUTE;
    return kind.writeValue(c, value);
}

Value controlValue(const Control &c) {
    const KindDescription &kind = describe(c.kind);
    if (!c.body || !kind.readValue) return NoValue{};
    return kind.readValue(c);
}

std::string valueTextCp949(const Control &c, const QString &shown) {
    // Only string controls and text boxes check that the conversion is exact; for every other kind
    // the shown text is converted with toCp949 directly.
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
    // Kinds whose value is not text have nothing to keep.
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
    // A timer's rectangle is its stored position with zero size.
    if (c.kind == Kind::Timer) return QRect(c.timerLeft, c.timerTop, 0, 0);
    return c.body ? c.body->geometry() : QRect();
}

// A timer only moves its stored position; a widget's label follows its body through placeLabel.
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

// Looked up in order: a timer's stored caption, a separate label, the button's text, a text
// message's shown text; any other body yields an empty caption.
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
        // A text message's caption is its value, so this goes through writeShownText, which refits
        // the label.
        setControlValue(c, text);
    }
}

void fitToText(Control &c) {
    if (c.sizeToText && c.body) c.body->resize(c.body->sizeHint());
}

// A timer has no body, so this ignores it; placeLabel makes the label follow.
void setControlVisible(Control &c, bool visible) {
    if (!c.body) return;
    c.body->setVisible(visible);
    placeLabel(c);
}

bool controlVisible(const Control &c) {
    // A control without a body counts as visible.
    return c.body ? c.body->isVisibleTo(c.body->parentWidget()) : true;
}

int controlJustify(const Control &c) {
    if (auto *edit = qobject_cast<QLineEdit *>(c.body)) return justifyOf(edit->alignment());
    if (auto *label = qobject_cast<QLabel *>(c.body)) return justifyOf(label->alignment());
    if (auto *box = qobject_cast<QPlainTextEdit *>(c.body))
        return justifyOf(box->document()->defaultTextOption().alignment());
    return JUSTIFY_LEFT;
}

// Answers false for a value that is not one of the three, or for a body without text alignment,
// such as a numeric control's spin box.
bool setControlJustify(Control &c, int justify) {
    if (justify != JUSTIFY_LEFT && justify != JUSTIFY_RIGHT && justify != JUSTIFY_CENTER)
        return false;
    const Qt::Alignment a = alignmentOf(justify);
    if (auto *edit = qobject_cast<QLineEdit *>(c.body)) {
        // Vertical centring is kept alongside the horizontal choice.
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

void setMaxEntryBytes(Control &c, int maxBytes) {
    // A negative limit becomes 0.
    c.maxEntryBytes = std::max(maxBytes, 0);
    // A text already longer than the new limit is cut to it.
    if (auto *edit = qobject_cast<QLineEdit *>(c.body)) {
        // validator() gives a const pointer, and the filter is changed in place so later typing
        // obeys the new limit.
        if (auto *filter = const_cast<Cp949Validator *>(
                dynamic_cast<const Cp949Validator *>(edit->validator())))
            filter->setMaxBytes(c.maxEntryBytes);
        const QString fitted = fitCp949(edit->text(), c.maxEntryBytes);
        // The text is rewritten, as the program's, only when the cut changed it.
        if (fitted != edit->text()) asProgram(c, [&] { setGivenText(*edit, fitted); });
    } else if (auto *box = dynamic_cast<Cp949PlainTextEdit *>(c.body.data())) {
        box->setMaxBytes(c.maxEntryBytes);
        const QString text = box->toPlainText();
        const QString fitted = fitCp949(text, c.maxEntryBytes);
        if (fitted != text) asProgram(c, [&] { box->setPlainText(fitted); });
    }
}

int setNumericRange(Control &c, double minimum, double maximum) {
    // NaN fails the comparison and is refused; minimum equal to maximum is allowed.
    if (!(minimum <= maximum)) return RTE_ERR_INVALID_ARGUMENT;  // NaN too
    auto *spin = static_cast<QDoubleSpinBox *>(c.body.data());
    c.minimum = minimum;
    c.maximum = maximum;
    // The kept value moves into the new range: 15 with a range of 0 to 10 becomes 10.
    c.numericValue = std::clamp(c.numericValue, minimum, maximum);
    asProgram(c, [&] {
        spin->setRange(minimum, maximum);
        spin->setValue(c.numericValue);
    });
    return RTE_SUCCESS;
}

void setSwitchTexts(Control &c, const QString &onText, const QString &offText) {
    c.onText = onText;
    c.offText = offText;
    refreshSwitchText(c);
}

void refreshSwitchText(Control &c) {
    // Only a binary switch swaps its text; any other body is left alone.
    if (auto *button = qobject_cast<QAbstractButton *>(c.body);
        button && c.kind == Kind::BinarySwitch)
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
    // Stopping and starting again begins a full new interval, while enabling a running timer
    // leaves it as it is.
    if (!enabled)
        c.timer->stop();
    else if (!c.timer->isActive())
        c.timer->start();  // a running timer keeps its rhythm
}

}  // namespace rte::ui
