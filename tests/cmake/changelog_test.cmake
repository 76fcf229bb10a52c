# SPDX-License-Identifier: MIT
# ZebChangelog on a history: cmake -DCHANGELOG=<file> -DVERSION=<version> [-DEXPECTED=<folder>
# -DRELEASE_DATE=<date> -DEPOCH=<seconds>] -P changelog_test.cmake
# With EXPECTED, the Debian changelog and the metainfo releases must be those of its
# debian.expected and metainfo.expected, the release date and source time RELEASE_DATE and EPOCH.
cmake_minimum_required(VERSION 3.25)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/../../cmake)
include(ZebChangelog)
zeb_read_changelog(${CHANGELOG} ${VERSION})
if(NOT DEFINED EXPECTED)
  return()
endif()

function(expect_equal what made wanted)
  if(NOT made STREQUAL wanted)
    message(SEND_ERROR "${what} is\n${made}\ninstead of\n${wanted}")
  endif()
endfunction()

file(READ ${EXPECTED}/debian.expected debian)
expect_equal("the Debian changelog" "${ZEB_DEBIAN_CHANGELOG}" "${debian}")
# The releases end without a line break; the file that shows them ends with one.
file(READ ${EXPECTED}/metainfo.expected metainfo)
expect_equal("the metainfo releases" "${ZEB_METAINFO_RELEASES}\n" "${metainfo}")
expect_equal("the release date" "${ZEB_RELEASE_DATE}" "${RELEASE_DATE}")
expect_equal("the source time" "${ZEB_SOURCE_DATE_EPOCH}" "${EPOCH}")
