# SPDX-License-Identifier: MIT
# The window-system layer's base: the Qt application, Unicode texts, the modal pop-ups, the
# desktop session's end and save requests, and the table of calls the core reaches.
list(APPEND RTE_QT_SOURCES
  toolkit/application.cpp
  toolkit/codepage.cpp
  toolkit/layer_entry.cpp
  toolkit/popups.cpp
  toolkit/session.cpp
)
