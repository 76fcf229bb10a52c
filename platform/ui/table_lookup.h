// SPDX-License-Identifier: MIT
// table_lookup.h - finding a table control's widget and its cells, for the table calls.
#ifndef RTE_UI_TABLE_LOOKUP_H
#define RTE_UI_TABLE_LOOKUP_H

#include <optional>

#include "rte.h"

class QTableWidget;

namespace rte::ui {

// The table's widget, or a negative code: no display, unknown panel or control, another kind.
struct TableLookup {
    QTableWidget *table = nullptr;
    int error = RTE_SUCCESS;
};
TableLookup findTable(int panel, int control);

// Zero-based row and column of a cell given as the API's Point (x column, y row, from 1).
struct CellIndex {
    int row;
    int column;
};
// Nullopt when the table has no such cell.
std::optional<CellIndex> cellIndex(const QTableWidget &table, Point cell);

}  // namespace rte::ui

#endif
