# Installs the viewer like any other desktop program (the binary, its menu
# entry, its icon in the hicolor theme, its AppStream description) and makes
# a Debian package of the same with `cpack -G DEB`.
include(GNUInstallDirs)

set(QUORVIK_APP_ID org.talorvek.quorvik)
set(QUORVIK_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
# AppStream takes screenshots only as web addresses; point this at wherever
# docs/screenshots/ is published.
set(QUORVIK_SCREENSHOT_URL "https://quorvik.example.org/screenshots" CACHE STRING
  "Web address of the published docs/screenshots folder, for the AppStream description")

configure_file(${QUORVIK_PACKAGING_DIR}/${QUORVIK_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${QUORVIK_APP_ID}.metainfo.xml @ONLY)

install(TARGETS quorvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUORVIK_PACKAGING_DIR}/${QUORVIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QUORVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${QUORVIK_PACKAGING_DIR}/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "*.png")
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/docs/screenshots
        DESTINATION ${CMAKE_INSTALL_DOCDIR}
        FILES_MATCHING PATTERN "*.png")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvik)
set(CPACK_PACKAGE_VENDOR TALORVEK)
set(CPACK_PACKAGE_CONTACT TALORVEK)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "test point reference for Siemens X6x/X7x phone service")
set(CPACK_PACKAGE_DESCRIPTION
  "For each of ten Siemens handsets of the X6x/X7x generation, and the data cables of the CFX65 and the X65, the viewer shows where the test point sits on the circuit board, or how the cable is wired, beside a picture that identifies the handset. All pictures are built in.")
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
  target_link_libraries(iconsgen PRIVATE quorvik_catalogue quorvik_toolkit)
endif()

if(QUORVIK_BUILD_TESTS)
  enable_testing()
  set(QUORVIK_PACKAGING_TESTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging)
  add_test(NAME packaging_metadata
    COMMAND ${QUORVIK_PACKAGING_TESTS}/check_metadata.sh
            ${QUORVIK_PACKAGING_DIR}/${QUORVIK_APP_ID}.desktop
            ${CMAKE_CURRENT_BINARY_DIR}/${QUORVIK_APP_ID}.metainfo.xml
            ${QUORVIK_PACKAGING_DIR}/icons)
  add_test(NAME packaging_install
    COMMAND ${QUORVIK_PACKAGING_TESTS}/check_install.sh ${CMAKE_CURRENT_BINARY_DIR})
  add_test(NAME packaging_deb
    COMMAND ${QUORVIK_PACKAGING_TESTS}/check_deb.sh ${CMAKE_CURRENT_BINARY_DIR})
  # Both install the same build tree; cmake --install writes its manifest there.
  set_tests_properties(packaging_install packaging_deb PROPERTIES RESOURCE_LOCK quorvik_install TIMEOUT 300)
  if(QUORVIK_BUILD_TOOLS)
    add_test(NAME packaging_icons_current
      COMMAND ${QUORVIK_PACKAGING_TESTS}/check_icons_current.sh $<TARGET_FILE:iconsgen> ${QUORVIK_PACKAGING_DIR}/icons)
    set_tests_properties(packaging_icons_current PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endif()
