// SPDX-License-Identifier: MIT
// simple_widgets.h - the few widgets Qt does not have as such: a lamp (LED), a canvas that
// shows a picture and a number entry that corrects a number out of its range; the wrapping of a
// text box; and the cut of a text to a number of CP949 bytes.
#ifndef RTE_UI_SIMPLE_WIDGETS_H
#define RTE_UI_SIMPLE_WIDGETS_H

#include <QDoubleSpinBox>
#include <QPixmap>
#include <QWidget>

class QPlainTextEdit;

namespace rte::ui {

// A round lamp, lit or dark.
class LedWidget : public QWidget {
public:
    explicit LedWidget(QWidget *parent);
    bool isOn() const { return on_; }
    void setOn(bool on);
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool on_ = false;
};

// Draws its picture stretched over the whole canvas, and a focus frame while it has the focus.
class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(QWidget *parent);
    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};

// A number entry that lets a number outside its range be typed and, once it is taken, makes it
// the nearest end of the range; a plain spin box drops the keys that would pass the maximum as
// they are typed, and corrects a number below the minimum to the previous value.
class NumericSpinBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
};

// Lines of a text box shown on several rows at its width, broken between words where possible
// (wrap), or each on one row, scrolled sideways.
void setBoxWrapping(QPlainTextEdit &box, bool wrap);

// The longest prefix of `text` whose CP949 form fits `maxBytes` (0 = all of it).
QString fitCp949(const QString &text, int maxBytes);

}  // namespace rte::ui

#endif
