# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers

# Settings of a build with emscripten, before any target is made.

# CalcError is thrown and caught inside the calculation too (the diagnosis
# reads the boxes again), so every object is compiled with exceptions:
# WebAssembly's own, which every browser has had since 2022 (Chrome 95,
# Firefox 100, Safari 15.2) and node since 17. emscripten's JavaScript
# exceptions would route every call that may throw through JavaScript, which
# made a calculation twice as slow and the module 5 KB larger.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The module is most of the page's bytes: optimised for size above all, and
# across the whole program at link time, which drops what no binding
# reaches. Both keep IEEE arithmetic as it is, so every digit stays the
# native calculation's (the differential test checks it). -Oz after the
# build type's -Os, so that it is the one that counts.
add_compile_options(-Oz -flto)
add_link_options(-Oz -flto)

# emscripten compiles against its own C and C++ headers: the system's
# /usr/include would mix glibc's into them. The calculation's two
# header-only libraries are given to it as copies of just their folders.
set(rolvia_third_party ${CMAKE_BINARY_DIR}/third_party_include)
foreach(library fmt fast_float)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run script/bootstrap")
  endif()
  file(COPY /usr/include/${library} DESTINATION ${rolvia_third_party})
endforeach()
set(ROLVIA_FMT_INCLUDE ${rolvia_third_party} CACHE PATH "{fmt}'s headers" FORCE)
set(ROLVIA_FAST_FLOAT_INCLUDE ${rolvia_third_party} CACHE PATH "fast_float's headers" FORCE)
