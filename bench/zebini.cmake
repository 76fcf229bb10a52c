# SPDX-License-Identifier: MIT
# zebini get against crudini --get (Debian package crudini, scripts/packages/bench.txt): one
# value read from a 200 000-setting file by a whole process, both started by ini_process_spawn.
add_executable(zebini_bench ${CMAKE_CURRENT_LIST_DIR}/zebini_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_bench_workload.cpp ${CMAKE_CURRENT_LIST_DIR}/process_runs.cpp)
target_link_libraries(zebini_bench PRIVATE zeb_ini rte Iconv::Iconv)
zeb_warnings(zebini_bench)
add_custom_target(bench_zebini
  COMMAND zebini_bench $<TARGET_FILE:ini_process_spawn> $<TARGET_FILE:zebini>
  DEPENDS zebini_bench ini_process_spawn zebini
  USES_TERMINAL
  COMMENT "zebini get against crudini --get on a 200 000-setting file")
