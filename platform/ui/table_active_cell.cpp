// SPDX-License-Identifier: MIT
// table_active_cell.cpp - the active cell of a table control (SetActiveTableCell,
// GetActiveTableCell) and the caret inside it.
//
// The active cell is the table view's current cell. The caret exists only while a cell is
// being edited: Qt then shows an editor (a line edit) over the cell.
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>

#include "rte.h"
#include "ui/table_caret.h"
#include "ui/table_cells.h"
#include "ui/table_editor.h"

namespace rte::ui {
namespace {

std::optional<CellIndex> activeCell(const QTableWidget &table) {
    if (table.currentRow() < 0 || table.currentColumn() < 0) return std::nullopt;
    return CellIndex{table.currentRow(), table.currentColumn()};
}

}  // namespace

int tableCaretOffset(int panel, int control) {
    const auto found = findTable(panel, control);
    if (found.error < 0) return found.error;
    const auto cell = activeCell(*found.table);
    if (!cell) return 0;
    if (const QLineEdit *editor = cellEditorOn(*found.table, *cell))
        return editor->cursorPosition();
    const QTableWidgetItem *item = found.table->item(cell->row, cell->column);
    return item ? static_cast<int>(item->text().size()) : 0;
}

int setTableCaretOffset(int panel, int control, int offset) {
    const auto found = findTable(panel, control);
    if (found.error < 0) return found.error;
    QTableWidget &table = *found.table;
    const auto cell = activeCell(table);
    if (offset < 0 || !cell || cellType(table, *cell) != CELL_TYPE_STRING)
        return RTE_ERR_INVALID_ARGUMENT;
    QLineEdit *editor = cellEditorOn(table, *cell);
    if (editor == nullptr) {
        table.editItem(table.item(cell->row, cell->column));
        editor = cellEditorOn(table, *cell);
        if (editor == nullptr) return RTE_ERR_GENERAL;  // the cell cannot be edited
    }
    editor->setCursorPosition(std::min(offset, static_cast<int>(editor->text().size())));
    return RTE_SUCCESS;
}

}  // namespace rte::ui

extern "C" {

// The cell {0, 0} leaves the table without an active cell.
RTE_API int SetActiveTableCell(int panel, int control, Point cell) {
    const auto found = rte::ui::findTable(panel, control);
    if (found.error < 0) return found.error;
    if (cell.x == 0 && cell.y == 0) {
        found.table->setCurrentCell(-1, -1);
        return RTE_SUCCESS;
    }
    const auto index = rte::ui::cellIndex(*found.table, cell);
    if (!index) return RTE_ERR_INVALID_ARGUMENT;
    found.table->setCurrentCell(index->row, index->column);
    return RTE_SUCCESS;
}

RTE_API int GetActiveTableCell(int panel, int control, Point *cell) {
    if (cell == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    const auto found = rte::ui::findTable(panel, control);
    if (found.error < 0) return found.error;
    const auto active = rte::ui::activeCell(*found.table);
    *cell = active ? Point{active->column + 1, active->row + 1} : Point{0, 0};
    return RTE_SUCCESS;
}

}  // extern "C"
