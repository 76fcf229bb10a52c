# SPDX-License-Identifier: MIT
# Five Debian packages from one build (cpack -G DEB, or scripts/package):
#   libzeblib1     the shared libraries: libZebLib.so.1 and librte.so.1, the engine's core;
#                  nothing of Qt or X
#   libzeblib1-qt  the engine's window-system layer over Qt 6 (rte-1/librte_qt.so), loaded by
#                  programs that make windows; recommended by libzeblib1, so installed with it
#                  unless a machine without Qt leaves it out
#   libzeblib-dev  headers, the unversioned .so links, zeblib.pc, the CMake package with its
#                  build helpers, and the reference manuals (zeblib(3), rte(3), zebpanel(5))
#   zebpanel       the panel-file tool the build helpers call; a package of its own so that the
#                  development package stays the same on every architecture (Multi-Arch: same)
#                  while the tool, a program of the build machine, is Multi-Arch: foreign
#   zebvornix      the program, its desktop entry, icons, AppStream metainfo and manual page,
#                  and the zebini tool with its manual page and bash completion
# Dependencies on other packages are computed by dpkg-shlibdeps; the packages' dependencies on
# each other come from their components.
set(ZEB_MAINTAINER "The ZEBVORNIX developers <developers@zebvornix.org>")

# Every package carries the licence, its Debian changelog (made from CHANGELOG.md by
# ZebChangelog) and CHANGELOG.md itself in its documentation folder, both compressed as Debian
# compresses documentation, without a time stamp.
function(zeb_package_documents component package)
  set(dir ${PROJECT_BINARY_DIR}/packaging/${package})
  string(REPLACE "@ZEB_DEB_PACKAGE@" "${package}" changelog "${ZEB_DEBIAN_CHANGELOG}")
  string(REPLACE "@ZEB_MAINTAINER@" "${ZEB_MAINTAINER}" changelog "${changelog}")
  # Rewritten only when it changed, so that an unchanged history rebuilds nothing.
  file(WRITE ${dir}/changelog.new "${changelog}")
  file(COPY_FILE ${dir}/changelog.new ${dir}/changelog ONLY_IF_DIFFERENT)
  add_custom_command(OUTPUT ${dir}/changelog.gz ${dir}/CHANGELOG.md.gz
    COMMAND gzip -9nc changelog > changelog.gz
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/CHANGELOG.md > CHANGELOG.md.gz
    WORKING_DIRECTORY ${dir}
    DEPENDS ${dir}/changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md VERBATIM)
  add_custom_target(zeb_changelog_${component} ALL
    DEPENDS ${dir}/changelog.gz ${dir}/CHANGELOG.md.gz)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${dir}/changelog.gz ${dir}/CHANGELOG.md.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endfunction()

