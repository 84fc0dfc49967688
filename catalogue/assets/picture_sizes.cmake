# SPDX-License-Identifier: MIT
# Reads each picture's natural size from its own header and writes the table
# the catalogue is built with, so a picture replaced by another of any size
# (JPEG, BMP or icon, told apart by their first bytes, whatever the file is
# called) is shown at its own size after a rebuild.
#   cmake -DOUTPUT=PictureSizes.h "-DPICTURES=a.jpg|b.bmp" -P picture_sizes.cmake

# `count` bytes at `offset` as a number; `order` is BIG or LITTLE.
function(read_number file offset count order out)
  math(EXPR offset "${offset}")
  file(READ "${file}" hex OFFSET ${offset} LIMIT ${count} HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR wanted "${count} * 2")
  if(NOT digits EQUAL wanted)
    message(FATAL_ERROR "${file}: ends inside its header")
  endif()
  if(order STREQUAL "LITTLE")
    set(swapped "")
    math(EXPR last "${digits} - 2")
    foreach(at RANGE 0 ${last} 2)
      string(SUBSTRING "${hex}" ${at} 2 byte)
      string(PREPEND swapped "${byte}")
    endforeach()
    set(hex "${swapped}")
  endif()
  math(EXPR value "0x${hex}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# A JPEG's size stands in its frame header (SOF0..SOF15 but for DHT, JPG and
# DAC); the segments before it are skipped by their lengths.
function(jpeg_size file out)
  file(SIZE "${file}" length)
  set(at 2)
  while(at LESS length)
    read_number("${file}" ${at} 1 BIG fill)
    if(NOT fill EQUAL 255)
      message(FATAL_ERROR "${file}: no JPEG marker at byte ${at}")
    endif()
    read_number("${file}" ${at}+1 1 BIG marker)
    if(marker EQUAL 255)
      math(EXPR at "${at} + 1")
      continue()
    endif()
    if(marker GREATER_EQUAL 208 AND marker LESS_EQUAL 216) # RSTn, SOI: no length
      math(EXPR at "${at} + 2")
      continue()
    endif()
    if(marker EQUAL 217 OR marker EQUAL 218) # EOI or start of scan before any frame
      break()
    endif()
    read_number("${file}" ${at}+2 2 BIG segment)
    if(marker GREATER_EQUAL 192 AND marker LESS_EQUAL 207
       AND NOT marker EQUAL 196 AND NOT marker EQUAL 200 AND NOT marker EQUAL 204)
      read_number("${file}" ${at}+5 2 BIG height)
      read_number("${file}" ${at}+7 2 BIG width)
      set(${out} ${width} ${height} PARENT_SCOPE)
      return()
    endif()
    math(EXPR at "${at} + 2 + ${segment}")
  endwhile()
  message(FATAL_ERROR "${file}: a JPEG without a frame header")
endfunction()

# The old OS/2 header (12 bytes) holds 16-bit sizes, every later one 32-bit;
# a negative height means rows stored top-down.
function(bmp_size file out)
  read_number("${file}" 14 4 LITTLE header)
  if(header EQUAL 12)
    read_number("${file}" 18 2 LITTLE width)
    read_number("${file}" 20 2 LITTLE height)
  else()
    read_number("${file}" 18 4 LITTLE width)
    read_number("${file}" 22 4 LITTLE height)
    if(height GREATER_EQUAL 2147483648)
      math(EXPR height "4294967296 - ${height}")
    endif()
  endif()
  set(${out} ${width} ${height} PARENT_SCOPE)
endfunction()

# An icon is drawn at the size of its largest image; 0 in its directory
# stands for 256.
function(ico_size file out)
  read_number("${file}" 4 2 LITTLE images)
  set(best_width 0)
  set(best_height 0)
  foreach(image RANGE 1 ${images})
    math(EXPR entry "6 + (${image} - 1) * 16")
    read_number("${file}" ${entry} 1 LITTLE width)
    read_number("${file}" ${entry}+1 1 LITTLE height)
    if(width EQUAL 0)
      set(width 256)
    endif()
    if(height EQUAL 0)
      set(height 256)
    endif()
    math(EXPR area "${width} * ${height}")
    math(EXPR best_area "${best_width} * ${best_height}")
    if(area GREATER best_area)
      set(best_width ${width})
      set(best_height ${height})
    endif()
  endforeach()
  if(best_width EQUAL 0)
    message(FATAL_ERROR "${file}: an icon without images")
  endif()
  set(${out} ${best_width} ${best_height} PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" PICTURES "${PICTURES}")
set(rows "")
foreach(picture IN LISTS PICTURES)
  file(READ "${picture}" magic LIMIT 4 HEX)
  if(magic MATCHES "^ffd8ff")
    jpeg_size("${picture}" size)
  elseif(magic MATCHES "^424d")
    bmp_size("${picture}" size)
  elseif(magic STREQUAL "00000100")
    ico_size("${picture}" size)
  else()
    message(FATAL_ERROR "${picture}: not a JPEG, BMP or icon file")
  endif()
  list(GET size 0 width)
  list(GET size 1 height)
  if(width LESS_EQUAL 0 OR height LESS_EQUAL 0)
    message(FATAL_ERROR "${picture}: ${width} x ${height} pixels")
  endif()
  get_filename_component(name "${picture}" NAME)
  string(APPEND rows "    {\"${name}\", ${width}, ${height}},\n")
endforeach()

set(text "// Made by the build from the pictures' own headers (picture_sizes.cmake).
#pragma once

namespace PictureSizes {

struct Row
{
    const char *file;
    int width;
    int height;
};

inline constexpr Row Rows[] = {
${rows}};

} // namespace PictureSizes
")
# Written only when it changes, so an unchanged table recompiles nothing.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${text}" @ONLY)
