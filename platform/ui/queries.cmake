# SPDX-License-Identifier: MIT
list(APPEND RTE_QT_SOURCES
  ui/textbox_queries.cpp
  ui/table_lookup.cpp
  ui/table_cells.cpp
  ui/table_active_cell.cpp
  ui/table_editor.cpp
  ui/table_layout.cpp
)
