# SPDX-License-Identifier: MIT
# The stored look "AniMode.skn": the files under skin/ packed by rcc into one
# zlib-compressed binary resource bundle at build time. The bundle itself is
# embedded as is; TbsSkinData maps it from memory when a window unpacks it.
file(GLOB QUORVIK_LOOK_FILES CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_CURRENT_LIST_DIR}/skin ${CMAKE_CURRENT_LIST_DIR}/skin/*)
set(_look_dir ${CMAKE_CURRENT_BINARY_DIR}/look)
set(_look_qrc ${_look_dir}/AniMode.qrc)
set(_look_skn ${_look_dir}/AniMode.skn)

set(_qrc "<RCC>\n  <qresource prefix=\"/\">\n")
set(_deps)
foreach(_f IN LISTS QUORVIK_LOOK_FILES)
  string(APPEND _qrc "    <file alias=\"${_f}\">${CMAKE_CURRENT_LIST_DIR}/skin/${_f}</file>\n")
  list(APPEND _deps ${CMAKE_CURRENT_LIST_DIR}/skin/${_f})
endforeach()
string(APPEND _qrc "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${_look_qrc} CONTENT "${_qrc}")

add_custom_command(OUTPUT ${_look_skn}
  COMMAND Qt6::rcc --binary --compress-algo zlib --threshold 0 --compress 9
          -o ${_look_skn} ${_look_qrc}
  DEPENDS ${_deps} ${_look_qrc}
  COMMENT "Packing the stored look AniMode.skn")
set_source_files_properties(${_look_skn} PROPERTIES GENERATED TRUE)

qt_add_resources(quorvik_ui stored_look
  PREFIX /look
  BASE ${_look_dir}
  FILES ${_look_skn}
  OPTIONS --no-compress)
