# SPDX-License-Identifier: MIT
# Run at build time: cmake -DDIR=<folder> -DPAGE=<page file> -DNAMES=<list file> -P <this file>
# Makes <DIR>/<name>.<section>.gz a link to PAGE for every name in NAMES, so that a function's
# name finds its library's page, and removes the links to PAGE of names that are gone.
file(STRINGS "${NAMES}" names)
string(REGEX MATCH "\\.[0-9]+\\.gz$" suffix "${PAGE}")
file(GLOB existing LIST_DIRECTORIES false "${DIR}/*${suffix}")
foreach(file IN LISTS existing)
  if(IS_SYMLINK "${file}")
    file(READ_SYMLINK "${file}" target)
    if(target STREQUAL PAGE)
      file(REMOVE "${file}")
    endif()
  endif()
endforeach()
foreach(name IN LISTS names)
  file(CREATE_LINK "${PAGE}" "${DIR}/${name}${suffix}" SYMBOLIC)
endforeach()
