# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Releasing the Windows program: its version and icon in strimbel.exe, what `cmake --install`
# puts into the installation folder, and the two installers a school deploys: an NSIS setup
# program (per user without administrator rights, or for all users) and an MSI package for
# group policy or Intune (`cmake --build build-windows --target installers`).

# The version of project() is the one number, as on Linux.
configure_file(cmake/version.h.in ${PROJECT_BINARY_DIR}/version.h @ONLY)
target_include_directories(strimbel PRIVATE ${PROJECT_BINARY_DIR})
target_include_directories(strimbel_window PRIVATE ${PROJECT_BINARY_DIR})

# A program of the Windows desktop: no console window beside it.
set_target_properties(strimbel PROPERTIES WIN32_EXECUTABLE ON)

# The pineapple as a Windows icon, drawn by the build machine's Qt SVG.
set(STRIMBEL_ICO ${PROJECT_BINARY_DIR}/windows/strimbel.ico)
add_custom_command(
  OUTPUT ${STRIMBEL_ICO}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${STRIMBEL_PICTURE_RENDERER} --icon
          ${PROJECT_SOURCE_DIR}/assets/strimbel.svg ${PROJECT_SOURCE_DIR}/assets/strimbel-16.svg
          ${STRIMBEL_ICO}
  DEPENDS ${PROJECT_SOURCE_DIR}/assets/strimbel.svg ${PROJECT_SOURCE_DIR}/assets/strimbel-16.svg
          host_tools ${STRIMBEL_PICTURE_RENDERER}
  COMMENT "Drawing the Windows icon"
  VERBATIM)
add_custom_target(windows_icon DEPENDS ${STRIMBEL_ICO})
add_dependencies(strimbel windows_icon)
enable_language(RC)
configure_file(packaging/windows/strimbel.rc.in ${PROJECT_BINARY_DIR}/windows/strimbel.rc @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/windows/strimbel.rc PROPERTIES
                            OBJECT_DEPENDS ${STRIMBEL_ICO})
target_sources(strimbel PRIVATE ${PROJECT_BINARY_DIR}/windows/strimbel.rc)

# The installation folder: the program, its licence and the documents for the teacher.
install(TARGETS strimbel RUNTIME DESTINATION .)
install(FILES LICENSE RENAME COPYING.txt DESTINATION .)
install(FILES README.md docs/teachers-guide.md DESTINATION .)

# The installers, from the installed tree (stripped), their version the project's.
find_program(STRIMBEL_MAKENSIS makensis)
find_program(STRIMBEL_WIXL wixl)
set(STRIMBEL_STAGE ${PROJECT_BINARY_DIR}/installer-stage)
set(STRIMBEL_SETUP ${PROJECT_BINARY_DIR}/strimbel-${PROJECT_VERSION}-setup.exe)
set(STRIMBEL_MSI ${PROJECT_BINARY_DIR}/strimbel-${PROJECT_VERSION}.msi)
configure_file(packaging/windows/strimbel.nsi.in ${PROJECT_BINARY_DIR}/windows/strimbel.nsi @ONLY)
configure_file(packaging/windows/strimbel.wxs.in ${PROJECT_BINARY_DIR}/windows/strimbel.wxs @ONLY)
if(STRIMBEL_MAKENSIS AND STRIMBEL_WIXL)
  add_custom_command(
    OUTPUT ${STRIMBEL_SETUP} ${STRIMBEL_MSI}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${STRIMBEL_STAGE}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${STRIMBEL_STAGE} --strip
    COMMAND ${STRIMBEL_MAKENSIS} -V2 -NOCD ${PROJECT_BINARY_DIR}/windows/strimbel.nsi
    COMMAND ${STRIMBEL_WIXL} --arch x64 --output ${STRIMBEL_MSI}
            ${PROJECT_BINARY_DIR}/windows/strimbel.wxs
    DEPENDS strimbel ${PROJECT_BINARY_DIR}/windows/strimbel.nsi
            ${PROJECT_BINARY_DIR}/windows/strimbel.wxs ${STRIMBEL_ICO}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    COMMENT "Building the setup program and the MSI package"
    VERBATIM)
  add_custom_target(installers ALL DEPENDS ${STRIMBEL_SETUP} ${STRIMBEL_MSI})
endif()
