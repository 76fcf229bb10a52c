# SPDX-License-Identifier: MIT
# Writes the build's compilation database for clang-based tools (clang-tidy, clangd, clang-check,
# clang-query): the same commands without GCC's -fexec-charset=CP949//TRANSLIT, which clang
# refuses (it knows no execution character set but UTF-8), so every lib/ and app/ file would fail.
# Run at build time as: cmake -DIN=<compile_commands.json> -DOUT=<filtered file> -P <this file>
file(READ "${IN}" commands)
string(REGEX REPLACE " -fexec-charset=[^ \"]*" "" commands "${commands}")
file(WRITE "${OUT}.tmp" "${commands}")
file(RENAME "${OUT}.tmp" "${OUT}")
