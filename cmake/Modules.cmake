# lawnslide_module(NAME DIR [DEPS ...]): a static library of every .cpp under DIR.
# Globbing keeps each folder's file list in one place: adding a file needs no CMake edit.
function(lawnslide_module name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC lawnslide_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE lawnslide_options ${ARG_DEPS})
  endif()
endfunction()

# lawnslide_tests(NAME DIR [DEPS ...]): one GoogleTest program of every .cpp under DIR.
function(lawnslide_tests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE lawnslide_testing ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE LAWNSLIDE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The label names the program, so a run can pick whole programs (ctest -L).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "LAWNSLIDE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                       LABELS ${name})
endfunction()
