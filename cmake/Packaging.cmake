# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Releasing the program: its version in the binary and what `cmake --install` puts where.
# Everything is installed under one reverse-DNS id, which the desktop entry, the AppStream
# metainfo and the icons share.

include(GNUInstallDirs)

set(STRIMBEL_ID dk.strimbel.Strimbel)
set(STRIMBEL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/strimbel)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The version of project() is the one number: --version prints it.
configure_file(cmake/version.h.in ${PROJECT_BINARY_DIR}/version.h @ONLY)
target_include_directories(strimbel PRIVATE ${PROJECT_BINARY_DIR})

# The icon theme's sizes, drawn from the SVGs; 16 px has a drawing of its own.
set(STRIMBEL_ICON_SIZES 16 24 32 48 64 128)
add_executable(render_icon tools/render_icon.cpp)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(icon_dir ${PROJECT_BINARY_DIR}/icons)
set(icon_files)
foreach(size IN LISTS STRIMBEL_ICON_SIZES)
  if(size EQUAL 16)
    set(drawing ${PROJECT_SOURCE_DIR}/assets/strimbel-16.svg)
  else()
    set(drawing ${PROJECT_SOURCE_DIR}/assets/strimbel.svg)
  endif()
  set(png ${icon_dir}/${size}x${size}/${STRIMBEL_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${size}x${size}
    # The renderer is a build tool: leaks at its exit are no finding of a sanitizer build.
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:render_icon> ${drawing} ${size} ${png}
    DEPENDS render_icon ${drawing}
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_files})
install(FILES assets/strimbel.svg RENAME ${STRIMBEL_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the Debian changelog, compressed as Debian wants them: gzip -9n, no
# name and no time stamp inside, so that the same sources give the same bytes.
function(strimbel_gzip source output)
  get_filename_component(name ${output} NAME_WLE)
  set(copy ${PROJECT_BINARY_DIR}/doc/${name})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/doc
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
endfunction()
strimbel_gzip(${PROJECT_SOURCE_DIR}/assets/strimbel.1 ${PROJECT_BINARY_DIR}/doc/strimbel.1.gz)
strimbel_gzip(${PROJECT_SOURCE_DIR}/assets/changelog ${PROJECT_BINARY_DIR}/doc/changelog.gz)
add_custom_target(docs ALL DEPENDS ${PROJECT_BINARY_DIR}/doc/strimbel.1.gz
                                   ${PROJECT_BINARY_DIR}/doc/changelog.gz)

install(TARGETS strimbel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/${STRIMBEL_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/${STRIMBEL_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/doc/strimbel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES assets/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${STRIMBEL_DOCDIR})
