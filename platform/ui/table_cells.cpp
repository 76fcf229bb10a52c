// SPDX-License-Identifier: MIT
// table_cells.cpp - rows, columns and cells of table controls: InsertTableRows,
// InsertTableColumns, Set/GetTableCellAttribute, SetTableCellVal and GetTableCellVal.
//
// Every cell is a QTableWidgetItem that carries its cell type and its justification value in
// item data, so both read back exactly as set. A column remembers the cell type it was inserted
// with (a property of the widget), so rows inserted later get cells of the same type. String
// cells hold text, numeric cells a double; picture cells hold no value and cannot be edited.
// A string cell's value read while the user edits it is the editor's text, not yet committed.
#include "ui/table_cells.h"

#include <QLineEdit>
#include <QTableWidget>
#include <cstdarg>

#include "common/cp949.h"
#include "rte.h"
#include "toolkit/codepage.h"
#include "toolkit/variadic_calls.h"
#include "ui/table_editor.h"

namespace rte::ui {
namespace {

constexpr int kCellTypeRole = Qt::UserRole + 1;
constexpr int kCellJustifyRole = Qt::UserRole + 2;
constexpr const char *kColumnTypesProperty = "rteColumnCellTypes";

// Columns added without a type (before the engine knew the table) hold strings.
constexpr int kDefaultCellType = CELL_TYPE_STRING;

bool isCellType(int type) {
    return type == CELL_TYPE_NUMERIC || type == CELL_TYPE_STRING || type == CELL_TYPE_PICTURE;
}

// A justification value is a row (top 0, centre 64, bottom 128) plus a side (left 0, right 16,
// centre 32); anything else is not one.
std::optional<Qt::Alignment> alignmentOf(int justify) {
    Qt::Alignment vertical;
    switch (justify & ~(16 | 32)) {
        case 0:
            vertical = Qt::AlignTop;
            break;
        case 64:
            vertical = Qt::AlignVCenter;
            break;
        case 128:
            vertical = Qt::AlignBottom;
            break;
        default:
            return std::nullopt;
    }
    switch (justify & (16 | 32)) {
        case 0:
            return vertical | Qt::AlignLeft;
        case 16:
            return vertical | Qt::AlignRight;
        case 32:
            return vertical | Qt::AlignHCenter;
        default:
            return std::nullopt;
    }
}

// New cells show text the way a user expects at first sight: vertically centred, text on the
// left and numbers on the right.
int defaultJustify(int type) {
    return type == CELL_TYPE_NUMERIC ? CELL_JUSTIFY_CENTER_RIGHT : CELL_JUSTIFY_CENTER_LEFT;
}

void setJustify(QTableWidgetItem &item, int justify) {
    item.setData(kCellJustifyRole, justify);
    item.setTextAlignment(*alignmentOf(justify));
}

// Gives the cell a new type with the empty value of that type.
void setType(QTableWidgetItem &item, int type) {
    item.setData(kCellTypeRole, type);
    item.setData(Qt::DisplayRole, type == CELL_TYPE_NUMERIC  ? QVariant(0.0)
                                  : type == CELL_TYPE_STRING ? QVariant(QString())
                                                             : QVariant());
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (type != CELL_TYPE_PICTURE) flags |= Qt::ItemIsEditable;
    item.setFlags(flags);
}

QList<int> columnTypes(const QTableWidget &table) {
    QList<int> types = table.property(kColumnTypesProperty).value<QList<int>>();
    types.resize(table.columnCount(), kDefaultCellType);
    return types;
}

QTableWidgetItem &cellItem(QTableWidget &table, CellIndex cell) {
    QTableWidgetItem *item = table.item(cell.row, cell.column);
    if (item == nullptr) {  // a cell made before the engine knew the table
        item = new QTableWidgetItem;
        setType(*item, columnTypes(table).value(cell.column, kDefaultCellType));
        setJustify(*item, defaultJustify(item->data(kCellTypeRole).toInt()));
        table.setItem(cell.row, cell.column, item);
    }
    return *item;
}

void fillNewCell(QTableWidget &table, int row, int column, int type) {
    auto *item = new QTableWidgetItem;
    setType(*item, type);
    setJustify(*item, defaultJustify(type));
    table.setItem(row, column, item);
}

// A zero-based insert position from the API's index: 1 to count + 1 inserts before that row or
// column, -1 appends.
std::optional<int> insertPosition(int index, int count) {
    if (index == -1) return count;
    if (index < 1 || index > count + 1) return std::nullopt;
    return index - 1;
}

// The item of an existing cell with its table and place, or a negative code: no such table or
// no such cell.
struct CellLookup {
    QTableWidgetItem *item = nullptr;
    int error = RTE_SUCCESS;
    QTableWidget *table = nullptr;
    CellIndex index{};
};

CellLookup findCell(int panel, int control, Point cell) {
    const auto found = findTable(panel, control);
    if (found.error < 0) return {nullptr, found.error};
    const auto index = cellIndex(*found.table, cell);
    if (!index) return {nullptr, RTE_ERR_INVALID_ARGUMENT};
    return {&cellItem(*found.table, *index), RTE_SUCCESS, found.table, *index};
}

}  // namespace

int cellType(const QTableWidget &table, CellIndex cell) {
    const QTableWidgetItem *item = table.item(cell.row, cell.column);
    if (item == nullptr) return columnTypes(table).value(cell.column, kDefaultCellType);
    return item->data(kCellTypeRole).toInt();
}

}  // namespace rte::ui

