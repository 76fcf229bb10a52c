# SPDX-License-Identifier: MIT
# ZEBVORNIX against a bare Qt Widgets program showing one window: start-up to the main window
# on screen, peak memory and idle CPU, measured from outside by the same watcher (app_run.sh).
find_package(X11 REQUIRED)
add_executable(bench_app_watch app_startup_watch.cpp)
target_link_libraries(bench_app_watch PRIVATE X11::X11)
zeb_warnings(bench_app_watch)

add_executable(bench_app_bare_qt_window app_bare_qt_window.cpp)
target_link_libraries(bench_app_bare_qt_window PRIVATE Qt6::Widgets)
zeb_warnings(bench_app_bare_qt_window)

add_custom_target(bench_app
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app_run.sh $<TARGET_FILE:bench_app_watch>
          $<TARGET_FILE:bench_app_bare_qt_window> $<TARGET_FILE:ZEBVORNIX>
  DEPENDS bench_app_watch bench_app_bare_qt_window ZEBVORNIX
  USES_TERMINAL
  COMMENT "ZEBVORNIX start-up, memory and idle CPU against a bare Qt window")
