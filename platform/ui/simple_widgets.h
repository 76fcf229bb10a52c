// SPDX-License-Identifier: MIT
// simple_widgets.h - the few widgets Qt does not have as such: a lamp (LED) and a canvas that
// shows a picture; and the cut of a text to a number of CP949 bytes.
#ifndef RTE_UI_SIMPLE_WIDGETS_H
#define RTE_UI_SIMPLE_WIDGETS_H

#include <QPixmap>
#include <QWidget>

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

// Draws its picture stretched over the whole canvas.
class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(QWidget *parent);
    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};

// The longest prefix of `text` whose CP949 form fits `maxBytes` (0 = all of it).
QString fitCp949(const QString &text, int maxBytes);

}  // namespace rte::ui

#endif
