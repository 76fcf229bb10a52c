# SPDX-License-Identifier: MIT
# The window-system layer's base: the Qt application (and the check of the Qt platform it is to
# use), Unicode texts, the modal pop-ups, the desktop session's end and save requests, and the
# table of calls the core reaches.
list(APPEND RTE_QT_SOURCES
  toolkit/application.cpp
  toolkit/codepage.cpp
  toolkit/layer_entry.cpp
  toolkit/platform_plugins.cpp
  toolkit/popups.cpp
  toolkit/session.cpp
)
