// SPDX-License-Identifier: MIT
// table_editor.h - the editor Qt opens over a table cell while the user edits it: how it is made,
// and which editor is open on which cell, for the table calls that answer from it.
#ifndef RTE_UI_TABLE_EDITOR_H
#define RTE_UI_TABLE_EDITOR_H

#include <optional>

#include "ui/table_lookup.h"

class QLineEdit;

namespace rte::ui {

// Makes the table open its cell editors with the text placed as the cell shows it (left, right
// or centred), so that editing does not move the text and the caret is where the cell's
// justification says.
void useCellEditors(QTableWidget &table);

// The text editor open on the table and the cell it edits; nullopt while no cell is edited.
struct OpenCellEditor {
    QLineEdit *editor;
    CellIndex cell;
};
std::optional<OpenCellEditor> openCellEditor(const QTableWidget &table);

// The text editor open on `cell`, or null when that cell is not being edited.
QLineEdit *cellEditorOn(const QTableWidget &table, CellIndex cell);

}  // namespace rte::ui

#endif
