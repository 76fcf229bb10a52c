# SPDX-License-Identifier: MIT
# The INI store benchmark: ZebLib's settings registry against inih, SimpleIni, GKeyFile and
# QSettings (packages in scripts/packages/bench.txt), in one process (ini_bench) and as whole
# processes (ini_process_bench, built and run by the target bench_ini_process).
find_package(PkgConfig REQUIRED)
pkg_check_modules(INIH REQUIRED IMPORTED_TARGET inih)
find_path(SIMPLEINI_INCLUDE_DIR SimpleIni.h REQUIRED)
find_library(SIMPLEINI_LIBRARY simpleini REQUIRED)  # the char instantiation lives there
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
find_package(Qt6 REQUIRED COMPONENTS Core)

set(_ini_dir ${CMAKE_CURRENT_LIST_DIR})
set(_ini_peers zeblib inih simpleini gkeyfile qsettings)
# Each peer's factory and what a program using that peer alone links. ZebLib's own programs
# link the shared library, as its users do.
set(_ini_factory_zeblib makeZebLibPeer)
set(_ini_factory_inih makeInihPeer)
set(_ini_factory_simpleini makeSimpleIniPeer)
set(_ini_factory_gkeyfile makeGKeyFilePeer)
set(_ini_factory_qsettings makeQSettingsPeer)
set(_ini_libs_zeblib ZebLib)
set(_ini_libs_inih PkgConfig::INIH)
set(_ini_libs_simpleini ${SIMPLEINI_LIBRARY})
set(_ini_libs_gkeyfile PkgConfig::GLIB)
set(_ini_libs_qsettings Qt6::Core)

# In one process: every peer in one program, each measurement in a child of its own.
set(_ini_peer_sources)
foreach(peer IN LISTS _ini_peers)
  list(APPEND _ini_peer_sources ${_ini_dir}/ini_peer_${peer}.cpp)
endforeach()
add_executable(ini_bench ${_ini_dir}/ini_bench.cpp ${_ini_dir}/ini_bench_peers.cpp
  ${_ini_dir}/ini_bench_workload.cpp ${_ini_peer_sources})
target_link_libraries(ini_bench PRIVATE zeb_ini rte zeb_common PkgConfig::INIH ${SIMPLEINI_LIBRARY}
  PkgConfig::GLIB Qt6::Core)
zeb_warnings(ini_bench)
target_include_directories(ini_bench PRIVATE ${SIMPLEINI_INCLUDE_DIR})

# As whole processes: one program per peer and workload size, each with its table of setting
# names compiled in, and a plain C program for the floor.
add_executable(ini_process_table_gen ${_ini_dir}/ini_process_table_gen.cpp
  ${_ini_dir}/ini_bench_workload.cpp)
zeb_warnings(ini_process_table_gen)

add_executable(ini_process_plain ${_ini_dir}/ini_process_plain.c)
zeb_warnings(ini_process_plain)
add_executable(ini_process_plain_cxx ${_ini_dir}/ini_process_plain_cxx.cpp)
zeb_warnings(ini_process_plain_cxx)
add_executable(ini_process_spawn ${_ini_dir}/ini_process_spawn.c)
# Static, so that its own peak size, the floor of every figure it reports, is as low as it goes.
target_link_options(ini_process_spawn PRIVATE -static)
zeb_warnings(ini_process_spawn)

foreach(peer IN LISTS _ini_peers)
  add_library(ini_process_${peer}_objects OBJECT ${_ini_dir}/ini_process_main.cpp
    ${_ini_dir}/ini_peer_${peer}.cpp ${_ini_dir}/ini_bench_workload.cpp)
  target_compile_definitions(ini_process_${peer}_objects PRIVATE
    ZEB_PROCESS_PEER=zeb_bench::${_ini_factory_${peer}})
  target_include_directories(ini_process_${peer}_objects PRIVATE ${_ini_dir} ${SIMPLEINI_INCLUDE_DIR})
  target_link_libraries(ini_process_${peer}_objects PUBLIC zeb_common ${_ini_libs_${peer}})
  zeb_warnings(ini_process_${peer}_objects)
endforeach()

set(_ini_process_programs ini_process_plain ini_process_plain_cxx ini_process_spawn)
foreach(count 8 10000 200000)
  set(table ${CMAKE_CURRENT_BINARY_DIR}/ini_process_table_${count}.cpp)
  add_custom_command(OUTPUT ${table}
    COMMAND ini_process_table_gen ${count} ${table}
    DEPENDS ini_process_table_gen
    COMMENT "Table of the ${count} settings of the INI benchmark")
  add_library(ini_process_table_${count} OBJECT ${table})
  target_include_directories(ini_process_table_${count} PRIVATE ${_ini_dir})
  foreach(peer IN LISTS _ini_peers)
    add_executable(ini_process_${peer}_${count})
    target_link_libraries(ini_process_${peer}_${count} PRIVATE ini_process_${peer}_objects
      ini_process_table_${count})
    list(APPEND _ini_process_programs ini_process_${peer}_${count})
  endforeach()
endforeach()

add_executable(ini_process_bench ${_ini_dir}/ini_process_bench.cpp ${_ini_dir}/process_runs.cpp
  ${_ini_dir}/ini_bench_workload.cpp ${_ini_dir}/ini_peer_zeblib.cpp)
target_link_libraries(ini_process_bench PRIVATE ZebLib zeb_common)
zeb_warnings(ini_process_bench)

# One registry operation per process, for instruction counts and peak memory (README).
add_executable(ini_profile ${_ini_dir}/ini_profile.cpp ${_ini_dir}/ini_bench_workload.cpp
  ${_ini_dir}/ini_peer_zeblib.cpp)
target_link_libraries(ini_profile PRIVATE ZebLib zeb_common)
zeb_warnings(ini_profile)

add_custom_target(bench_ini_process
  COMMAND ini_process_bench
  DEPENDS ini_process_bench ${_ini_process_programs}
  USES_TERMINAL
  COMMENT "The INI benchmark as whole processes, start-up included")
