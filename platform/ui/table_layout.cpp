// SPDX-License-Identifier: MIT
// table_layout.cpp - where a table's cells are: column widths (Set/GetTableColumnAttribute),
// GetTableCellRangeRect.
#include <QTableWidget>
#include <cstdarg>

#include "rte.h"
#include "toolkit/variadic_calls.h"
#include "ui/registry.h"
#include "ui/table_lookup.h"

namespace {

bool validColumn(const QTableWidget &table, int column) {
    return column >= 1 && column <= table.columnCount();
}

// Cell rectangles are reported in the coordinates of the control's own top and left: those of
// the panel's surface (or the table's parent, should the table not sit on it).
QWidget *coordinateSpace(int panel, QTableWidget &table) {
    QWidget *surface = rte::ui::panelSurface(panel);
    if (surface && surface->isAncestorOf(&table)) return surface;
    return table.parentWidget() ? table.parentWidget() : &table;
}

}  // namespace

extern "C" {

int vSetTableColumnAttribute(int panel, int control, int column, int attribute, va_list args) {
    const auto found = rte::ui::findTable(panel, control);
    if (found.error < 0) return found.error;
    if (!validColumn(*found.table, column)) return RTE_ERR_INVALID_ARGUMENT;
    if (attribute != ATTR_COLUMN_WIDTH) return RTE_ERR_INVALID_ATTRIBUTE;
    const int width = va_arg(args, int);
    if (width < 0) return RTE_ERR_INVALID_ARGUMENT;
    found.table->setColumnWidth(column - 1, width);
    return RTE_SUCCESS;
}

RTE_API int GetTableColumnAttribute(int panel, int control, int column, int attribute,
                                    void *value) {
    if (value == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    const auto found = rte::ui::findTable(panel, control);
    if (found.error < 0) return found.error;
    if (!validColumn(*found.table, column)) return RTE_ERR_INVALID_ARGUMENT;
    if (attribute != ATTR_COLUMN_WIDTH) return RTE_ERR_INVALID_ATTRIBUTE;
    *static_cast<int *>(value) = found.table->columnWidth(column - 1);
    return RTE_SUCCESS;
}

// The range is rows top .. top + height - 1 and columns left .. left + width - 1. The pixel
// rectangle is what the table shows of those cells (grid lines excluded), also when they are
// scrolled out of view.
RTE_API int GetTableCellRangeRect(int panel, int control, Rect cellRange, Rect *pixelRect) {
    if (pixelRect == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    const auto found = rte::ui::findTable(panel, control);
    if (found.error < 0) return found.error;
    QTableWidget &table = *found.table;
    const auto first = rte::ui::cellIndex(table, Point{cellRange.left, cellRange.top});
    // With the first cell inside the table, a size within its row and column counts cannot
    // overflow when added.
    if (!first || cellRange.height < 1 || cellRange.width < 1 ||
        cellRange.height > table.rowCount() || cellRange.width > table.columnCount())
        return RTE_ERR_INVALID_ARGUMENT;
    const auto last = rte::ui::cellIndex(
        table, Point{cellRange.left + cellRange.width - 1, cellRange.top + cellRange.height - 1});
    if (!last) return RTE_ERR_INVALID_ARGUMENT;
    const QAbstractItemModel &model = *table.model();
    const QRect inViewport = table.visualRect(model.index(first->row, first->column))
                                 .united(table.visualRect(model.index(last->row, last->column)));
    const QPoint topLeft =
        table.viewport()->mapTo(coordinateSpace(panel, table), inViewport.topLeft());
    *pixelRect = Rect{topLeft.y(), topLeft.x(), inViewport.height(), inViewport.width()};
    return RTE_SUCCESS;
}

}  // extern "C"
