# SPDX-License-Identifier: MIT
# The engine's panel-file reader (corpus: fuzz/corpus/panel_file), linked from the engine's objects.
zeb_add_fuzz_target(panel_file
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/panel_file_parse.cpp LIBS rte_qt_objects rte_cp949)
if(ZEB_FUZZ)
  # Coverage of the engine's own code guides the fuzzer (a fuzz build directory builds only fuzz
  # targets, so these objects never reach an installed engine).
  target_compile_options(rte_qt_objects PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  # The window-system module made of the same objects is still built, since the engine core
  # depends on it, but no fuzz target loads it: the sanitizer and coverage symbols its objects
  # now call are left to the program that would.
  target_link_options(rte_qt PRIVATE -Wl,-z,undefs)
endif()
