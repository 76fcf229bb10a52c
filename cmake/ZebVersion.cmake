# SPDX-License-Identifier: MIT
# The one version of the project is project(... VERSION ...), and its one history CHANGELOG.md.
# Everything that shows them is made from there:
#   ZEB_VERSION_TEXT  - the program's own form, "v1.0.001" for 1.0.1 (patch in three digits)
#   ZEB_RELEASE_DATE  - the date of this version's release (its CHANGELOG.md section), for the
#                       manual pages and the AppStream metainfo; with ZEB_SOURCE_DATE_EPOCH,
#                       ZEB_DEBIAN_CHANGELOG and ZEB_METAINFO_RELEASES of ZebChangelog
include(ZebChangelog)
zeb_read_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_VERSION})
string(LENGTH "${PROJECT_VERSION_PATCH}" _patch_digits)
set(_patch "${PROJECT_VERSION_PATCH}")
while(_patch_digits LESS 3)
  string(PREPEND _patch "0")
  math(EXPR _patch_digits "${_patch_digits} + 1")
endwhile()
set(ZEB_VERSION_TEXT "v${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${_patch}")
