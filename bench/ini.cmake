# The INI store benchmark: ZebLib's settings registry against inih, SimpleIni, GKeyFile and
# QSettings (packages in scripts/packages/bench.txt).
find_package(PkgConfig REQUIRED)
pkg_check_modules(INIH REQUIRED IMPORTED_TARGET inih)
find_path(SIMPLEINI_INCLUDE_DIR SimpleIni.h REQUIRED)
find_library(SIMPLEINI_LIBRARY simpleini REQUIRED)  # the char instantiation lives there
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
find_package(Qt6 REQUIRED COMPONENTS Core)

add_executable(ini_bench ${CMAKE_CURRENT_LIST_DIR}/ini_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_bench_peers.cpp ${CMAKE_CURRENT_LIST_DIR}/ini_bench_workload.cpp)
target_link_libraries(ini_bench PRIVATE zeb_ini rte zeb_common PkgConfig::INIH ${SIMPLEINI_LIBRARY}
  PkgConfig::GLIB Qt6::Core)
zeb_warnings(ini_bench)
target_include_directories(ini_bench PRIVATE ${SIMPLEINI_INCLUDE_DIR})
