# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers

# Builds with the compiler and linker flags Debian builds its packages with,
# as dpkg-buildflags gives them, with every hardening feature on: the stack
# protector, _FORTIFY_SOURCE, a read-only relocation table bound at start-up
# (-z relro -z now); and file names written relative to the source tree
# (-ffile-prefix-map), so that the tree's place does not show in the
# program. They come after the build type's own, so that Debian's -O2 holds.
# Included from the top level, before any target.

find_program(ROLVIA_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
# dpkg-buildflags would map the directory it runs in to "." itself, in a
# flag that a path with a space in it would split; the source tree is
# mapped here instead, in one piece.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
            ${ROLVIA_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  if(kind STREQUAL LDFLAGS)
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
  message(STATUS "Debian's ${kind}: ${flags}")
endforeach()
