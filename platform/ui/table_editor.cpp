// SPDX-License-Identifier: MIT
// table_editor.cpp - the cell editors of table controls.
//
// Qt's item delegate opens a line edit over a string cell while the user edits it. Left to
// itself that editor always shows its text on the left, whatever the cell's justification, and
// it reloads the cell's value whenever anything about the cell changes. The engine's delegate
// aligns the editor like its cell (again at every change, so a new justification shows at once),
// reloads it only when the cell's value itself changed, so a program that re-justifies a cell
// does not throw away what the user is typing, and marks each editor with the cell it edits:
// the table calls answer from that editor while it is open. Its editors take only what CP949
// holds, and a cell stores only such a text.
#include "ui/table_editor.h"

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "ui/cp949_input.h"

namespace rte::ui {
namespace {

constexpr const char *kEditedCellProperty = "rteEditedCell";
constexpr const char *kLoadedValueProperty = "rteLoadedValue";

class CellEditorDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor != nullptr) {
            editor->setProperty(kEditedCellProperty,
                                QVariant::fromValue(QPersistentModelIndex(index)));
            limitCellEditor(editor);
        }
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override {
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        if (auto *edit = qobject_cast<QLineEdit *>(editor); edit && alignment.isValid())
            edit->setAlignment(Qt::Alignment(alignment.toInt()));
        const QVariant value = index.data(Qt::EditRole);
        if (editor->property(kLoadedValueProperty) == value) return;
        // The cell's text is the program's, shown as it is; only what the user adds is filtered.
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            setGivenText(*edit, value.toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
        editor->setProperty(kLoadedValueProperty, value);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override {
        if (cellTextStorable(editor)) QStyledItemDelegate::setModelData(editor, model, index);
    }
};

}  // namespace

void useCellEditors(QTableWidget &table) {
    table.setItemDelegate(new CellEditorDelegate(&table));
}

std::optional<OpenCellEditor> openCellEditor(const QTableWidget &table) {
    // Editors are the viewport's own children; a closed one is hidden at once and deleted later.
    const auto editors = table.viewport()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly);
    for (QLineEdit *editor : editors) {
        if (editor->isHidden()) continue;
        const auto edited = editor->property(kEditedCellProperty).value<QPersistentModelIndex>();
        if (edited.isValid())
            return OpenCellEditor{editor, CellIndex{edited.row(), edited.column()}};
    }
    return std::nullopt;
}

QLineEdit *cellEditorOn(const QTableWidget &table, CellIndex cell) {
    const auto open = openCellEditor(table);
    return open && open->cell.row == cell.row && open->cell.column == cell.column ? open->editor
                                                                                  : nullptr;
}

}  // namespace rte::ui
