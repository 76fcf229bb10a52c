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
