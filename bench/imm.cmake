# SPDX-License-Identifier: MIT
# Input-method placement: one placement of a long string control, and of a right-justified text box
# of 200 lines whose caret line is wider than the control (every line is measured then).
add_executable(bench_imm imm_placement_bench.cpp)
target_link_libraries(bench_imm PRIVATE zeb_imm rte benchmark::benchmark)
zeb_warnings(bench_imm)
zeb_cp949_literals(bench_imm)
