# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later
configure_file(cmake/version.h.in ${PROJECT_BINARY_DIR}/version.h @ONLY)
target_include_directories(strimbel PRIVATE ${PROJECT_BINARY_DIR})
target_include_directories(strimbel_window PRIVATE ${PROJECT_BINARY_DIR})
# A program of the Windows desktop: no console window beside it.
set_target_properties(strimbel PROPERTIES WIN32_EXECUTABLE ON)
