# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The layers as the build enforces them. Every folder of the program is a target of its own,
# and a target offers its dependents its own folder's headers and nothing else: they find
# "folder/file.h" through a directory that holds only a link to that one folder. The project
# root is on no include path, so a file that includes a folder its target does not link fails
# to build. Who may include whom is who links whom, in the folders' CMakeLists.txt. The model
# and the texts see Qt Core alone of Qt (strimbel_link_qt_core_only). tests/layers checks
# every source file's includes against the same rules, and that these paths enforce them.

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

# strimbel_link_qt_core_only(target [targets Qt made for it]): links `target` to Qt Core and
# to no other module of Qt. Its files, and those of whoever links it and no more of Qt, find
# Qt Core's headers (<QString>, <QtCore/QString>) through a directory that holds only a link to
# Qt Core's own, so that an include of Qt Gui or Qt Widgets (<QWidget>, <QtGui/QColor>) fails
# to build there. The library is linked as Qt6::Core links it, with the definitions and options
# of Qt6::Core and Qt6::Platform (UNICODE on Windows); only the include path is narrower. A Qt
# whose headers are not laid out by module gets Qt6::Core as it comes.
function(strimbel_link_qt_core_only target)
  if(NOT TARGET strimbel_qt_core_only)
    get_target_property(core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(platform_dirs Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER core_dirs INCLUDE REGEX "/QtCore$")
    list(FILTER platform_dirs INCLUDE REGEX "/mkspecs/")
    add_library(strimbel_qt_core_only INTERFACE)
    list(LENGTH core_dirs found)
    if(found EQUAL 1)
      set(fence ${PROJECT_BINARY_DIR}/include/qt_core_only)
      file(MAKE_DIRECTORY ${fence})
      file(CREATE_LINK ${core_dirs} ${fence}/QtCore SYMBOLIC)
      target_include_directories(strimbel_qt_core_only SYSTEM INTERFACE ${core_dirs} ${fence}
                                 ${platform_dirs})
      foreach(qt Qt6::Core Qt6::Platform)
        target_compile_definitions(strimbel_qt_core_only INTERFACE
                                   $<TARGET_PROPERTY:${qt},INTERFACE_COMPILE_DEFINITIONS>)
        target_compile_options(strimbel_qt_core_only INTERFACE
                               $<TARGET_PROPERTY:${qt},INTERFACE_COMPILE_OPTIONS>)
      endforeach()
      target_compile_features(strimbel_qt_core_only INTERFACE cxx_std_17)
      target_link_libraries(strimbel_qt_core_only INTERFACE $<LINK_ONLY:Qt6::Core>)
    else()
      message(STATUS "Qt Core's headers lie in no folder of their own: ${target} sees all of Qt")
      target_link_libraries(strimbel_qt_core_only INTERFACE Qt6::Core)
    endif()
  endif()
  target_link_libraries(${target} PUBLIC strimbel_qt_core_only)
  # The targets Qt made for it (the objects of its resources, which link Qt6::Core for whoever
  # links `target`) link Qt Core the same way.
  foreach(made IN LISTS ARGN)
    get_target_property(links ${made} INTERFACE_LINK_LIBRARIES)
    list(TRANSFORM links REPLACE "^Qt6::Core$" strimbel_qt_core_only)
    set_property(TARGET ${made} PROPERTY INTERFACE_LINK_LIBRARIES ${links})
  endforeach()
endfunction()
