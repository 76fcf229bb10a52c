# SPDX-License-Identifier: MIT
list(APPEND RTE_QT_SOURCES
  screen/monitors.cpp
  screen/reachable.cpp
  screen/system_attributes.cpp
  screen/system_metrics.cpp
)
