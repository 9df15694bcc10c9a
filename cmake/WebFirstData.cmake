# The first screen's file list as page glue (cmake -P): from the metadata emscripten's file packager
# wrote beside lawnslide.data, each file's path and its bytes in the package, without the package's
# random id (so the same data makes the same script).
#   -DMETADATA=<file_packager's --separate-metadata output> -DOUT=<the .js to write>
cmake_minimum_required(VERSION 3.25)
file(READ ${METADATA} json)
string(JSON count LENGTH "${json}" files)
set(entries "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON path GET "${json}" files ${i} filename)
  string(JSON start GET "${json}" files ${i} start)
  string(JSON end GET "${json}" files ${i} end)
  if(entries)
    string(APPEND entries ",\n  ")
  endif()
  string(APPEND entries "[\"${path}\", ${start}, ${end}]")
endforeach()
file(CONFIGURE OUTPUT ${OUT} CONTENT "// Made by the build from lawnslide.data's metadata.\nModule.lawnslideFirstFiles = [\n  @entries@\n];\n" @ONLY)
