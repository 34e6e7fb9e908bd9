# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers

# Reads the release being built from the newest entry of packaging/changelog,
# the one place that holds the version and the date: the project version, the
# package's version, the AppStream <release> and the manual pages' date all
# come from here. Included before project(), which takes the version. From
#
#   rolvia (0.1.0) unstable; urgency=medium
#   ...
#    -- Rolvia <rolvia@rolvia.example>  Tue, 22 Dec 2026 12:00:00 +0000
#
# it sets ROLVIA_RELEASE_VERSION to "0.1.0" and ROLVIA_RELEASE_DATE to
# "2026-12-22" (the date as written, in its own time zone), and
# ROLVIA_RELEASE_NOTES to the entry's items as AppStream's markup, one
# <li> for each "  * " item and the lines that continue it:
#   <ul>
#     <li>First release: ...</li>
#   </ul>

set(ROLVIA_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ROLVIA_CHANGELOG})
file(READ ${ROLVIA_CHANGELOG} _rolvia_changelog)

# The first line is the newest entry's heading.
if(NOT _rolvia_changelog MATCHES "^rolvia \\(([^()\n ]+)\\) [^\n;]+; urgency=[a-z]+\n")
  message(FATAL_ERROR "${ROLVIA_CHANGELOG}: the first line is not an entry's heading "
                      "\"rolvia (VERSION) DISTRIBUTION; urgency=URGENCY\"")
endif()
set(ROLVIA_RELEASE_VERSION ${CMAKE_MATCH_1})
# A native package's version with no letters or tildes, so that CMake's
# project() takes it as it stands.
if(NOT ROLVIA_RELEASE_VERSION MATCHES "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?$")
  message(FATAL_ERROR "${ROLVIA_CHANGELOG}: the version \"${ROLVIA_RELEASE_VERSION}\" "
                      "is not one to four numbers separated by full stops")
endif()

# The first trailer line belongs to the newest entry: " -- NAME <ADDRESS>  DATE".
set(_rolvia_month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT _rolvia_changelog MATCHES
   "\n -- [^\n<]+ <[^\n>]+>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${ROLVIA_CHANGELOG}: the newest entry has no trailer line "
                      "\" -- NAME <ADDRESS>  Tue, 22 Dec 2026 12:00:00 +0000\"")
endif()
set(_rolvia_day ${CMAKE_MATCH_1})
set(_rolvia_year ${CMAKE_MATCH_3})
list(FIND _rolvia_month_names ${CMAKE_MATCH_2} _rolvia_month)
if(_rolvia_month EQUAL -1)
  message(FATAL_ERROR "${ROLVIA_CHANGELOG}: \"${CMAKE_MATCH_2}\" is not an English month")
endif()
math(EXPR _rolvia_month "${_rolvia_month} + 1")
string(LENGTH ${_rolvia_day} _rolvia_day_digits)
if(_rolvia_day_digits EQUAL 1)
  set(_rolvia_day 0${_rolvia_day})
endif()
if(_rolvia_month LESS 10)
  set(_rolvia_month 0${_rolvia_month})
endif()
set(ROLVIA_RELEASE_DATE ${_rolvia_year}-${_rolvia_month}-${_rolvia_day})

# The newest entry's items: the lines between its heading and its trailer,
# read one by one without CMake's lists, which would split them at ';' and
# keep them whole after an unmatched '['.
string(FIND "${_rolvia_changelog}" "\n -- " _rolvia_trailer)
string(SUBSTRING "${_rolvia_changelog}" 0 ${_rolvia_trailer} _rolvia_rest)
string(REPLACE "&" "&amp;" _rolvia_rest "${_rolvia_rest}")
string(REPLACE "<" "&lt;" _rolvia_rest "${_rolvia_rest}")
string(REPLACE ">" "&gt;" _rolvia_rest "${_rolvia_rest}")
set(ROLVIA_RELEASE_NOTES "")
set(_rolvia_in_item FALSE)
string(APPEND _rolvia_rest "\n")
while(NOT _rolvia_rest STREQUAL "")
  string(FIND "${_rolvia_rest}" "\n" _rolvia_end)
  string(SUBSTRING "${_rolvia_rest}" 0 ${_rolvia_end} _rolvia_line)
  math(EXPR _rolvia_end "${_rolvia_end} + 1")
  string(SUBSTRING "${_rolvia_rest}" ${_rolvia_end} -1 _rolvia_rest)
  if(_rolvia_line MATCHES "^  \\* (.*)$")
    if(_rolvia_in_item)
      string(APPEND ROLVIA_RELEASE_NOTES "</li>\n")
    endif()
    string(APPEND ROLVIA_RELEASE_NOTES "          <li>${CMAKE_MATCH_1}")
    set(_rolvia_in_item TRUE)
  elseif(_rolvia_in_item AND _rolvia_line MATCHES "^    +([^ ].*)$")
    string(APPEND ROLVIA_RELEASE_NOTES " ${CMAKE_MATCH_1}")
  endif()
endwhile()
if(NOT _rolvia_in_item)
  message(FATAL_ERROR "${ROLVIA_CHANGELOG}: the newest entry has no \"  * \" item")
endif()
set(ROLVIA_RELEASE_NOTES "        <ul>\n${ROLVIA_RELEASE_NOTES}</li>\n        </ul>")

unset(_rolvia_changelog)
unset(_rolvia_month_names)
unset(_rolvia_day)
unset(_rolvia_day_digits)
unset(_rolvia_month)
unset(_rolvia_year)
unset(_rolvia_trailer)
unset(_rolvia_rest)
unset(_rolvia_in_item)
unset(_rolvia_end)
unset(_rolvia_line)
