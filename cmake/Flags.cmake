# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The compiler's and linker's flags for every target of the project: warnings, warnings as
# errors for the project's own builds, the sanitizers, and hardening. Flags the caller gives (CXXFLAGS and
# LDFLAGS when first configured, CMAKE_CXX_FLAGS, CMAKE_EXE_LINKER_FLAGS) stay as given: what
# is added here never redefines or contradicts a choice the caller made.

# Off unless asked for: a build a packager or a developer configures by hand (any build type,
# any compiler, the distribution's flags) is never stopped by a warning that compiler finds.
# The Makefile's targets, and so CI, turn it on.
option(STRIMBEL_WERROR "Treat compiler warnings as errors (the Makefile's builds and CI)" OFF)
option(STRIMBEL_HARDENING
       "Add the hardening flags that the caller's own flags do not choose (packagers who pass \
the distribution's flags, as debian/rules does, turn it off)" ON)

add_compile_options(-Wall -Wextra -Wpedantic)
if(STRIMBEL_WERROR)
  add_compile_options(-Werror)
endif()

if(STRIMBEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The caller's compiler and linker flags for the build type: CMAKE_CXX_FLAGS and
# CMAKE_EXE_LINKER_FLAGS with the build type's own, in the variables named.
function(strimbel_caller_flags cxx_variable ld_variable)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  set(${cxx_variable} "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" PARENT_SCOPE)
  set(${ld_variable} "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${build_type}}"
      PARENT_SCOPE)
endfunction()

# The hardening that GCC gives on every platform, each part only where the caller's flags do
# not choose it: checked buffer functions (_FORTIFY_SOURCE=2, which needs the optimiser: glibc
# warns without it, so not in a Debug build) and the stack protector. LINK: the stack protector
# is given to the linker too (MinGW links its run-time, libssp, so).
function(strimbel_fortify_and_protect_stack)
  cmake_parse_arguments(PARSE_ARGV 0 arg "LINK" "" "")
  strimbel_caller_flags(caller_cxx caller_ld)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  if(NOT caller_cxx MATCHES "_FORTIFY_SOURCE" AND NOT build_type STREQUAL "DEBUG")
    add_compile_definitions(_FORTIFY_SOURCE=2)
  endif()
  if(NOT caller_cxx MATCHES "-f(no-)?stack-protector")
    add_compile_options(-fstack-protector-strong)
    if(arg_LINK)
      add_link_options(-fstack-protector-strong)
    endif()
  endif()
endfunction()

# Hardening as `dpkg-buildflags` gives it with hardening=+all, and the stack-clash and
# control-flow protection on top, so that `hardening-check` passes every line for a plain
# `make package` too. Each flag only where the caller's flags do not mention it already: a
# packager's -D_FORTIFY_SOURCE=3 or -fstack-protector-all stays exactly as given. Not in the
# sanitizer build, whose run-time library does its own checking. (Windows adds its own to the
# first two, in cmake/Windows.cmake.)
if(STRIMBEL_HARDENING AND NOT STRIMBEL_SANITIZE AND NOT WIN32)
  include(CheckCXXCompilerFlag)
  strimbel_caller_flags(caller_cxx caller_ld)
  strimbel_fortify_and_protect_stack()
  foreach(flag stack-clash-protection cf-protection)
    string(MAKE_C_IDENTIFIER "STRIMBEL_HAS_${flag}" supported)
    check_cxx_compiler_flag(-f${flag} ${supported})
    if(${supported} AND NOT caller_cxx MATCHES "-f(no-)?${flag}")
      add_compile_options(-f${flag})
    endif()
  endforeach()
  # A read-only relocation table, bound at start.
  if(NOT caller_ld MATCHES "relro")
    add_link_options(LINKER:-z,relro)
  endif()
  if(NOT caller_ld MATCHES "-z,now|-z,lazy|-z now|-z lazy")
    add_link_options(LINKER:-z,now)
  endif()
endif()
