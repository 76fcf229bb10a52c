// SPDX-License-Identifier: MIT
// table_caret.h - the caret of a table control (ATTR_CARET_OFFSET on a table), for the control
// attribute calls.
#ifndef RTE_UI_TABLE_CARET_H
#define RTE_UI_TABLE_CARET_H

namespace rte::ui {

// Character offset of the caret in the active cell's text: the cell editor's cursor while the
// cell is being edited, otherwise the end of the cell's text (where typing would continue);
// 0 when there is no active cell. A negative RTE_ERR_ code for anything but a table.
int tableCaretOffset(int panel, int control);

// Puts the caret at `offset` (clamped to the text's end) in the active cell, opening the cell's
// editor when it is not being edited. RTE_ERR_INVALID_ARGUMENT for a negative offset or when
// there is no active string cell.
int setTableCaretOffset(int panel, int control, int offset);

}  // namespace rte::ui

#endif
