// SPDX-License-Identifier: MIT
// table_lookup.cpp - finding a table control's widget and its cells.
#include "ui/table_lookup.h"

#include <QTableWidget>

#include "toolkit/application.h"
#include "ui/control_kinds.h"
#include "ui/registry.h"

namespace rte::ui {

// Checks run in order: a display must exist, a negative style code from the registry is passed
// through unchanged, the style must be one that tables have, and the widget must really be a
// QTableWidget. Only then is a non-null table returned.
TableLookup findTable(int panel, int control) {
    if (!rte::hasDisplay()) return {nullptr, RTE_ERR_NO_DISPLAY};
    const int style = controlStyle(panel, control);
    if (style < 0) return {nullptr, style};
    if (!describe(Kind::Table).hasStyle(style)) return {nullptr, RTE_ERR_INVALID_CONTROL};
    auto *table = qobject_cast<QTableWidget *>(controlWidget(panel, control));
    if (table == nullptr) return {nullptr, RTE_ERR_INVALID_CONTROL};
    return {table, RTE_SUCCESS};
}

// Both coordinates are 1-based and checked against the current counts, so zero, negatives or any
// cell of an empty table give nullopt; Point{x=3, y=2} becomes row 1, column 2.
std::optional<CellIndex> cellIndex(const QTableWidget &table, Point cell) {
    if (cell.y < 1 || cell.y > table.rowCount() || cell.x < 1 || cell.x > table.columnCount())
        return std::nullopt;
    return CellIndex{cell.y - 1, cell.x - 1};
}

}  // namespace rte::ui
