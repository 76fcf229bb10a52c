# SPDX-License-Identifier: MIT
# The INI text store and the settings registry reading any file (corpus: fuzz/corpus/ini), and
# the registry's Save followed by Load with fuzzed names and values (fuzz/corpus/ini_registry).
zeb_add_fuzz_target(ini SOURCES ${CMAKE_CURRENT_LIST_DIR}/ini_read_load.cpp LIBS zeb_ini rte)
zeb_add_fuzz_target(ini_registry SOURCES ${CMAKE_CURRENT_LIST_DIR}/ini_registry.cpp
  LIBS zeb_ini rte)
if(ZEB_FUZZ)
  # Coverage of the library code itself guides the fuzzer (a fuzz build directory builds only
  # fuzz targets, so the instrumented objects never reach libZebLib).
  target_compile_options(zeb_ini PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
endif()
