// SPDX-License-Identifier: MIT
#include "ui/cp949_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "toolkit/codepage.h"
#include "ui/simple_widgets.h"

namespace rte::ui {
namespace {

// How long the tooltip about refused characters stays, unless the user moves on first.
constexpr int kRefusedTipMs = 3000;

// One character of a UTF-16 text: a surrogate pair is one, a lone surrogate half is one too.
struct Character {
    char32_t code;
    qsizetype length;
};

Character characterAt(QStringView text, qsizetype i) {
    const QChar ch = text[i];
    if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(ch, text[i + 1]), 2};
    return {ch.unicode(), 1};
}

// Refused characters as the tooltip lists them: each with its code, since the fonts may well
// lack a glyph for it; one that cannot be drawn at all by its code alone. A long list is cut.
QString describe(QStringView refused) {
    constexpr int kMaxListed = 8;
    QStringList parts;
    for (qsizetype i = 0; i < refused.size();) {
        const Character c = characterAt(refused, i);
        if (parts.size() == kMaxListed) {
            parts += QStringLiteral("…");
            break;
        }
        const QString code = QStringLiteral("U+%1")
                                 .arg(static_cast<uint>(c.code), 4, 16, QLatin1Char('0'))
                                 .toUpper();
        const bool drawable = QChar::isPrint(c.code) && !QChar::isSurrogate(c.code);
        parts += drawable ? refused.mid(i, c.length).toString() + QStringLiteral(" (") + code +
                                QLatin1Char(')')
                          : code;
        i += c.length;
    }
    return parts.join(QStringLiteral(", "));
}

// CP949 length of a text; a text that does not convert exactly (one a program set with bytes
// that are not CP949) counts as the one byte each lost character becomes.
std::size_t cp949Length(QStringView text) {
    if (const auto exact = toCp949Exact(text)) return exact->size();
    return toCp949(text).size();
}

// Calls visit(position, length, holds) for each character of `text`, in order.
template <typename Visit>
void walkCharacters(QStringView text, Visit visit) {
    for (qsizetype i = 0; i < text.size();) {
        const Character c = characterAt(text, i);
        visit(i, c.length, cp949Holds(c.code));
        i += c.length;
    }
}

// What one edit put into `before` to make `after`: the part of `after` between what the two
// share at the start and at the end.
struct Change {
    QStringView head, inserted, tail;
};
Change changeBetween(QStringView before, QStringView after) {
    const qsizetype shortest = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shortest && before[start] == after[start]) ++start;
    qsizetype end = 0;
    while (end < shortest - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return {after.left(start), after.mid(start, after.size() - start - end), after.right(end)};
}

// How long the tooltip about the byte limit stays.
constexpr int kTooLongTipMs = 3000;

// Tells the user at `widget`'s caret that the text holds at most maxBytes bytes.
void showTooLong(QWidget *widget, int maxBytes) {
    if (!widget || !widget->isVisible()) return;
    const QRect caret = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at =
        widget->mapToGlobal(caret.isValid() ? caret.bottomLeft() : QPoint(0, widget->height()));
    QToolTip::showText(at, QStringLiteral("최대 %1바이트까지 입력할 수 있습니다").arg(maxBytes),
                       widget, QRect(), kTooLongTipMs);
}

}  // namespace

Cp949Split splitCp949(QStringView text) {
    if (cp949HoldsAll(text)) return {text.toString(), {}};
    Cp949Split out;
    out.kept.reserve(text.size());
    walkCharacters(text, [&](qsizetype at, qsizetype length, bool holds) {
        const QStringView piece = text.mid(at, length);
        if (holds)
            out.kept += piece;
        else if (!out.refused.contains(piece))
            out.refused += piece;
    });
    return out;
}

void showRefused(QWidget *widget, const QString &refused) {
    if (!widget || refused.isEmpty() || !widget->isVisible()) return;
    const QRect caret = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at =
        widget->mapToGlobal(caret.isValid() ? caret.bottomLeft() : QPoint(0, widget->height()));
    QToolTip::showText(at, QStringLiteral("입력할 수 없는 글자: ") + describe(refused), widget,
                       QRect(), kRefusedTipMs);
}

Cp949Validator::Cp949Validator(QObject *parent, int maxBytes)
    : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State Cp949Validator::validate(QString &input, int &pos) const {
    auto *entry = qobject_cast<QWidget *>(parent());
    if (filtering_) {
        const Cp949Split split = splitCp949(input);
        if (!split.refused.isEmpty()) {
            showRefused(entry, split.refused);
            // Nothing but refused characters came in: the entry undoes the change as a whole,
            // so it reports no edit, and a selection they were to replace stays.
            if (splitCp949(changeBetween(accepted_, input).inserted).kept.isEmpty()) return Invalid;
            pos = static_cast<int>(splitCp949(QStringView(input).left(pos)).kept.size());
            input = split.kept;
        }
    }
    const std::size_t length = cp949Length(input);
    // Over the limit, what came in is kept as far as it fits. A change that does not lengthen
    // the text (a deletion) always goes through.
    if (maxBytes_ > 0 && length > static_cast<std::size_t>(maxBytes_) &&
        length > cp949Length(accepted_)) {
        const Change change = changeBetween(accepted_, input);
        const QString kept = fitInsertion(change.head.toString() + change.tail.toString(),
                                          change.inserted.toString(), maxBytes_);
        showTooLong(entry, maxBytes_);
        if (kept.isEmpty()) return Invalid;  // as above: no edit, a selection stays
        pos = static_cast<int>(change.head.size() + kept.size());
        input = change.head.toString() + kept + change.tail.toString();
    }
    accepted_ = input;
    return Acceptable;
}

