# SPDX-License-Identifier: MIT
# Build helpers for window programs on ZebLib's run-time engine. find_package(ZebLib) brings them,
# and the project's own tree builds its program and tests with the same ones. Each runs one
# zebpanel command (the target ZebLib::zebpanel) at build time, so a Makefile can make the same
# files with the same calls:
#
#   zeblib_embed_files(<target> <file>...)
#       carries panel files and pictures inside <target>; LoadPanel finds them by file name
#       (zebpanel embed -o <target>_files.c <file>...)
#   zeblib_panel_header(<target> <header> <panel file>...)
#       generates <header>: the panels', controls' and menus' constants and the callbacks'
#       prototypes; <target> finds it on its include path (zebpanel header -o <header> ...)
#   zeblib_export_callbacks(<target> <panel file>...)
#       exports from the program exactly the callbacks the panel files name, for the engine to
#       bind by name, and nothing else (zebpanel exports -o <list> ...;
#       link with -Wl,--dynamic-list=<list>, not -rdynamic)
#   zeblib_texts_header(<target> <header> <texts file>)
#       generates <header> of CP949 string macros from a UTF-8 texts file with lines
#       NAME "text" (zebpanel texts -o <header> <texts file>)
#   zeblib_window_program(<target> [PANELS <panel file>...] [FILES <file>...]
#                         [HEADER <header>] [TEXTS <texts file> [TEXTS_HEADER <header>]])
#       all of the above at once: the panel files and FILES embedded, the constants in HEADER
#       (default <target>_panels.h), the callbacks exported, the texts in TEXTS_HEADER (default
#       <target>_texts.h).
#
# ZEBLIB_ZEBPANEL_LAUNCHER, when set, is put before each zebpanel call (a build whose zebpanel is
# itself under a sanitizer runs it with the sanitizer's settings).
#
# Relative paths are taken from the current source folder; generated files go to
# ${CMAKE_CURRENT_BINARY_DIR}/<target>_zebpanel/.

# The folder of a target's generated files, on its include path (PUBLIC, so that an object
# library passes it on to what links it).
function(_zeblib_generated_dir target out)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_zebpanel")
  file(MAKE_DIRECTORY "${dir}")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    message(FATAL_ERROR "zebpanel helpers: ${target} is an interface library")
  endif()
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${dir}>")
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# One run of `zebpanel <command> -o <output> <input>...` at build time.
function(_zeblib_zebpanel output comment command)
  add_custom_command(OUTPUT "${output}"
    COMMAND ${ZEBLIB_ZEBPANEL_LAUNCHER} $<TARGET_FILE:ZebLib::zebpanel> ${command} -o "${output}"
            ${ARGN}
    DEPENDS ${ARGN} ZebLib::zebpanel
    COMMENT "${comment}"
    VERBATIM)
endfunction()

function(_zeblib_absolute out)
  set(files)
  foreach(file IN LISTS ARGN)
    get_filename_component(abs "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND files "${abs}")
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

function(zeblib_embed_files target)
  if(NOT ARGN)
    message(FATAL_ERROR "zeblib_embed_files(${target}): no file")
  endif()
  _zeblib_generated_dir(${target} dir)
  _zeblib_absolute(files ${ARGN})
  # One source per call; C when the project compiles C, else the same text as C++.
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  set(extension cpp)
  if("C" IN_LIST languages)
    set(extension c)
  endif()
  get_target_property(count ${target} ZEBLIB_EMBED_CALLS)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_target_properties(${target} PROPERTIES ZEBLIB_EMBED_CALLS ${count})
  set(out "${dir}/${target}_files${count}.${extension}")
  _zeblib_zebpanel("${out}" "Embedding files in ${target}" embed ${files})
  target_sources(${target} PRIVATE "${out}")
endfunction()

function(zeblib_panel_header target header)
  if(NOT ARGN)
    message(FATAL_ERROR "zeblib_panel_header(${target} ${header}): no panel file")
  endif()
  _zeblib_generated_dir(${target} dir)
  _zeblib_absolute(files ${ARGN})
  _zeblib_zebpanel("${dir}/${header}" "Generating ${header} from the panel files" header ${files})
  target_sources(${target} PRIVATE "${dir}/${header}")
endfunction()

function(zeblib_texts_header target header texts)
  _zeblib_generated_dir(${target} dir)
  _zeblib_absolute(file "${texts}")
  _zeblib_zebpanel("${dir}/${header}" "Generating ${header} (CP949) from ${texts}" texts "${file}")
  target_sources(${target} PRIVATE "${dir}/${header}")
endfunction()

function(zeblib_export_callbacks target)
  if(NOT ARGN)
    message(FATAL_ERROR "zeblib_export_callbacks(${target}): no panel file")
  endif()
  _zeblib_absolute(files ${ARGN})
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_zebpanel")
  file(MAKE_DIRECTORY "${dir}")
  set(list "${dir}/${target}_callbacks.list")
  _zeblib_zebpanel("${list}" "Listing the callbacks ${target} exports" exports ${files})
  add_custom_target(${target}_callbacks DEPENDS "${list}")
  add_dependencies(${target} ${target}_callbacks)
  # Exporting the whole program (-rdynamic) would undo the list. Compiled with hidden symbols,
  # the program does not export the library code it holds copies of either (the linker exports
  # a copy that a shared library also defines); the callbacks stay visible by their declarations
  # in the header zeblib_panel_header makes.
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS OFF
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${list}")
  target_link_options(${target} PRIVATE "LINKER:--dynamic-list=${list}")
endfunction()

function(zeblib_window_program target)
  cmake_parse_arguments(W "" "HEADER;TEXTS;TEXTS_HEADER" "PANELS;FILES" ${ARGN})
  if(W_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zeblib_window_program(${target}): unknown ${W_UNPARSED_ARGUMENTS}")
  endif()
  if(W_PANELS OR W_FILES)
    zeblib_embed_files(${target} ${W_PANELS} ${W_FILES})
  endif()
  if(W_PANELS)
    if(NOT W_HEADER)
      set(W_HEADER ${target}_panels.h)
    endif()
    zeblib_panel_header(${target} ${W_HEADER} ${W_PANELS})
    zeblib_export_callbacks(${target} ${W_PANELS})
  endif()
  if(W_TEXTS)
    if(NOT W_TEXTS_HEADER)
      set(W_TEXTS_HEADER ${target}_texts.h)
    endif()
    zeblib_texts_header(${target} ${W_TEXTS_HEADER} ${W_TEXTS})
  endif()
endfunction()
