# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build, cross-compiled with MinGW-w64 (cmake/mingw-w64-x86_64.cmake) against the
# static Qt that scripts/build-windows-qt makes: one strimbel.exe that needs no DLL beside
# the system's. Sound goes through winmm, settings come from %APPDATA% and %ProgramData%, and
# the pictures are drawn into PNGs at build time (Debian has no Qt SVG source for 6.4 to build
# for Windows), by the Linux build's own Qt SVG.

# Given another Qt prefix than before (a new cache key of scripts/build-windows-qt), this build
# folder forgets where it found Qt's packages in the old one.
if(DEFINED CACHE{STRIMBEL_WINDOWS_QT_USED} AND
   NOT "${STRIMBEL_WINDOWS_QT}" STREQUAL "${STRIMBEL_WINDOWS_QT_USED}")
  get_cmake_property(cached CACHE_VARIABLES)
  foreach(variable IN LISTS cached)
    if(variable MATCHES "_DIR$" AND "${${variable}}" MATCHES "^${STRIMBEL_WINDOWS_QT_USED}/")
      unset(${variable} CACHE)
    endif()
  endforeach()
endif()
set(STRIMBEL_WINDOWS_QT_USED "${STRIMBEL_WINDOWS_QT}" CACHE INTERNAL "")
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test LinguistTools)
if(NOT QT_FEATURE_static)
  message(FATAL_ERROR "The Windows build links a static Qt (scripts/build-windows-qt)")
endif()

# windows.h without min/max macros and without the rarely used parts; the Windows 10 API.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)

# The C and C++ run-time, winpthreads and libssp linked in: no MinGW DLL beside the program.
add_link_options(-static)

# Hardening that MinGW and the PE format have: the stack protector and checked buffer
# functions (both through libssp, cmake/Flags.cmake), and an image that loads at a random base
# anywhere in the 64-bit address space (ASLR with high-entropy addresses) with data that cannot
# run (DEP). The ELF flags (-z relro, -z now, stack-clash protection) have no meaning here.
if(STRIMBEL_HARDENING AND NOT STRIMBEL_SANITIZE)
  strimbel_fortify_and_protect_stack(LINK)
  strimbel_caller_flags(caller_cxx caller_ld)
  foreach(flag dynamicbase nxcompat high-entropy-va)
    if(NOT caller_ld MATCHES "${flag}")
      add_link_options(LINKER:--${flag})
    endif()
  endforeach()
endif()

# The build machine's own tools (packaging/windows/host), built with its own compiler and
# Qt: render_pictures draws the pictures as PNGs at the scales a window is shown at (Windows'
# display scales of 100 to 200 %, and 300 % for the glyphs) with this machine's Qt SVG, and
# tone_samples gives the listen tones' samples as the Linux build makes them, for the tests.
set(STRIMBEL_PICTURE_SCALES 1 1.25 1.5 1.75 2 3)
include(ExternalProject)
set(host_dir ${PROJECT_BINARY_DIR}/host-tools)
ExternalProject_Add(host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/packaging/windows/host
  BINARY_DIR ${host_dir}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  # The Linux compiler, not MinGW's.
  CMAKE_CACHE_ARGS -DCMAKE_TOOLCHAIN_FILE:FILEPATH= -DCMAKE_CXX_COMPILER:FILEPATH=c++
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_dir}/render_pictures ${host_dir}/tone_samples)
set(STRIMBEL_PICTURE_RENDERER ${host_dir}/render_pictures)
set(STRIMBEL_LINUX_TONE_SAMPLES ${host_dir}/tone_samples)

# Draws every SVG of `files` at every scale into `folder`, as <name>.svg@<scale>x.png, and
# puts the list of PNGs in `output`.
function(strimbel_drawn_pictures output folder)
  set(pngs)
  foreach(svg IN LISTS ARGN)
    get_filename_component(name ${svg} NAME)
    set(these)
    foreach(scale IN LISTS STRIMBEL_PICTURE_SCALES)
      list(APPEND these ${folder}/${name}@${scale}x.png)
    endforeach()
    add_custom_command(
      OUTPUT ${these}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${STRIMBEL_PICTURE_RENDERER}
              ${svg} ${folder} ${STRIMBEL_PICTURE_SCALES}
      DEPENDS ${svg} host_tools ${STRIMBEL_PICTURE_RENDERER}
      COMMENT "Drawing ${name} for Windows"
      VERBATIM)
    list(APPEND pngs ${these})
  endforeach()
  set(${output} ${pngs} PARENT_SCOPE)
endfunction()

# The unit tests run under wine (or another emulator that runs Windows programs).
find_program(STRIMBEL_WINE NAMES wine64 wine)
if(STRIMBEL_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${STRIMBEL_WINE})
endif()

# The scales, for the drawing that picks among the PNGs (platform/widgets/drawing_win.cpp).
list(JOIN STRIMBEL_PICTURE_SCALES "\", \"" scales)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/windows/picture_scales.h
     CONTENT "// The display scales the pictures are drawn at (cmake/Windows.cmake).\n#pragma once\ninline constexpr const char* PictureScales[] = {\"${scales}\"};\n")
