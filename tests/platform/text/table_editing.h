// SPDX-License-Identifier: MIT
// table_editing.h - for engine tests that edit a table cell as a user does: the editor opened
// with the edit key, the caret moved with the arrow keys, text typed through the input method
// (committed into the editor, not yet into the cell) and a composition left in progress.
#ifndef ZEB_TEST_TABLE_EDITING_H
#define ZEB_TEST_TABLE_EDITING_H

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace zeb_test {

inline void pressKey(QWidget *widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// The editor open over a cell of the table, or null.
inline QLineEdit *openEditor(const QTableWidget &table) {
    for (QLineEdit *editor :
         table.viewport()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        if (!editor->isHidden()) return editor;
    return nullptr;
}

// Opens the current cell's editor with the edit key and puts the caret after `caret`
// characters; null when no editor opened.
inline QLineEdit *editCurrentCell(QTableWidget &table, int caret) {
    pressKey(&table, Qt::Key_F2);
    QLineEdit *editor = openEditor(table);
    if (editor == nullptr) return nullptr;
    pressKey(editor, Qt::Key_Home);  // also drops the selection the editor opens with
    for (int i = 0; i < caret; ++i) pressKey(editor, Qt::Key_Right);
    return editor;
}

// Text the input method commits at the caret, then a composition it leaves open there.
inline void typeInto(QLineEdit *editor, const QString &committed, const QString &composing = {}) {
    if (!committed.isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QCoreApplication::sendEvent(editor, &commit);
    }
    if (!composing.isEmpty()) {
        QInputMethodEvent preedit(composing, {});
        QCoreApplication::sendEvent(editor, &preedit);
    }
}

}  // namespace zeb_test

#endif
