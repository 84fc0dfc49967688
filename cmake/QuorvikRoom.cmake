# SPDX-License-Identifier: MIT
# One static library per room of the program: a folder that owns one
# subsystem (toolkit/pictures, toolkit/look, ..., catalogue, ui, app).
#
# Every source includes a header by its folder path from the top of the
# source tree ("toolkit/pictures/Picture.h"). A room's include root is a
# folder of its own in the build tree holding a single link, at that path, to
# the room's sources; a target sees the roots of its own room and of the rooms
# it links, and nothing else. An include of a room that is not linked fails
# to compile instead of holding only by discipline. (An include that climbs
# with "../" would get around this; tests/source/check_includes.sh refuses it.)
get_filename_component(QUORVIK_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# The rooms, the suites and the generators compile their sources in batches
# (one translation unit for several files): Qt's headers, most of what a
# file costs to compile, are then parsed once a batch instead of once a
# file. Turn it off to rebuild one file alone while editing it.
# quorvik_batched() sets it on each such target, so the other targets of a
# project that includes this file (the fuzz target's) keep their own.
option(QUORVIK_UNITY_BUILD "Compile the sources of the rooms, the suites and the generators in batches" ON)

function(quorvik_batched target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${QUORVIK_UNITY_BUILD})
endfunction()

# Qt's headers are most of what a batch costs to compile, and a room's moc
# output is a translation unit of its own beside its batches: the rooms
# share Qt's headers precompiled once a build, those of the widgets or,
# where a room reaches only Qt's image classes, those of the GUI module.
# quorvik_precompiled_qt() in the project makes them; a project that does
# not call it (the fuzz target's) compiles without.
set(QUORVIK_PRECOMPILED_QT_LEVELS Gui Widgets)

function(quorvik_precompiled_qt)
  set(source ${CMAKE_BINARY_DIR}/precompiled-qt.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The rooms' precompiled Qt headers are built with this file.\n")
  foreach(level IN LISTS QUORVIK_PRECOMPILED_QT_LEVELS)
    string(TOLOWER ${level} name)
    add_library(quorvik_qt_${name}_pch STATIC ${source})
    target_link_libraries(quorvik_qt_${name}_pch PUBLIC Qt6::${level})
    target_precompile_headers(quorvik_qt_${name}_pch PRIVATE <Qt${level}>)
  endforeach()
endfunction()

# quorvik_use_precompiled_qt(TARGET LEVEL): TARGET, which links Qt6::LEVEL,
# compiles with that level's precompiled headers, where the project made them.
function(quorvik_use_precompiled_qt target level)
  string(TOLOWER "${level}" name)
  if(name AND TARGET quorvik_qt_${name}_pch)
    target_precompile_headers(${target} REUSE_FROM quorvik_qt_${name}_pch)
  endif()
endfunction()

# The highest of Qt's levels (Gui, Widgets) that LINKS reach: Qt's own
# targets, or the level of a room among them.
function(quorvik_qt_level out)
  set(found -1)
  foreach(link IN LISTS ARGN)
    set(level "")
    if(link MATCHES "^Qt6::(.*)$")
      set(level ${CMAKE_MATCH_1})
    elseif(TARGET ${link})
      get_target_property(level ${link} QUORVIK_QT_LEVEL)
    endif()
    list(FIND QUORVIK_PRECOMPILED_QT_LEVELS "${level}" index)
    if(index GREATER found)
      set(found ${index})
    endif()
  endforeach()
  set(level "")
  if(found GREATER -1)
    list(GET QUORVIK_PRECOMPILED_QT_LEVELS ${found} level)
  endif()
  set(${out} "${level}" PARENT_SCOPE)
endfunction()

# quorvik_room(NAME LINKS <libraries...> GENERATED <headers...>) in the
# room's folder makes the library quorvik_NAME from the folder's sources
# (main.cpp left out). Each generated header X.h is configured from X.h.in
# beside the sources (@VARIABLE@ replaced) and included by the same path
# as the room's own headers.
function(quorvik_room name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;GENERATED")
  set(source_dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(RELATIVE_PATH room_path ${QUORVIK_SOURCE_ROOT} ${source_dir})
  set(include_root ${CMAKE_BINARY_DIR}/rooms/${name})
  get_filename_component(link_parent ${include_root}/${room_path} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${source_dir} ${include_root}/${room_path} SYMBOLIC)

  file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/*.cpp ${source_dir}/*.h)
  list(REMOVE_ITEM sources ${source_dir}/main.cpp)
  set(target quorvik_${name})
  add_library(${target} STATIC ${sources})
  quorvik_batched(${target})
  target_include_directories(${target} PUBLIC ${include_root})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  quorvik_qt_level(level ${arg_LINKS})
  set_target_properties(${target} PROPERTIES QUORVIK_QT_LEVEL "${level}")
  quorvik_use_precompiled_qt(${target} "${level}")
  if(arg_GENERATED)
    set(generated_root ${CMAKE_BINARY_DIR}/generated/${name})
    foreach(header IN LISTS arg_GENERATED)
      configure_file(${source_dir}/${header}.in ${generated_root}/${room_path}/${header} @ONLY)
    endforeach()
    target_include_directories(${target} PUBLIC ${generated_root})
  endif()
  # With Ninja, moc's scan does not rerun when the glob brings in a new
  # header; a file that changes exactly when the source list does makes it.
  set(source_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  file(CONFIGURE OUTPUT ${source_list} CONTENT "${sources}")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${source_list})
endfunction()
