// SPDX-License-Identifier: MIT
#include "ui/simple_widgets.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "common/cp949.h"
#include "toolkit/codepage.h"
#include "ui/accessibility.h"

namespace rte::ui {

LedWidget::LedWidget(QWidget *parent) : QWidget(parent) {}

void LedWidget::setOn(bool on) {
    // Repeating the current state neither repaints nor announces.
    if (on_ == on) return;
    on_ = on;
    update();
    announceLampChange(this);
}

void LedWidget::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller side minus 2 leaves room for the 1-pixel pen. The 18×18 size hint gives a
    // 16-pixel lamp centred with a 1-pixel margin.
    const int side = std::min(width(), height()) - 2;
    const QRectF lamp((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    p.setBrush(on_ ? QColor(40, 220, 60) : QColor(30, 70, 35));
    p.drawEllipse(lamp);
}

CanvasWidget::CanvasWidget(QWidget *parent) : QWidget(parent) {}

void CanvasWidget::setPicture(const QPixmap &picture) {
    picture_ = picture;
    update();
}

void CanvasWidget::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // A null picture draws nothing. A set one is stretched to rect() without keeping its aspect
    // ratio.
    if (!picture_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture_);
    }
    // A picture that can be pressed shows where the keyboard is, as a button does.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The frame is inset 2 pixels from each edge.
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

QValidator::State NumericSpinBox::validate(QString &text, int &pos) const {
    // Whatever the base class accepts stands. Any other text the locale reads as a number is
    // Intermediate, so an out-of-range number can be typed and reaches fixup.
    const QValidator::State state = QDoubleSpinBox::validate(text, pos);
    if (state != QValidator::Invalid) return state;
    bool number = false;
    locale().toDouble(text.trimmed(), &number);
    return number ? QValidator::Intermediate : QValidator::Invalid;
}

void NumericSpinBox::fixup(QString &text) const {
    bool number = false;
    // Example: with range 0 to 100, typing 250 becomes textFromValue(100) and typing -5 becomes
    // textFromValue(0).
    const double typed = locale().toDouble(text.trimmed(), &number);
    if (number)
        text = textFromValue(std::clamp(typed, minimum(), maximum()));
    else
        QDoubleSpinBox::fixup(text);
}

void setBoxWrapping(QPlainTextEdit &box, bool wrap) {
    // Both modes are needed: the line wrap mode decides whether lines break at the widget width,
    // and the word wrap mode decides where they break.
    box.setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    box.setWordWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
}

QString fitCp949(const QString &text, int maxBytes) {
    // Zero or a negative limit means no limit.
    if (maxBytes <= 0) return text;
    const std::string bytes = toCp949(text);
    // A text that already fits is returned as it is, without a round trip through CP949.
    if (bytes.size() <= static_cast<std::size_t>(maxBytes)) return text;
    // The bytes are cut to the length fitLength allows within the limit, then converted back.
    return fromCp949(std::string_view(bytes).substr(
        0, zeb::cp949::fitLength(bytes, static_cast<std::size_t>(maxBytes))));
}

}  // namespace rte::ui
