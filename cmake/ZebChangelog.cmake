# SPDX-License-Identifier: MIT
# The project's one history is CHANGELOG.md: the Debian changelog of every package and the
# AppStream metainfo's releases are made from it, so they can never tell another story. A version
# is a section
#   ## <major.minor.patch> - <YYYY-MM-DD>
# of paragraphs and "### <group>" headings (Added, Changed, Fixed) over "- " items, each item's
# further lines indented. Other "## " sections (an "Unreleased" one) and sections of versions
# newer than the one being built are left out. Code marks (`) are dropped: neither form has them.
#
# zeb_read_changelog(<file> <version>) sets, in the caller's scope:
#   ZEB_RELEASE_DATE       - <version>'s date; the configure step fails when <file> has no
#                            section for <version>, as a release must say what it changed
#   ZEB_SOURCE_DATE_EPOCH  - midnight UTC of that date, in seconds: the time of every file in
#                            the packages, so that two builds of one source are the same bytes
#   ZEB_DEBIAN_CHANGELOG   - the Debian changelog, newest entry first, with @ZEB_DEB_PACKAGE@
#                            and @ZEB_MAINTAINER@ left for configure_file
#   ZEB_METAINFO_RELEASES  - the metainfo's <release> elements, newest first

# Characters that CMake's lists would take apart stand in for themselves as control characters
# while the text is cut into lines and words.
string(ASCII 1 _zeb_semicolon)
string(ASCII 2 _zeb_open_bracket)
string(ASCII 3 _zeb_close_bracket)
string(ASCII 4 _zeb_backslash)

# Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
function(_zeb_days_from_civil out y m d)
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR era "${y} / 400")  # years from 1970 on: never negative here
  math(EXPR yoe "${y} - ${era} * 400")  # [0, 399]
  if(m GREATER 2)
    math(EXPR mp "${m} - 3")
  else()
    math(EXPR mp "${m} + 9")
  endif()
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")  # [0, 365]
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")  # [0, 146096]
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# "Thu, 17 Dec 2026 00:00:00 +0000" for 2026-12-17, as Debian changelogs date their entries.
function(_zeb_debian_date out y m d)
  _zeb_days_from_civil(days ${y} ${m} ${d})
  math(EXPR weekday "(${days} + 4) % 7")  # 1970-01-01 was a Thursday
  set(day_names Sun Mon Tue Wed Thu Fri Sat)
  list(GET day_names ${weekday} day_name)
  math(EXPR month_index "${m} - 1")
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET month_names ${month_index} month_name)
  set(${out} "${day_name}, ${d} ${month_name} ${y} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# `text` filled into lines of at most `width` columns: the first begins with `first`, the others
# with `next`. A word longer than a line gets a line of its own.
function(_zeb_fill out text width first next)
  string(REGEX MATCHALL "[^ ]+" words "${text}")
  set(result "")
  set(line "${first}")
  set(line_empty TRUE)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line_empty)
      string(APPEND line "${word}")
      set(line_empty FALSE)
    elseif(length GREATER width)
      string(APPEND result "${line}\n")
      set(line "${next}${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  set(${out} "${result}${line}\n" PARENT_SCOPE)
endfunction()

function(_zeb_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(_zeb_unprotect var)
  set(text "${${var}}")
  string(REPLACE "${_zeb_semicolon}" ";" text "${text}")
  string(REPLACE "${_zeb_open_bracket}" "[" text "${text}")
  string(REPLACE "${_zeb_close_bracket}" "]" text "${text}")
  string(REPLACE "${_zeb_backslash}" "\\" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(zeb_read_changelog file version)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} content)
  string(REPLACE "\\" "${_zeb_backslash}" content "${content}")
  string(REPLACE ";" "${_zeb_semicolon}" content "${content}")
  string(REPLACE "[" "${_zeb_open_bracket}" content "${content}")
  string(REPLACE "]" "${_zeb_close_bracket}" content "${content}")
  string(REPLACE "`" "" content "${content}")
  string(REPLACE "\r" "" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  # One more blank line ends the last block.
  list(APPEND lines "## end")

  # Each version's blocks, in order, as "P|paragraph", "G|group" or "I|item" (lines joined).
  set(versions "")
  set(current "")
  set(block "")
  foreach(line IN LISTS lines)
    set(flush FALSE)
    set(start "")
    if(line MATCHES "^## ")
      set(flush TRUE)
    elseif(current STREQUAL "")
    elseif(line MATCHES "^### +(.*)$")
      set(flush TRUE)
      set(start "G|${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[-*] +(.*)$")
      set(flush TRUE)
      set(start "I|${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[ \t]*$")
      set(flush TRUE)
    elseif(block MATCHES "^P\\|" OR (block MATCHES "^I\\|" AND line MATCHES "^[ \t]"))
      # An item's indented line, or a paragraph's next line: the same block goes on.
      string(REGEX REPLACE "^[ \t]+" "" line "${line}")
      string(APPEND block " ${line}")
    else()
      set(flush TRUE)
      set(start "P|${line}")
    endif()
    if(flush)
      if(NOT block STREQUAL "" AND NOT current STREQUAL "")
        list(APPEND blocks_${current} "${block}")
      endif()
      set(block "${start}")
    endif()
    if(line MATCHES "^## ")
      set(current "")
      if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) +- +([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]) *$"
         AND CMAKE_MATCH_1 VERSION_LESS_EQUAL version)
        set(current ${CMAKE_MATCH_1})
        list(APPEND versions ${current})
        set(date_${current} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
        set(blocks_${current} "")
      endif()
    endif()
  endforeach()

  list(SORT versions COMPARE NATURAL ORDER DESCENDING)
  if(NOT version IN_LIST versions)
    message(FATAL_ERROR "${file} has no section for version ${version}, the version of project(): "
      "add \"## ${version} - YYYY-MM-DD\" with what this release changed.")
  endif()

  set(debian "")
  set(releases "")
  foreach(v IN LISTS versions)
    list(GET date_${v} 0 y)
    list(GET date_${v} 1 m)
    list(GET date_${v} 2 d)
    # The day of the month prints without its leading zero.
    math(EXPR m_number "1${m} - 100")
    math(EXPR d_number "1${d} - 100")
    _zeb_debian_date(stamp ${y} ${m_number} ${d_number})
    string(APPEND debian "@ZEB_DEB_PACKAGE@ (${v}) unstable; urgency=medium\n\n")
    string(APPEND releases "    <release version=\"${v}\" date=\"${y}-${m}-${d}\">\n"
      "      <description>\n")
    set(in_list FALSE)
    foreach(entry IN LISTS blocks_${v})
      string(SUBSTRING "${entry}" 0 1 kind)
      string(SUBSTRING "${entry}" 2 -1 text)
      _zeb_xml_text(xml "${text}")
      if(kind STREQUAL "I")
        _zeb_fill(lines "${text}" 80 "    - " "      ")
        if(NOT in_list)
          string(APPEND releases "        <ul>\n")
          set(in_list TRUE)
        endif()
        string(APPEND releases "          <li>${xml}</li>\n")
      else()
        if(kind STREQUAL "G")
          string(APPEND text ":")
          string(APPEND xml ":")
        endif()
        _zeb_fill(lines "${text}" 80 "  * " "    ")
        if(in_list)
          string(APPEND releases "        </ul>\n")
          set(in_list FALSE)
        endif()
        string(APPEND releases "        <p>${xml}</p>\n")
      endif()
      string(APPEND debian "${lines}")
    endforeach()
    if(in_list)
      string(APPEND releases "        </ul>\n")
    endif()
    string(APPEND releases "      </description>\n    </release>\n")
    string(APPEND debian "\n -- @ZEB_MAINTAINER@  ${stamp}\n\n")
    if(v STREQUAL version)
      set(release_date "${y}-${m}-${d}")
      _zeb_days_from_civil(days ${y} ${m_number} ${d_number})
      math(EXPR epoch "${days} * 86400")
    endif()
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" debian "${debian}")
  string(REGEX REPLACE "\n$" "" releases "${releases}")
  _zeb_unprotect(debian)
  _zeb_unprotect(releases)
  set(ZEB_RELEASE_DATE ${release_date} PARENT_SCOPE)
  set(ZEB_SOURCE_DATE_EPOCH ${epoch} PARENT_SCOPE)
  set(ZEB_DEBIAN_CHANGELOG "${debian}" PARENT_SCOPE)
  set(ZEB_METAINFO_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
