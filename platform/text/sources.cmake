# SPDX-License-Identifier: MIT
list(APPEND RTE_QT_SOURCES
  text/metafonts.cpp
)
