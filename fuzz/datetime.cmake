# SPDX-License-Identifier: MIT
# Date-time text: parsing (modes 0-2) and formatting, above all the caller's own format of mode
# 30. The fuzz target is built from the family's text sources alone, so it needs neither the
# engine nor the file family.
set(_datetime_dir ${PROJECT_SOURCE_DIR}/lib/datetime)
zeb_add_fuzz_target(datetime_text
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/datetime_text.cpp
    ${_datetime_dir}/ZEB_DateTime_Parse.cpp
    ${_datetime_dir}/ZEB_DateTime_Format.cpp
    ${_datetime_dir}/ZEB_DateTime_CallerFormat.cpp
  LIBS zeb_lib_headers)
foreach(target replay_datetime_text fuzz_datetime_text)
  if(TARGET ${target})
    target_include_directories(${target} PRIVATE ${_datetime_dir})
  endif()
endforeach()

# The date-time record's binary forms (corpus: fuzz/corpus/datetime_binary) and the calendar
# functions (fuzz/corpus/datetime_calendar), built from the family's sources but for the file
# time stamps, the one part that needs the engine.
set(_datetime_core_sources
  ${_datetime_dir}/ZEB_DateTime.cpp
  ${_datetime_dir}/ZEB_DateTime_InnerFunc.cpp
  ${_datetime_dir}/ZEB_DateTime_Convert.cpp
  ${_datetime_dir}/ZEB_DateTime_Binary.cpp
  ${_datetime_dir}/ZEB_DateTime_Parse.cpp
  ${_datetime_dir}/ZEB_DateTime_Format.cpp
  ${_datetime_dir}/ZEB_DateTime_CallerFormat.cpp
  ${_datetime_dir}/ZEB_DateTime_Calendar.cpp)
zeb_add_fuzz_target(datetime_binary
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/datetime_binary.cpp ${_datetime_core_sources}
  LIBS zeb_lib_headers zeb_common)
zeb_add_fuzz_target(datetime_calendar
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/datetime_calendar.cpp ${_datetime_core_sources}
  LIBS zeb_lib_headers zeb_common)
