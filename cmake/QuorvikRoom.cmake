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
# output is a translation unit of its own beside its batches: the rooms that
# use Qt's widgets share the widget headers they include most, precompiled
# once a build. That takes a third to a half off each of those translation
# units (the ui room's batch 7.0 s to 4.7 s of processor time, the
# controls' moc output 4.6 s to 2.4 s); all of <QtWidgets> would make a
# precompiled file of 370 MB, whose reading costs nearly what it saves.
# quorvik_precompiled_qt() in the project makes it; a project that does not
# call it (the fuzz target's) compiles without.
function(quorvik_precompiled_qt)
  set(source ${CMAKE_BINARY_DIR}/precompiled-qt.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The rooms' precompiled Qt headers are built with this file.\n")
  add_library(quorvik_qt_widgets_pch STATIC ${source})
  set_target_properties(quorvik_qt_widgets_pch PROPERTIES AUTOMOC OFF)
  target_link_libraries(quorvik_qt_widgets_pch PUBLIC Qt6::Widgets)
  target_precompile_headers(quorvik_qt_widgets_pch PRIVATE
    <QAccessibleWidget> <QApplication> <QFontMetrics> <QImage> <QKeyEvent> <QMouseEvent>
    <QPainter> <QPointer> <QScreen> <QString> <QTimer> <QWidget> <QWindow>)
endfunction()

# Whether LINKS reach Qt's widgets: Qt6::Widgets itself, or a room that does.
function(quorvik_reaches_widgets out)
  set(reaches OFF)
  foreach(link IN LISTS ARGN)
    if(link STREQUAL "Qt6::Widgets")
      set(reaches ON)
    elseif(link MATCHES "^quorvik_" AND TARGET ${link})
      get_target_property(room_reaches ${link} QUORVIK_REACHES_WIDGETS)
      if(room_reaches)
        set(reaches ON)
      endif()
    endif()
  endforeach()
  set(${out} ${reaches} PARENT_SCOPE)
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
  quorvik_reaches_widgets(widgets ${arg_LINKS})
  set_target_properties(${target} PROPERTIES QUORVIK_REACHES_WIDGETS ${widgets})
  if(widgets AND TARGET quorvik_qt_widgets_pch)
    target_precompile_headers(${target} REUSE_FROM quorvik_qt_widgets_pch)
  endif()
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
