# SPDX-License-Identifier: MIT
# The user-interface object model: panels, controls, menu bars, pop-ups, timers, the event loop
# and the panel-file loader.
list(APPEND RTE_QT_SOURCES
  ui/accessibility.cpp
  ui/control_api.cpp
  ui/control_attributes.cpp
  ui/control_events.cpp
  ui/control_kinds.cpp
  ui/controls.cpp
  ui/cp949_input.cpp
  ui/default_font.cpp
  ui/dispatch.cpp
  ui/event_loop.cpp
  ui/json_lines.cpp
  ui/keyboard.cpp
  ui/menus.cpp
  ui/model.cpp
  ui/panel_api.cpp
  ui/panel_file.cpp
  ui/panel_loader.cpp
  ui/panel_window.cpp
  ui/popup_stack.cpp
  ui/presentation.cpp
  ui/reading_order.cpp
  ui/simple_widgets.cpp
  ui/typed_values.cpp
)
