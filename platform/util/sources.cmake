# SPDX-License-Identifier: MIT
list(APPEND RTE_CORE_SOURCES
  util/file_attributes.cpp
  util/file_search.cpp
  util/file_times.cpp
  util/files.cpp
  util/launch.cpp
  util/paths.cpp
)
