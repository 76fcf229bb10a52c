list(APPEND RTE_SOURCES
  screen/monitors.cpp
  screen/system_attributes.cpp
  screen/system_metrics.cpp
)
