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
# The keyboard help names the version too.
target_include_directories(strimbel_window PRIVATE ${PROJECT_BINARY_DIR})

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
    # Its caches (Fontconfig writes one where the system's is out of date, as on a freshly
    # installed machine) stay in the build folder, not in the HOME of whoever builds.
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            XDG_CACHE_HOME=${PROJECT_BINARY_DIR}/tool-cache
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

# The manual page and the changelog (debian/changelog: the package is native, its one changelog
# is the project's), compressed as Debian wants them: gzip -9n, no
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
strimbel_gzip(${PROJECT_SOURCE_DIR}/debian/changelog ${PROJECT_BINARY_DIR}/doc/changelog.gz)
set(doc_outputs ${PROJECT_BINARY_DIR}/doc/strimbel.1.gz ${PROJECT_BINARY_DIR}/doc/changelog.gz)

# The documents under /usr/share/doc/strimbel as dh_compress leaves them, so that `make
# package` and the source package install the same files: a document larger than 4 KiB
# compressed, a smaller one as it is. The reader's README (docs/user-readme.md: what the
# program is, how to start it, where help is), not this developers' one, and the teacher's
# guide. (Reconfigured when a document changes, should it cross the limit.)
set(doc_files "")
foreach(pair "docs/user-readme.md|README.md" "docs/teachers-guide.md|teachers-guide.md"
             "docs/lesson-file.md|lesson-file.md")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${source})
  file(SIZE ${PROJECT_SOURCE_DIR}/${source} size)
  if(size GREATER 4096)
    strimbel_gzip(${PROJECT_SOURCE_DIR}/${source} ${PROJECT_BINARY_DIR}/doc/${name}.gz)
    list(APPEND doc_outputs ${PROJECT_BINARY_DIR}/doc/${name}.gz)
    list(APPEND doc_files ${PROJECT_BINARY_DIR}/doc/${name}.gz)
  else()
    configure_file(${PROJECT_SOURCE_DIR}/${source} ${PROJECT_BINARY_DIR}/doc/${name} COPYONLY)
    list(APPEND doc_files ${PROJECT_BINARY_DIR}/doc/${name})
  endif()
endforeach()
add_custom_target(docs ALL DEPENDS ${doc_outputs})

install(TARGETS strimbel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/${STRIMBEL_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/${STRIMBEL_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The lesson file's type, which the desktop entry opens (shared-mime-info's trigger brings the
# database up to date when the package is installed).
install(FILES assets/${STRIMBEL_ID}.mime.xml RENAME ${STRIMBEL_ID}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES debian/strimbel.lintian-overrides RENAME strimbel
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
install(FILES ${PROJECT_BINARY_DIR}/doc/strimbel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The documents for the teacher under /usr/share/doc/strimbel, beside the package's copyright
# and changelog.
install(FILES debian/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz ${doc_files}
        DESTINATION ${STRIMBEL_DOCDIR})

# The English translation is compiled into the program; a copy stands where AppStream looks for
# the translations of a Qt program (<translation type="qt"> in the metainfo), so that a software
# centre lists English beside Danish from the real file.
install(FILES $<TARGET_PROPERTY:strimbel_texts,BINARY_DIR>/strimbel_en.qm RENAME strimbel.qm
        DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/en/LC_MESSAGES)

# The Debian package: strimbel_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME strimbel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Strimbel developers")
set(CPACK_PACKAGE_CONTACT "The Strimbel developers <udviklere@strimbel.dk>")
# The summary and the description are those of debian/control, read from there, so that both
# packages say the same.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/control control_lines ENCODING UTF-8)
set(CPACK_PACKAGE_DESCRIPTION "")
set(in_description FALSE)
foreach(line IN LISTS control_lines)
  if(line MATCHES "^Description: (.*)$")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_1}")
    set(in_description TRUE)
  elseif(in_description AND line STREQUAL " .")
    string(APPEND CPACK_PACKAGE_DESCRIPTION "\n")
  elseif(in_description AND line MATCHES "^ (.*)$")
    string(APPEND CPACK_PACKAGE_DESCRIPTION "${CMAKE_MATCH_1}\n")
  else()
    set(in_description FALSE)
  endif()
endforeach()
string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as dh_strip does it (cmake/StripPackage.cmake), not by CPack's plain strip.
set(CPACK_STRIP_FILES OFF)
set(CPACK_STRIMBEL_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/StripPackage.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-alsa | libasound2-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The same bytes from the same sources: the files' times are SOURCE_DATE_EPOCH, taken when the
# package is made from the last commit (or, outside a git checkout, from debian/changelog),
# unless the caller set it.
configure_file(cmake/SourceDate.cmake.in ${PROJECT_BINARY_DIR}/SourceDate.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/SourceDate.cmake)
include(CPack)

# The checks of all this, except in the sanitizer build, which is about the program's memory.
# The program-only build keeps those that need nothing but the program (dh_auto_test runs them).
if(NOT STRIMBEL_SANITIZE)
  enable_testing()
  add_subdirectory(tests/packaging)
endif()
