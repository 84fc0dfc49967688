# SPDX-License-Identifier: MIT
# The catalogue's pictures, compiled in as they are on disk. Nothing is
# compressed: the encoded bytes are read straight out of the binary, without
# a copy, and JPEG would not shrink anyway.
file(GLOB QUORVIK_ASSETS CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_CURRENT_LIST_DIR}
  ${CMAKE_CURRENT_LIST_DIR}/*.jpg ${CMAKE_CURRENT_LIST_DIR}/*.bmp ${CMAKE_CURRENT_LIST_DIR}/*.ico)
list(TRANSFORM QUORVIK_ASSETS PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
if(QUORVIK_ASSETS)
  qt_add_resources(quorvik_catalogue catalogue_assets
    PREFIX /catalogue
    BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${QUORVIK_ASSETS}
    OPTIONS --no-compress)
endif()
