# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread and Qt 6 need). Used for the static Qt (scripts/build-windows-qt) and for the
# program itself (the `windows` preset). The Qt prefix is searched through
# CMAKE_FIND_ROOT_PATH (STRIMBEL_WINDOWS_QT, or CMAKE_PREFIX_PATH as given), never the
# host's /usr, whose Qt is for Linux.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_AR ${_mingw}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
if(DEFINED ENV{STRIMBEL_WINDOWS_QT})
  list(APPEND CMAKE_FIND_ROOT_PATH "$ENV{STRIMBEL_WINDOWS_QT}")
endif()
if(STRIMBEL_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH "${STRIMBEL_WINDOWS_QT}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
