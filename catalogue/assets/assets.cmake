# SPDX-License-Identifier: MIT
# The catalogue's pictures, compiled in as they are on disk. Nothing is
# compressed: the encoded bytes are read straight out of the binary, without
# a copy, and JPEG would not shrink anyway.
# The benchmark builds its photographs in from a folder of its own.
set(QUORVIK_PICTURES ${CMAKE_CURRENT_LIST_DIR} CACHE PATH "The folder of pictures to build in")
include(${CMAKE_CURRENT_LIST_DIR}/add_pictures.cmake)
quorvik_add_pictures(quorvik_catalogue ${QUORVIK_PICTURES})
