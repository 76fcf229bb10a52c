# SPDX-License-Identifier: MIT
# rte_embed_files(<target> <file>...)
# Carries files (panel files, pictures) inside <target>: each is compiled into a byte array and
# registered with the engine under its file name before main runs, so LoadPanel finds it there.
set(_RTE_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/RteEmbedFile.cmake")

function(rte_embed_files target)
  foreach(input IN LISTS ARGN)
    get_filename_component(abs "${input}" ABSOLUTE)
    get_filename_component(name "${input}" NAME)
    string(MAKE_C_IDENTIFIER "${name}" ident)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/rte_embedded/${ident}.cpp")
    add_custom_command(
      OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -DINPUT=${abs} -DOUTPUT=${out} -DNAME=${name} -DIDENT=${ident}
              -P "${_RTE_EMBED_SCRIPT}"
      DEPENDS "${abs}" "${_RTE_EMBED_SCRIPT}"
      COMMENT "Embedding ${name}"
      VERBATIM)
    target_sources(${target} PRIVATE "${out}")
  endforeach()
endfunction()
