list(APPEND RTE_SOURCES
  text/metafonts.cpp
)