using rte::ui::findTable;

extern "C" {

RTE_API int InsertTableRows(int panel, int control, int index, int count) {
    const auto found = findTable(panel, control);
    if (found.error < 0) return found.error;
    QTableWidget &table = *found.table;
    const auto at = rte::ui::insertPosition(index, table.rowCount());
    if (!at || count < 1) return RTE_ERR_INVALID_ARGUMENT;
    const QList<int> types = rte::ui::columnTypes(table);
    for (int row = *at; row < *at + count; ++row) {
        table.insertRow(row);
        for (int column = 0; column < table.columnCount(); ++column)
            rte::ui::fillNewCell(table, row, column, types[column]);
    }
    return RTE_SUCCESS;
}

RTE_API int InsertTableColumns(int panel, int control, int index, int count, int cellType) {
    const auto found = findTable(panel, control);
    if (found.error < 0) return found.error;
    QTableWidget &table = *found.table;
    const auto at = rte::ui::insertPosition(index, table.columnCount());
    if (!at || count < 1 || !rte::ui::isCellType(cellType)) return RTE_ERR_INVALID_ARGUMENT;
    QList<int> types = rte::ui::columnTypes(table);
    for (int column = *at; column < *at + count; ++column) {
        table.insertColumn(column);
        types.insert(column, cellType);
        for (int row = 0; row < table.rowCount(); ++row)
            rte::ui::fillNewCell(table, row, column, cellType);
    }
    table.setProperty(rte::ui::kColumnTypesProperty, QVariant::fromValue(types));
    return RTE_SUCCESS;
}

// Cell type (1580) and justification (1592); a changed type empties the cell.
int vSetTableCellAttribute(int panel, int control, Point cell, int attribute, va_list args) {
    const auto found = rte::ui::findCell(panel, control, cell);
    if (found.error < 0) return found.error;
    QTableWidgetItem &item = *found.item;
    const int value = va_arg(args, int);  // both attributes are ints
    switch (attribute) {
        case ATTR_CELL_TYPE:
            if (!rte::ui::isCellType(value)) return RTE_ERR_INVALID_ARGUMENT;
            if (value != item.data(rte::ui::kCellTypeRole).toInt()) rte::ui::setType(item, value);
            return RTE_SUCCESS;
        case ATTR_CELL_JUSTIFY:
            if (!rte::ui::alignmentOf(value)) return RTE_ERR_INVALID_ARGUMENT;
            rte::ui::setJustify(item, value);
            return RTE_SUCCESS;
        default:
            return RTE_ERR_INVALID_ATTRIBUTE;
    }
}

RTE_API int GetTableCellAttribute(int panel, int control, Point cell, int attribute, void *value) {
    if (value == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    const auto found = rte::ui::findCell(panel, control, cell);
    if (found.error < 0) return found.error;
    const QTableWidgetItem &item = *found.item;
    switch (attribute) {
        case ATTR_CELL_TYPE:
            *static_cast<int *>(value) = item.data(rte::ui::kCellTypeRole).toInt();
            break;
        case ATTR_CELL_JUSTIFY:
            *static_cast<int *>(value) = item.data(rte::ui::kCellJustifyRole).toInt();
            break;
        default:
            return RTE_ERR_INVALID_ATTRIBUTE;
    }
    return RTE_SUCCESS;
}

// The value has the cell's type: const char * for a string cell, double for a numeric one.
int vSetTableCellVal(int panel, int control, Point cell, va_list args) {
    const auto found = rte::ui::findCell(panel, control, cell);
    if (found.error < 0) return found.error;
    QTableWidgetItem &item = *found.item;
    int rc = RTE_SUCCESS;
    switch (item.data(rte::ui::kCellTypeRole).toInt()) {
        case CELL_TYPE_STRING:
            item.setText(rte::fromCp949(va_arg(args, const char *)));
            break;
        case CELL_TYPE_NUMERIC:
            item.setData(Qt::DisplayRole, va_arg(args, double));
            break;
        default:
            rc = RTE_ERR_TYPE_MISMATCH;
            break;
    }
    return rc;
}

// While the cell is being edited its value is what the editor holds, as a string control's value
// is what the user has typed: callers that follow the caret measure the text the caret is in.
RTE_API int GetTableCellVal(int panel, int control, Point cell, char *buffer, size_t bufferSize) {
    if (buffer == nullptr && bufferSize > 0) return RTE_ERR_INVALID_ARGUMENT;
    zeb::cp949::copyBounded(buffer, bufferSize, "");
    const auto found = rte::ui::findCell(panel, control, cell);
    if (found.error < 0) return found.error;
    const QTableWidgetItem &item = *found.item;
    if (item.data(rte::ui::kCellTypeRole).toInt() != CELL_TYPE_STRING) return RTE_ERR_TYPE_MISMATCH;
    const QLineEdit *editor = rte::ui::cellEditorOn(*found.table, found.index);
    zeb::cp949::copyBounded(buffer, bufferSize,
                            rte::toCp949(editor ? editor->text() : item.text()));
    return RTE_SUCCESS;
}

}  // extern "C"
