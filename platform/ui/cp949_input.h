// SPDX-License-Identifier: MIT
// cp949_input.h - what a user enters is held to what CP949 can hold.
//
// Every text the user can edit (string controls, text boxes, table cells) is CP949 for the
// program, while the keyboard, the input method, the clipboard and drag and drop deliver any
// Unicode. A character CP949 cannot hold is refused where it comes in, the rest of what came
// in is kept, and a short tooltip at the caret names what was refused. One split of the text
// serves every widget: one-line entries and cell editors meet it in their validator (typing,
// input-method commits, paste and drop all end there), text boxes at their three ways in.
#ifndef RTE_UI_CP949_INPUT_H
#define RTE_UI_CP949_INPUT_H

#include <QPlainTextEdit>
#include <QString>
#include <QValidator>

class QLineEdit;

namespace rte::ui {

// A text split into the characters an engine text can hold (in order) and the ones it cannot
// (each once, in order of appearance; a surrogate pair counts as one character).
struct Cp949Split {
    QString kept;
    QString refused;
};
Cp949Split splitCp949(QStringView text);

// Tells the user at `widget`'s caret that the `refused` characters were not taken.
void showRefused(QWidget *widget, const QString &refused);

// The validator of every one-line entry: drops what CP949 cannot hold from the text, keeps the
// rest, and holds the text to maxBytes bytes of CP949 (0 = any length): of what comes in, by
// typing, input-method commit, paste or drop, the part that fits is kept, cut at a character
// boundary, and a tooltip says the limit.
class Cp949Validator : public QValidator {
public:
    explicit Cp949Validator(QObject *parent, int maxBytes = 0);
    void setMaxBytes(int maxBytes) { maxBytes_ = maxBytes; }
    State validate(QString &input, int &pos) const override;

private:
    friend void setGivenText(QLineEdit &edit, const QString &text);
    int maxBytes_;
    bool filtering_ = true;
    // The entry's text as last accepted: every change of the entry passes validate().
    mutable QString accepted_;
};

// Sets a text a program gave (already CP949 and fitted to the entry's limit) as it is: the
// filter is for the user's input only.
void setGivenText(QLineEdit &edit, const QString &text);

// The widget of a text box: typed text (line breaks and tabs included), input-method commits,
// pastes and drops pass the filter and the byte limit as a one-line entry's do.
class Cp949PlainTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    void setMaxBytes(int maxBytes);  // CP949 bytes of the whole text; 0 = any length

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    // Paste, middle-button paste and drop all insert through here.
    void insertFromMimeData(const QMimeData *source) override;

private:
    // What of `text`, inserted at the caret, may go in; the user is told what may not.
    QString admit(const QString &text);
    int maxBytes_ = 0;
};

// What of `inserted` fits beside the `staying` text within maxBytes bytes of CP949 (0 = no
// limit): its longest start that fits, cut at a character boundary.
QString fitInsertion(QStringView staying, const QString &inserted, int maxBytes);

// Removes from the widget's text what CP949 cannot hold (let in by a way the filter does not
// see), keeping the rest; returns the removed characters, as splitCp949 names them.
QString dropRefused(QLineEdit &edit);
QString dropRefused(QPlainTextEdit &box);

// For a table's item delegate: a new cell editor takes only what CP949 holds (a line edit gets
// the validator; others, such as a numeric cell's spin box, take no such characters anyway).
void limitCellEditor(QWidget *editor);
// Whether the editor's text may be stored in its cell: only a text CP949 holds, so that a cell
// keeps its last valid text against a way in the validator does not see. Says why not.
bool cellTextStorable(QWidget *editor);

}  // namespace rte::ui

#endif
