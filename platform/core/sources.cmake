# SPDX-License-Identifier: MIT
# The core: start and close, the line to the window-system layer, embedded files, headless
# pop-ups. No window-system dependency.
list(APPEND RTE_CORE_SOURCES
  core/desktop_identity.cpp
  core/display.cpp
  core/embedded_files.cpp
  core/forwarding.cpp
  core/init.cpp
  core/texts.cpp
  core/window_layer.cpp
)
