# SPDX-License-Identifier: MIT
# quorvik_add_pictures(TARGET FOLDER) embeds every JPEG, BMP and icon file of
# FOLDER under :/catalogue/, uncompressed, and gives TARGET the header of
# their upright sizes, "catalogue/PictureSizes.h", with the photographs'
# reduced copies. The header is written by picturecheck, which decodes every
# picture completely with the program's own decoders whenever one of them
# (or the decoders) changes, and stops the build naming the first picture
# that cannot be shown. Needs quorvik_pictures.
set(QUORVIK_PICTURE_CHECK_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../picturecheck/main.cpp)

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

  if(NOT TARGET picturecheck)
    add_executable(picturecheck ${QUORVIK_PICTURE_CHECK_SOURCE})
    target_link_libraries(picturecheck PRIVATE quorvik_pictures)
  endif()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_generated)
  set(sizes ${generated}/catalogue/PictureSizes.h)
  set(reduced ${generated}/PictureReduced.cpp)
  add_custom_command(OUTPUT ${sizes} ${reduced} ${generated}/reduced.bin
    COMMAND picturecheck ${generated} ${pictures}
    DEPENDS ${pictures} picturecheck
    COMMENT "Decoding every picture to check it and read its size"
    VERBATIM)
  target_sources(${target} PRIVATE ${sizes} ${reduced})
  set_source_files_properties(${reduced} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON
    OBJECT_DEPENDS ${generated}/reduced.bin)
  target_include_directories(${target} PRIVATE ${generated})
endfunction()
