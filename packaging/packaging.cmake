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

# The window icon, compiled in: the program reads nothing from disk, and a run
# from the build folder shows it too. Only the sizes a task bar or switcher
# asks for at 1x and 2x: Qt converts every size it is given for the window
# manager when a window is first shown. They go in as raw pixels, which the
# program wraps without decoding (see iconpack.cpp for why).
set(QUORVIK_WINDOW_ICON_SIZES 16 32 48 64)
add_executable(iconpack ${QUORVIK_PACKAGING_DIR}/iconpack.cpp)
target_link_libraries(iconpack PRIVATE Qt6::Gui)
set(_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/window-icon)
set(_icon_files)
foreach(_size IN LISTS QUORVIK_WINDOW_ICON_SIZES)
  set(_png ${QUORVIK_PACKAGING_DIR}/icons/${_size}x${_size}/apps/${QUORVIK_APP_ID}.png)
  set(_raw ${_icon_dir}/${_size}.argb)
  add_custom_command(OUTPUT ${_raw}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_icon_dir}
    COMMAND iconpack ${_png} ${_raw}
    DEPENDS iconpack ${_png}
    COMMENT "Unpacking the ${_size} px window icon")
  set_source_files_properties(${_raw} PROPERTIES GENERATED TRUE)
  list(APPEND _icon_files ${_raw})
endforeach()
qt_add_resources(quorvik_app window_icon
  PREFIX /window-icon
  BASE ${_icon_dir}
  FILES ${_icon_files}
  OPTIONS --no-compress)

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
configure_file(${QUORVIK_PACKAGING_DIR}/${QUORVIK_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${QUORVIK_APP_ID}.metainfo.xml @ONLY)
# The menu entry carries the title and the id written once in CMakeLists.txt.
configure_file(${QUORVIK_PACKAGING_DIR}/desktop-entry.in
               ${CMAKE_CURRENT_BINARY_DIR}/${QUORVIK_APP_ID}.desktop @ONLY)

# The changelog's date line wants the RFC 5322 form of the release date.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${QUORVIK_RELEASE_DATE}"
  OUTPUT_VARIABLE QUORVIK_RELEASE_DATE_RFC5322 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set(_doc_build ${CMAKE_CURRENT_BINARY_DIR}/doc)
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
  DEPENDS ${_doc_build}/changelog.Debian.gz ${_doc_build}/quorvik.1.gz)

# Resolve every symbol at start-up, so the relocation table can be made
# read-only before main() runs (Debian's hardening default for programs).
target_link_options(quorvik PRIVATE LINKER:-z,now)

install(TARGETS quorvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Code the program loads the first time the user prints (ui/PrintingModule.h),
# where the program looks for it from its own folder.
install(TARGETS quorvik_print_module LIBRARY DESTINATION ${QUORVIK_PRINT_MODULE_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QUORVIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QUORVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${QUORVIK_PACKAGING_DIR}/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "*.png")
install(FILES ${_doc_build}/quorvik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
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

if(QUORVIK_BUILD_TOOLS)
  # Draws packaging/icons from the built-in pictures; run by hand
  # (`build/iconsgen packaging/icons`), its output is committed.
  add_executable(iconsgen ${CMAKE_CURRENT_SOURCE_DIR}/tools/iconsgen/main.cpp)
  target_link_libraries(iconsgen PRIVATE quorvik_catalogue quorvik_pictures)
endif()

if(QUORVIK_BUILD_TESTS)
  enable_testing()
  set(QUORVIK_PACKAGING_TESTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging)
  add_test(NAME packaging_metadata
    COMMAND ${QUORVIK_PACKAGING_TESTS}/check_metadata.sh
            ${CMAKE_CURRENT_BINARY_DIR}/${QUORVIK_APP_ID}.desktop
            ${CMAKE_CURRENT_BINARY_DIR}/${QUORVIK_APP_ID}.metainfo.xml
            ${QUORVIK_PACKAGING_DIR}/icons "${QUORVIK_TITLE}")
  add_test(NAME packaging_manpage
    COMMAND ${QUORVIK_PACKAGING_TESTS}/check_manpage.sh ${_doc_build}/quorvik.1.gz)
  add_test(NAME packaging_install
    COMMAND ${QUORVIK_PACKAGING_TESTS}/check_install.sh ${CMAKE_CURRENT_BINARY_DIR})
  add_test(NAME packaging_deb
    COMMAND ${QUORVIK_PACKAGING_TESTS}/check_deb.sh ${CMAKE_CURRENT_BINARY_DIR}
            ${PROJECT_VERSION}-${QUORVIK_DEBIAN_REVISION})
  # Both install the same build tree; cmake --install writes its manifest there.
  set_tests_properties(packaging_install packaging_deb PROPERTIES RESOURCE_LOCK quorvik_install TIMEOUT 300)
  set_tests_properties(packaging_metadata packaging_manpage packaging_install packaging_deb
    PROPERTIES LABELS packaging)
  # The window icon as the X server holds it for each window. The sanitizer
  # build checks the icon offscreen only: what the server holds does not
  # change with the instrumentation, and the X libraries' own start-up
  # allocations are not ours to answer for.
  if(NOT QUORVIK_SANITIZE)
    add_test(NAME windowicon_x11
      COMMAND ${QUORVIK_PACKAGING_TESTS}/with_xvfb.sh $<TARGET_FILE:tst_windowicon>)
    set_tests_properties(windowicon_x11 PROPERTIES LABELS desktop SKIP_RETURN_CODE 77 TIMEOUT 120
      ENVIRONMENT "QT_QPA_PLATFORMTHEME=;LC_ALL=C.UTF-8")
  endif()
  add_test(NAME source_licence_lines
    COMMAND ${QUORVIK_PACKAGING_TESTS}/check_spdx.sh ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(source_licence_lines PROPERTIES LABELS unit SKIP_RETURN_CODE 77)
  if(QUORVIK_BUILD_TOOLS)
    add_test(NAME packaging_icons_current
      COMMAND ${QUORVIK_PACKAGING_TESTS}/check_icons_current.sh $<TARGET_FILE:iconsgen> ${QUORVIK_PACKAGING_DIR}/icons)
    set_tests_properties(packaging_icons_current PROPERTIES LABELS packaging
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endif()
