# Checks that every include line in src/ points down the layers, never up or sideways:
#   cmake -DSOURCES=src -P tools/checklayers.cmake
# A header of the same folder is always allowed; a folder's other includes must name a folder
# listed for it below. The test layers_point_down runs this.
cmake_minimum_required(VERSION 3.25)

set(below_screen "")
# The run time without Qt is all that the preview core and the programs over it may use.
set(below_platform/fileruntime screen)
set(below_platform/runtime platform/filesystem platform/fileruntime screen) # the mount table, for the worker pool
set(below_platform/filesystem platform/fileruntime)
set(below_platform/drawing "") # pixels to the screen, knowing nothing of what they show
set(below_platform/drawing/x11 platform/drawing)
set(below_platform/controls platform/drawing platform/filesystem platform/fileruntime platform/runtime screen)
set(below_window platform/controls platform/drawing platform/filesystem platform/fileruntime platform/runtime screen)
set(below_preview platform/fileruntime screen)
set(below_thumbnailer preview platform/fileruntime screen)
set(below_kio5 preview platform/fileruntime screen)
set(below_. window platform/controls platform/filesystem platform/fileruntime platform/runtime screen) # main.cpp

if(NOT SOURCES)
  message(FATAL_ERROR "Usage: cmake -DSOURCES=<src folder> -P checklayers.cmake")
endif()
file(REAL_PATH "${SOURCES}" SOURCES BASE_DIRECTORY "$ENV{PWD}")
file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
set(faults 0)
foreach(file IN LISTS files)
  cmake_path(GET file PARENT_PATH folder)
  if(folder STREQUAL "")
    set(folder .)
  endif()
  if(NOT DEFINED below_${folder})
    message(SEND_ERROR "${file}: the folder ${folder} is no layer this check knows; add it to tools/checklayers.cmake")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${SOURCES}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
    cmake_path(GET included PARENT_PATH target)
    if(target STREQUAL "" OR target STREQUAL folder OR target IN_LIST below_${folder})
      continue()
    endif()
    message(SEND_ERROR "${file}: includes ${included}, which is not below ${folder}")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include lines point up or across the layers")
endif()
