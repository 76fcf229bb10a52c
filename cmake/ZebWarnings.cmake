# SPDX-License-Identifier: MIT
# Warnings for the project's own targets: call zeb_warnings(<target>) on each.
function(zeb_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endfunction()

# Korean literals are written in UTF-8 in the sources and must come out as CP949 bytes in the
# program, the library and their tests: every text that crosses the library boundary is CP949.
# //TRANSLIT because the standard library's own headers (<chrono>'s "µs") hold characters that
# CP949 lacks; every Korean text converts exactly.
# clang (used only for the libFuzzer builds) accepts no execution character set but UTF-8; its
# binaries keep UTF-8 literals, which exercise the same code paths.
function(zeb_cp949_literals target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP949//TRANSLIT)
endfunction()
