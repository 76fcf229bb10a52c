# SPDX-License-Identifier: MIT
# zeb_manual_page(<source.in> <section> <component>)
# A manual page made from <source.in> (its @VARIABLES@ filled), compressed as Debian wants it
# (gzip -n: no name or time stamp inside) and installed in man<section> with <component>.
function(zeb_manual_page source section component)
  get_filename_component(page "${source}" NAME_WLE)
  configure_file(${source} ${page} @ONLY)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND gzip -9nc ${page} > ${page}.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${page} VERBATIM)
  string(MAKE_C_IDENTIFIER "${page}" target)
  add_custom_target(zeb_manual_${target} ALL DEPENDS ${page}.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
endfunction()
