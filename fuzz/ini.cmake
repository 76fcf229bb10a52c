# The INI text store and the settings registry reading any file (corpus: fuzz/corpus/ini).
zeb_add_fuzz_target(ini SOURCES ${CMAKE_CURRENT_LIST_DIR}/ini_read_load.cpp LIBS zeb_ini rte)
if(ZEB_FUZZ)
  # Coverage of the library code itself guides the fuzzer (a fuzz build directory builds only
  # fuzz targets, so the instrumented objects never reach libZebLib). Clang knows no execution
  # character set but UTF-8; the only Korean literals here are the fatal messages, which the
  # fuzzer never reaches, so they stay UTF-8 in this build.
  target_compile_options(zeb_ini PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    foreach(target zeb_ini fuzz_ini)
      get_target_property(options ${target} COMPILE_OPTIONS)
      list(FILTER options EXCLUDE REGEX "^-fexec-charset=")
      set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
    endforeach()
  endif()
endif()
