# SPDX-License-Identifier: MIT
# <build>/clang-tools/compile_commands.json: the compilation database with GCC-only flags taken
# out (see ClangCompileCommands.cmake), rewritten by every build whose commands changed. Point a
# clang tool at it with -p <build>/clang-tools; scripts/tidy and the `lint` tests use it. clangd
# reads <build>/compile_commands.json itself and drops the flag as .clangd says.
set(ZEB_CLANG_COMPILE_COMMANDS ${CMAKE_BINARY_DIR}/clang-tools/compile_commands.json)
add_custom_command(OUTPUT ${ZEB_CLANG_COMPILE_COMMANDS}
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_BINARY_DIR}/compile_commands.json
          -DOUT=${ZEB_CLANG_COMPILE_COMMANDS} -P ${CMAKE_CURRENT_LIST_DIR}/ClangCompileCommands.cmake
  DEPENDS ${CMAKE_BINARY_DIR}/compile_commands.json ${CMAKE_CURRENT_LIST_DIR}/ClangCompileCommands.cmake
  COMMENT "Compilation database for clang tools"
  VERBATIM)
add_custom_target(clang_compile_commands ALL DEPENDS ${ZEB_CLANG_COMPILE_COMMANDS})
