# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Releasing the program: its version in the binary, what `cmake --install` puts where, and
# the Debian package that `make package` (CPack) builds from that. Everything is installed
# under one reverse-DNS id, which the desktop entry, the AppStream metainfo and the icons share.

include(GNUInstallDirs)

set(STRIMBEL_ID dk.strimbel.Strimbel)
set(STRIMBEL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/strimbel)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The version of project() is the one number: --version prints it, the package carries it, and
# the checks in tests/packaging hold the metainfo and the changelog to it.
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

# Hardening as Debian builds its packages: checked buffer functions (where the compiler
# optimises; glibc warns otherwise) and a read-only, fully bound relocation table. Applied to
# every target compiled here, so also to the libraries the program is linked from, once all of
# them exist (at the end of the top-level CMakeLists.txt); not in the sanitizer build, whose
# run-time library does its own checking.
function(strimbel_harden directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_definitions(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    if(type STREQUAL "EXECUTABLE")
      target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    strimbel_harden(${subdirectory})
  endforeach()
endfunction()
if(NOT STRIMBEL_SANITIZE)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL strimbel_harden ${PROJECT_SOURCE_DIR})
endif()

# The Debian package: strimbel_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME strimbel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Strimbel developers")
set(CPACK_PACKAGE_CONTACT "The Strimbel developers <udviklere@strimbel.dk>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching instrument with two strings and stretched partials")
set(CPACK_PACKAGE_DESCRIPTION
    "Strimbel is a teaching instrument for physics and music lessons: two strings
over a board, and a red bridge that shortens the second string. Its tone is
built from eight partials on a stretched series instead of the harmonic one,
so the consonant intervals lie elsewhere than on an ordinary string.

Pupils move the bridge or type a length or a frequency, listen to the strings
together or one by one, see the partials of both strings as columns on two
frequency axes, edit the amplitudes of the partials and solve two exercises.
The instrument's texts are Danish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-alsa | libasound2-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The checks of all this, except in the sanitizer build, which is about the program's memory.
if(NOT STRIMBEL_PROGRAM_ONLY AND NOT STRIMBEL_SANITIZE)
  add_subdirectory(tests/packaging)
endif()
