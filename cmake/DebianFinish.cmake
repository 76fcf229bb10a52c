# SPDX-License-Identifier: MIT
# Run by cpack once it has built the Debian packages (CPACK_POST_BUILD_SCRIPTS): each package is
# taken apart and built again with dpkg-deb, to give it what CPack cannot:
#  - no maintainer scripts that only call ldconfig: CPack writes them for every library in
#    /usr/lib, while dpkg's ldconfig trigger (packaging/libzeblib1/triggers) already refreshes the
#    loader's cache;
#  - "Multi-Arch: same" on the packages named in CPACK_ZEB_MULTIARCH_SAME, "foreign" on those in
#    CPACK_ZEB_MULTIARCH_FOREIGN;
#  - binaries without the compilers' notes, as Debian strips them;
#  - the same bytes from every build of one source: modes as Debian sets them whatever the
#    builder's umask (folders and programs 0755, shared libraries and other files 0644), one
#    owner (root), every
#    time stamp SOURCE_DATE_EPOCH (from the environment, or CHANGELOG.md's date of this version),
#    and the members in the order dpkg-deb gives them.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  set(epoch ${CPACK_ZEB_SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${deb}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)

  foreach(script postinst postrm)
    if(EXISTS ${tree}/DEBIAN/${script})
      file(STRINGS ${tree}/DEBIAN/${script} lines)
      # Everything but the shell's frame: what is left must be ldconfig alone.
      list(FILTER lines EXCLUDE REGEX "^(#!.*|[ \t]*|[ \t]*set -e[ \t]*|[ \t]*if .*|[ \t]*fi[ \t]*)$")
      if(lines MATCHES "^[ \t]*ldconfig[ \t]*$")
        file(REMOVE ${tree}/DEBIAN/${script})
      endif()
    endif()
  endforeach()

  file(READ ${tree}/DEBIAN/control control)
  string(REGEX MATCH "(^|\n)Package: ([^\n]*)" _ "${control}")
  set(package ${CMAKE_MATCH_2})
  set(multiarch "")
  if(package IN_LIST CPACK_ZEB_MULTIARCH_SAME)
    set(multiarch same)
  elseif(package IN_LIST CPACK_ZEB_MULTIARCH_FOREIGN)
    set(multiarch foreign)
  endif()
  if(multiarch AND NOT control MATCHES "(^|\n)Multi-Arch:")
    string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2Multi-Arch: ${multiarch}\n"
      control "${control}")
    file(WRITE ${tree}/DEBIAN/control "${control}")
  endif()

  # CPack's strip leaves the compilers' notes (.comment), which Debian's own strip step drops;
  # the files' checksums are made again after it.
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/usr/*)
  list(SORT files)
  set(md5sums "")
  foreach(f IN LISTS files)
    if(IS_SYMLINK ${tree}/${f})
      continue()
    endif()
    file(READ ${tree}/${f} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
      execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${tree}/${f}
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(MD5 ${tree}/${f} sum)
    string(APPEND md5sums "${sum}  ${f}\n")
  endforeach()
  file(WRITE ${tree}/DEBIAN/md5sums "${md5sums}")

  execute_process(COMMAND chmod -R u=rwX,go=rX ${tree} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find ${tree} -type f ( -name *.so -o -name *.so.* ) -exec chmod 0644 {} +
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find ${tree} -exec touch --no-dereference --date=@${epoch} {} +
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${tree} ${deb}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
