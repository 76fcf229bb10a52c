# Whole-process start-up of a program using ZebLib for settings, dates and files, against a
# plain C program doing the same (startup_bench runs both, interleaved).
add_executable(bench_startup_plain startup_plain.c)
zeb_warnings(bench_startup_plain)
add_executable(bench_startup_zeblib startup_zeblib.c)
target_link_libraries(bench_startup_zeblib PRIVATE ZebLib)
zeb_warnings(bench_startup_zeblib)
add_executable(startup_bench startup_bench.cpp)
zeb_warnings(startup_bench)
add_custom_target(bench_startup
  COMMAND startup_bench $<TARGET_FILE:bench_startup_plain> $<TARGET_FILE:bench_startup_zeblib>
  DEPENDS startup_bench bench_startup_plain bench_startup_zeblib ZebLib
  USES_TERMINAL
  COMMENT "Start-up of a settings, dates and files program against plain C")