void setGivenText(QLineEdit &edit, const QString &text) {
    auto *filter =
        const_cast<Cp949Validator *>(dynamic_cast<const Cp949Validator *>(edit.validator()));
    if (filter) filter->filtering_ = false;
    edit.setText(text);
    if (filter) filter->filtering_ = true;
}

void Cp949PlainTextEdit::setMaxBytes(int maxBytes) {
    maxBytes_ = std::max(maxBytes, 0);
}

QString Cp949PlainTextEdit::admit(const QString &text) {
    const Cp949Split split = splitCp949(text);
    showRefused(this, split.refused);
    if (maxBytes_ == 0 || split.kept.isEmpty()) return split.kept;
    // What stays of the text: all of it but the selection the insertion replaces.
    QString staying = toPlainText();
    const QTextCursor cursor = textCursor();
    staying.remove(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    const QString kept = fitInsertion(staying, split.kept, maxBytes_);
    if (kept.size() < split.kept.size()) showTooLong(this, maxBytes_);
    return kept;
}

void Cp949PlainTextEdit::keyPressEvent(QKeyEvent *event) {
    // What the key inserts. The text of a key with Ctrl held is a control character, which the
    // editor never inserts: such a key is a command, not input. Return and Tab are control
    // characters too, but they insert a line break and a tab.
    QString text = event->text();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        text = ctrl ? QString() : QStringLiteral("\n");
    else if (event->key() == Qt::Key_Tab)
        text = ctrl ? QString() : QStringLiteral("\t");
    else if (!text.isEmpty() && text.front().category() == QChar::Other_Control)
        text.clear();
    const QString kept = text.isEmpty() ? text : admit(text);
    if (kept == text) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (kept.isEmpty()) {
        event->accept();  // the key's only effect would have been the refused text
        return;
    }
    QKeyEvent keptKey(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), kept,
                      event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QPlainTextEdit::keyPressEvent(&keptKey);
    event->setAccepted(keptKey.isAccepted());
}

void Cp949PlainTextEdit::inputMethodEvent(QInputMethodEvent *event) {
    const QString commit = event->commitString();
    const QString kept = commit.isEmpty() ? commit : admit(commit);
    if (kept == commit) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The composition goes on as the input method shows it; only the commit is filtered.
    QInputMethodEvent keptCommit(event->preeditString(), event->attributes());
    keptCommit.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&keptCommit);
    event->setAccepted(keptCommit.isAccepted());
}

void Cp949PlainTextEdit::insertFromMimeData(const QMimeData *source) {
    // Only the plain text is taken (a text box holds nothing else), filtered.
    if (!source || !source->hasText()) return;
    const QString kept = admit(source->text());
    if (kept.isEmpty()) return;  // nothing left to insert: a selection stays as it is
    QMimeData plain;
    plain.setText(kept);
    QPlainTextEdit::insertFromMimeData(&plain);
}

QString fitInsertion(QStringView staying, const QString &inserted, int maxBytes) {
    if (maxBytes <= 0) return inserted;
    const std::size_t used = cp949Length(staying);
    if (used >= static_cast<std::size_t>(maxBytes)) return {};
    return fitCp949(inserted, maxBytes - static_cast<int>(used));
}

void limitCellEditor(QWidget *editor) {
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setValidator(new Cp949Validator(line));
}

bool cellTextStorable(QWidget *editor) {
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || cp949HoldsAll(line->text())) return true;
    showRefused(line, splitCp949(line->text()).refused);
    return false;
}

QString dropRefused(QLineEdit &edit) {
    const Cp949Split split = splitCp949(edit.text());
    if (!split.refused.isEmpty()) edit.setText(split.kept);
    return split.refused;
}

QString dropRefused(QPlainTextEdit &box) {
    const QString text = box.document()->toPlainText();
    if (cp949HoldsAll(text)) return {};
    // Document positions count characters as the plain text does (a line break is one), so the
    // refused characters are removed where they are, last first, and the caret stays put.
    struct Span {
        qsizetype at, length;
    };
    std::vector<Span> refused;
    walkCharacters(text, [&](qsizetype at, qsizetype length, bool holds) {
        if (!holds) refused.push_back({at, length});
    });
    QTextCursor cursor(box.document());
    cursor.beginEditBlock();
    for (auto span = refused.rbegin(); span != refused.rend(); ++span) {
        cursor.setPosition(static_cast<int>(span->at));
        cursor.setPosition(static_cast<int>(span->at + span->length), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
    return splitCp949(text).refused;
}

}  // namespace rte::ui
