# SPDX-License-Identifier: MIT
list(APPEND RTE_QT_SOURCES
  ime/input_contexts.cpp
  ime/cursor_rectangle_filter.cpp
  ime/imm.cpp
)
