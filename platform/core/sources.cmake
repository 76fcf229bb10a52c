list(APPEND RTE_SOURCES
  core/codepage.cpp
  core/init.cpp
  core/popups.cpp
)
