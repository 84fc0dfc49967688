# SPDX-License-Identifier: MIT
# Installs the viewer like any other desktop program (the binary and its
# printing module, its menu entry, its icon in the hicolor theme, its AppStream description, its manual
# page, licence and changelog) and makes a Debian package of the same with
# `cpack -G DEB`.
include(GNUInstallDirs)

set(QUORVIK_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QUORVIK_MAINTAINER "TALORVEK <talorvek@example.com>")
set(QUORVIK_COPYRIGHT_YEAR 2026)
# The packaging's own revision of this version (Debian's "-1").
set(QUORVIK_DEBIAN_REVISION 1)
# AppStream takes screenshots only as web addresses. Empty until docs/screenshots/
# is published somewhere; the metadata then names no screenshots at all rather
# than an address that leads nowhere.
set(QUORVIK_SCREENSHOTS_URL "" CACHE STRING
  "Web address of the published docs/screenshots folder, for the AppStream description")

# The screenshots block exists only when there is an address to point at.
set(QUORVIK_METAINFO_SCREENSHOTS "")
if(QUORVIK_SCREENSHOTS_URL)
  set(_shots
    "main-window|The main window with C65 chosen and the picture's hint showing"
    "preview-window|The test-point picture at its natural size in the preview window"
    "selector-open|The open model list"
    "about-window|The about window")
  string(APPEND QUORVIK_METAINFO_SCREENSHOTS "<screenshots>\n")
  set(_type " type=\"default\"")
  foreach(_shot IN LISTS _shots)
    string(REPLACE "|" ";" _shot "${_shot}")
    list(GET _shot 0 _file)
    list(GET _shot 1 _caption)
    string(APPEND QUORVIK_METAINFO_SCREENSHOTS
      "    <screenshot${_type}>\n"
      "      <caption>${_caption}</caption>\n"
      "      <image>${QUORVIK_SCREENSHOTS_URL}/${_file}.png</image>\n"
      "    </screenshot>\n")
    set(_type "")
  endforeach()
  string(APPEND QUORVIK_METAINFO_SCREENSHOTS "  </screenshots>")
endif()
# The made files are named here once; the packaging tests check them.
set(QUORVIK_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${QUORVIK_APP_ID}.metainfo.xml)
set(QUORVIK_DESKTOP_ENTRY ${CMAKE_CURRENT_BINARY_DIR}/${QUORVIK_APP_ID}.desktop)
configure_file(${QUORVIK_PACKAGING_DIR}/${QUORVIK_APP_ID}.metainfo.xml.in ${QUORVIK_METAINFO} @ONLY)
# The menu entry carries the title and the id written once in CMakeLists.txt.
configure_file(${QUORVIK_PACKAGING_DIR}/desktop-entry.in ${QUORVIK_DESKTOP_ENTRY} @ONLY)

# The changelog's date line wants the RFC 5322 form of the release date.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${QUORVIK_RELEASE_DATE}"
  OUTPUT_VARIABLE QUORVIK_RELEASE_DATE_RFC5322 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set(_doc_build ${CMAKE_CURRENT_BINARY_DIR}/doc)
set(QUORVIK_MANPAGE ${_doc_build}/quorvik.1.gz)
configure_file(${QUORVIK_PACKAGING_DIR}/copyright.in ${_doc_build}/copyright @ONLY)
configure_file(${QUORVIK_PACKAGING_DIR}/changelog.in ${_doc_build}/changelog.Debian @ONLY)
configure_file(${QUORVIK_PACKAGING_DIR}/quorvik.1.in ${_doc_build}/quorvik.1 @ONLY)
# Debian wants both compressed, reproducibly (no name or time in the header).
foreach(_plain changelog.Debian quorvik.1)
  add_custom_command(OUTPUT ${_doc_build}/${_plain}.gz
    COMMAND gzip -9nkf ${_doc_build}/${_plain}
    DEPENDS ${_doc_build}/${_plain}
    COMMENT "Compressing ${_plain}")
endforeach()
add_custom_target(quorvik_docs ALL
  DEPENDS ${_doc_build}/changelog.Debian.gz ${QUORVIK_MANPAGE})

install(TARGETS quorvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Code the program loads the first time the user prints (ui/PrintingModule.h),
# where the program looks for it from its own folder.
install(TARGETS quorvik_print_module LIBRARY DESTINATION ${QUORVIK_PRINT_MODULE_DIR})
install(FILES ${QUORVIK_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUORVIK_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${QUORVIK_PACKAGING_DIR}/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "*.png")
install(FILES ${QUORVIK_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_doc_build}/copyright ${_doc_build}/changelog.Debian.gz
              ${CMAKE_CURRENT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/docs/screenshots
        DESTINATION ${CMAKE_INSTALL_DOCDIR}
        FILES_MATCHING PATTERN "*.png")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvik)
set(CPACK_PACKAGE_VENDOR TALORVEK)
set(CPACK_PACKAGE_CONTACT "${QUORVIK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVIK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUORVIK_DEBIAN_REVISION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "test point reference for Siemens X6x/X7x phone service")
# CPack copies these lines as they are; Debian wants them within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
For each of ten Siemens handsets of the X6x/X7x generation, and the data
cables of the CFX65 and the X65, the viewer shows where the test point sits
on the circuit board, or how the cable is wired, beside a picture that
identifies the handset. All pictures are built in; the ones shipped are
drawn stand-ins for real board photographs.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the binary links are read off the binary by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but wanted: the fonts the look names are substituted by
# Liberation Sans, and Wayland sessions need Qt's Wayland plugin (without it
# Qt falls back to XWayland through the xcb plugin that libqt6gui6 ships).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland")
include(CPack)
