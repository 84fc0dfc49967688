# SPDX-License-Identifier: MIT
# quorvik_add_pictures(TARGET FOLDER) embeds every JPEG, BMP and icon file of
# FOLDER under :/catalogue/, uncompressed, and gives TARGET the header of
# their sizes, "catalogue/PictureSizes.h", read from the files by
# picture_sizes.cmake whenever one of them changes.
set(QUORVIK_PICTURE_SIZES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/picture_sizes.cmake)

function(quorvik_add_pictures target folder)
  file(GLOB pictures CONFIGURE_DEPENDS ${folder}/*.jpg ${folder}/*.bmp ${folder}/*.ico)
  if(NOT pictures)
    message(FATAL_ERROR "no pictures in ${folder}")
  endif()
  qt_add_resources(${target} catalogue_assets
    PREFIX /catalogue
    BASE ${folder}
    FILES ${pictures}
    OPTIONS --no-compress)

  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_generated)
  set(sizes ${generated}/catalogue/PictureSizes.h)
  # A list cannot pass through a custom command's arguments whole.
  string(JOIN "|" picture_arg ${pictures})
  add_custom_command(OUTPUT ${sizes}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${sizes} -DPICTURES=${picture_arg}
            -P ${QUORVIK_PICTURE_SIZES_SCRIPT}
    DEPENDS ${pictures} ${QUORVIK_PICTURE_SIZES_SCRIPT}
    COMMENT "Reading the pictures' sizes"
    VERBATIM)
  target_sources(${target} PRIVATE ${sizes})
  target_include_directories(${target} PRIVATE ${generated})
endfunction()