zeb_package_documents(libraries libzeblib1)
zeb_package_documents(windowlayer libzeblib1-qt)
zeb_package_documents(development libzeblib-dev)
zeb_package_documents(paneltool zebpanel)
zeb_package_documents(program zebvornix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zebvornix)
set(CPACK_PACKAGE_VENDOR "The ZEBVORNIX developers")
set(CPACK_PACKAGE_CONTACT "${ZEB_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL https://zebvornix.org)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL libraries windowlayer development paneltool program)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program needs this build's own libraries; their package comes from the component.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/lib ${PROJECT_BINARY_DIR}/platform)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_LIBRARIES_PACKAGE_NAME libzeblib1)
set(CPACK_DEBIAN_LIBRARIES_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The loader's cache is refreshed by dpkg's ldconfig trigger: the packages have no maintainer
# scripts (DebianFinish drops the ones CPack writes).
include(DebianSymbols)
zeb_debian_symbols(OUTPUT ${PROJECT_BINARY_DIR}/packaging/libzeblib1/symbols
  PACKAGE libzeblib1 DEV_PACKAGE libzeblib-dev
  LIBRARIES libZebLib.so.${PROJECT_VERSION_MAJOR} ${PROJECT_SOURCE_DIR}/lib/ZebLib.map ZEBLIB_1
            librte.so.${PROJECT_VERSION_MAJOR} ${PROJECT_SOURCE_DIR}/platform/rte.map RTE_1)
set(CPACK_DEBIAN_LIBRARIES_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/libzeblib1/triggers
  ${PROJECT_BINARY_DIR}/packaging/libzeblib1/symbols)
set(CPACK_COMPONENT_LIBRARIES_DESCRIPTION "settings, date-time and file utilities with a run-time engine
ZebLib is a C library of a settings registry over an INI text store, a
date-time record with calendar functions, input-method and panel
placement, and file and path helpers. It runs on librte, a run-time engine
whose window-system layer (over Qt 6 Widgets, in libzeblib1-qt) is loaded
only by programs that make windows.")
# The layer and the core are one engine of one version: the layer depends on this very version
# (from its component), and the core wants the layer of its own version.
set(CPACK_DEBIAN_LIBRARIES_PACKAGE_RECOMMENDS "libzeblib1-qt (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_WINDOWLAYER_PACKAGE_NAME libzeblib1-qt)
set(CPACK_DEBIAN_WINDOWLAYER_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_WINDOWLAYER_DEPENDS libraries)
set(CPACK_COMPONENT_WINDOWLAYER_DESCRIPTION "window-system layer of ZebLib's run-time engine (Qt 6)
The part of librte that makes windows: panels, controls, menus, pop-ups,
the event loop, text measurement, screens and the input method, over Qt 6
Widgets. The engine loads it on the first call that needs a window;
programs that use ZebLib only for settings, dates and files run without it.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libzeblib-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS libraries paneltool)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "development files of ZebLib and its run-time engine
Headers (ZebLib.h, rte.h), the libraries' development links, a pkg-config
file (zeblib) and a CMake package (find_package(ZebLib), target
ZebLib::ZebLib) with build helpers for window programs, to build C and
C++ programs against ZebLib, and the reference manuals: zeblib(3), rte(3)
and the panel-file format zebpanel(5).")

set(CPACK_DEBIAN_PANELTOOL_PACKAGE_NAME zebpanel)
set(CPACK_DEBIAN_PANELTOOL_PACKAGE_SECTION devel)
# It carries the engine's reader and window layer inside itself (so that it reads as LoadPanel
# reads whatever engine is installed): it needs Qt, not the engine's packages. A machine that
# keeps libzeblib-dev without the window layer keeps the tool.
set(CPACK_COMPONENT_PANELTOOL_DESCRIPTION "panel-file tool of ZebLib's run-time engine
zebpanel checks the panel files of programs on ZebLib's run-time engine as
the engine reads them, shows a panel without its program, and makes what a
window program's build needs: the constants header, the embedded files, the
list of exported callbacks and CP949 string macros from UTF-8 texts. The
CMake package of libzeblib-dev calls it; so can a Makefile.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME zebvornix)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_PROGRAM_DEPENDS libraries windowlayer)
# Every text of the program is Korean: without a font that draws Hangul its menus, labels, date
# and questions show as boxes, and a clean system has none. A dependency, not a recommendation:
# systems installed without recommended packages (small and managed ones, containers) would get
# a program nobody can read. Any of these fonts serves; apt takes the first, Nanum, which the
# project's own tests draw with.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  "fonts-nanum | fonts-noto-cjk | fonts-unfonts-core | fonts-baekmuk")
# lintian's notes that do not apply, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zebvornix/lintian-overrides RENAME zebvornix
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT program)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "Korean desktop program with a clock and kept settings
ZEBVORNIX shows the date and a running clock, a power switch with its lamp,
a text field whose input-method window follows the caret, and a numeric
setting. Settings are kept in the user's configuration folder; an
administrator can ship defaults for every user. The zebini command reads
and changes the settings files from a shell or a script.")

# What CPack cannot give the packages is given by DebianFinish, which builds each one again: no
# maintainer scripts, Multi-Arch, and the same bytes from every build of this source. The
# libraries' packages hold nothing that differs between architectures outside the multiarch
# library folder (headers, documentation and the changelogs are the same everywhere), so that
# the packages of two architectures install side by side.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianFinish.cmake)
set(CPACK_ZEB_SOURCE_DATE_EPOCH ${ZEB_SOURCE_DATE_EPOCH})
set(CPACK_ZEB_MULTIARCH_SAME libzeblib1 libzeblib1-qt libzeblib-dev)
set(CPACK_ZEB_MULTIARCH_FOREIGN zebpanel)

include(CPack)
