# SPDX-License-Identifier: MIT
# One static library per layer of the program: catalogue, toolkit, ui, app.
#
# Every source includes its headers by layer ("toolkit/Picture.h"). A layer's
# include root is a folder of its own in the build tree that holds a link to
# its source folder and nothing else, so a target sees the headers of its own
# layer and of the layers it links, never those above it: an upward include
# fails to compile instead of holding only by discipline.
function(quorvik_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  set(source_dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(include_root ${CMAKE_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${source_dir} ${include_root}/${layer} SYMBOLIC)

  file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/*.cpp ${source_dir}/*.h)
  list(REMOVE_ITEM sources ${source_dir}/main.cpp)
  set(target quorvik_${layer})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${include_root})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  # With Ninja, moc's scan does not rerun when the glob brings in a new
  # header; a file that changes exactly when the source list does makes it.
  set(source_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  file(CONFIGURE OUTPUT ${source_list} CONTENT "${sources}")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${source_list})
endfunction()
