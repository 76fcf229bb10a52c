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
set(_datetime_text_targets replay_datetime_text)
if(TARGET fuzz_datetime_text)
  list(APPEND _datetime_text_targets fuzz_datetime_text)
endif()
foreach(target IN LISTS _datetime_text_targets)
  target_include_directories(${target} PRIVATE ${_datetime_dir})
  # clang converts literals to UTF-8 only and rejects any other -fexec-charset. Under clang the
  # Korean texts stay UTF-8, which changes their bytes but none of the paths being fuzzed.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    get_target_property(_options ${target} COMPILE_OPTIONS)
    list(FILTER _options EXCLUDE REGEX "^-fexec-charset=")
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${_options}")
  endif()
endforeach()
