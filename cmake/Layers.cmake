# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The layers as the build enforces them. Every folder of the program is a target of its own,
# and a target offers its dependents its own folder's headers and nothing else: they find
# "folder/file.h" through a directory that holds only a link to that one folder. The project
# root is on no include path, so a file that includes a folder its target does not link fails
# to build. Who may include whom is who links whom, in the folders' CMakeLists.txt.

# Offers the headers of `folder` (relative to the project root) to `target` and, through
# it, to whoever links it.
function(strimbel_offer_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
