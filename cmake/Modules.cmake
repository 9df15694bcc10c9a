# A back end chosen at build time sits in a desktop/ or browser/ folder beside its interface; each
# build keeps only its own. Matched below DIR, so a checkout's own path never counts.
function(lawnslide_keep_own_backends list_var dir)
  if(LAWNSLIDE_WEB)
    set(other desktop)
  else()
    set(other browser)
  endif()
  set(kept)
  foreach(source IN LISTS ${list_var})
    file(RELATIVE_PATH relative ${dir} ${source})
    if(NOT relative MATCHES "(^|/)${other}/")
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(${list_var} ${kept} PARENT_SCOPE)
endfunction()

# lawnslide_module(NAME DIR [SAME_ON_BOTH] [EXCLUDE regex...] [DEPS ...]): a static library of
# every .cpp under DIR. SAME_ON_BOTH: the folder holds no back ends (game/ is the same code in both
# builds).
# Globbing keeps each folder's file list in one place: adding a file needs no CMake edit.
function(lawnslide_module name dir)
  cmake_parse_arguments(ARG "SAME_ON_BOTH" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT ARG_SAME_ON_BOTH)
    lawnslide_keep_own_backends(sources ${dir})
  endif()
  foreach(pattern IN LISTS ARG_EXCLUDE LAWNSLIDE_WEB_LEFT_OUT)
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

# lawnslide_tests(NAME DIR [SUPPORT LIB|NONE] [DEPS ...]): one GoogleTest program of every .cpp
# under DIR, linked with the test support library LIB (lawnslide_testing unless named). Each test
# is a CTest test of its own (ctest -R picks one), or with LAWNSLIDE_TEST_EACH off the program is
# one CTest test: a sanitized process takes about 0.3 s to start, which over 1,400 tests is most
# of a sanitized suite's time on two cores.
function(lawnslide_tests name dir)
  cmake_parse_arguments(ARG "" "SUPPORT" "DEPS" ${ARGN})
  if(NOT ARG_SUPPORT)
    set(ARG_SUPPORT lawnslide_testing)
  elseif(ARG_SUPPORT STREQUAL "NONE")
    set(ARG_SUPPORT lawnslide_options)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  lawnslide_keep_own_backends(sources ${dir})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_SUPPORT} ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE LAWNSLIDE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  lawnslide_precompile_test(${name} ${ARG_SUPPORT} ${ARG_DEPS})
  # The label names the program, so a run can pick whole programs (ctest -L).
  if(LAWNSLIDE_TEST_EACH)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "LAWNSLIDE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                         LABELS ${name})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "LAWNSLIDE_SOURCE_DIR=${PROJECT_SOURCE_DIR}" LABELS ${name})
  endif()
endfunction()
