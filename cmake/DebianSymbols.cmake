# SPDX-License-Identifier: MIT
# The Debian symbols file of the library package, made from the libraries' export maps: every
# exported function with the first version that had it. Programs built against the package
# then depend on the oldest version that has what they use, not on this one.
#
# zeb_debian_symbols(OUTPUT file PACKAGE name DEV_PACKAGE name
#                    LIBRARIES soname map version-node [soname map version-node ...])
# version-node is the map's node name (ZEBLIB_1, RTE_1).
# Every name exported by 1.0.1 is first in 1.0.1. A release that adds exports must give its new
# names their own version here (a program that uses them must not accept an older library).
set(ZEB_SYMBOLS_FIRST_VERSION 1.0.1)

function(zeb_debian_symbols)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;PACKAGE;DEV_PACKAGE" "LIBRARIES")
  set(text "")
  list(LENGTH arg_LIBRARIES count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 3)
    math(EXPR map_at "${i} + 1")
    math(EXPR node_at "${i} + 2")
    list(GET arg_LIBRARIES ${i} soname)
    list(GET arg_LIBRARIES ${map_at} map)
    list(GET arg_LIBRARIES ${node_at} node)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${map})
    file(READ ${map} content)
    # The names of the global: part, one "name;" each; comments are left out first.
    string(REGEX REPLACE "/\\*([^*]|\\*[^/])*\\*/" "" content "${content}")
    string(REGEX REPLACE ".*global:(.*)local:.*" "\\1" names "${content}")
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" names "${names}")
    list(SORT names)
    string(APPEND text "${soname} ${arg_PACKAGE} #MINVER#\n")
    string(APPEND text "* Build-Depends-Package: ${arg_DEV_PACKAGE}\n")
    string(APPEND text " ${node}@${node} ${ZEB_SYMBOLS_FIRST_VERSION}\n")
    foreach(name IN LISTS names)
      string(APPEND text " ${name}@${node} ${ZEB_SYMBOLS_FIRST_VERSION}\n")
    endforeach()
  endforeach()
  file(WRITE ${arg_OUTPUT} "${text}")
endfunction()
