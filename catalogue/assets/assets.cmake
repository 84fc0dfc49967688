# SPDX-License-Identifier: MIT
# The catalogue's pictures, compiled in as they are on disk. Nothing is
# compressed: the encoded bytes are read straight out of the binary, without
# a copy, and JPEG would not shrink anyway.
include(${CMAKE_CURRENT_LIST_DIR}/add_pictures.cmake)
quorvik_add_pictures(quorvik_catalogue ${CMAKE_CURRENT_LIST_DIR})
