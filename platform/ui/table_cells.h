// SPDX-License-Identifier: MIT
// table_cells.h - what the table calls know of a cell beyond its widget item: its cell type.
#ifndef RTE_UI_TABLE_CELLS_H
#define RTE_UI_TABLE_CELLS_H

#include "ui/table_lookup.h"

namespace rte::ui {

// The cell's CELL_TYPE_ value. The cell must exist.
int cellType(const QTableWidget &table, CellIndex cell);

}  // namespace rte::ui

#endif
