# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Releasing the program: its version in the binary and what `cmake --install` puts where.

include(GNUInstallDirs)

# The version of project() is the one number: --version prints it.
configure_file(cmake/version.h.in ${PROJECT_BINARY_DIR}/version.h @ONLY)
target_include_directories(strimbel PRIVATE ${PROJECT_BINARY_DIR})

install(TARGETS strimbel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/strimbel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/strimbel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES assets/strimbel-16.svg RENAME strimbel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps)
