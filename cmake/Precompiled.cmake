# Precompiled headers: the heavy third-party headers nearly every file includes (nlohmann/json,
# fmt, the standard library; GoogleTest and cpp-httplib in the tests) parsed once per group of
# targets instead of once per file.
#
# Off by default: measured on the sanitized build they saved nothing overall (most of a file's
# time is generating and instrumenting code, not parsing; loading the large headers costs what
# parsing saved, and files that did not need cpp-httplib or CLI11 got slower). Kept as an option
# for trying other header sets; ccache builds must leave it off (hits need the plain text).
option(LAWNSLIDE_PCH "Precompile the heavy third-party headers (GCC, builds without a compiler cache)" OFF)

set(LAWNSLIDE_PCH_BASE
    <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <filesystem> <fstream> <functional>
    <map> <memory> <mutex> <optional> <set> <sstream> <stdexcept> <string> <string_view> <thread> <vector>
    <nlohmann/json.hpp> <spdlog/fmt/fmt.h>)
set(LAWNSLIDE_PCH_TESTS ${LAWNSLIDE_PCH_BASE} <gtest/gtest.h> <gmock/gmock.h>)
set(LAWNSLIDE_PCH_WEB ${LAWNSLIDE_PCH_BASE} <httplib.h> <CLI/CLI.hpp>)

# lawnslide_precompile(TARGET HEADERS...): TARGET builds its own precompiled header.
function(lawnslide_precompile target)
  if(LAWNSLIDE_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# lawnslide_precompile_from(TARGET DONOR): TARGET uses DONOR's precompiled header. Both must be
# compiled with the same flags and definitions (GCC refuses a header built otherwise, and
# -Winvalid-pch with -Werror turns that into a build error instead of a silent slow build).
function(lawnslide_precompile_from target donor)
  if(LAWNSLIDE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  endif()
endfunction()

# lawnslide_precompile_test(TARGET SUPPORT [DEPS...]): a test program shares one precompiled header
# with every other program of the same support library and extra dependencies (so of the same
# flags), built by a one-file object library of its own that nothing else waits on.
function(lawnslide_precompile_test target support)
  if(NOT LAWNSLIDE_PCH OR support STREQUAL "lawnslide_options")
    return()
  endif()
  string(MAKE_C_IDENTIFIER "${support};${ARGN}" key)
  set(donor lawnslide_pch_${key})
  if(NOT TARGET ${donor})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/${donor}.cpp CONTENT "// Builds the tests' precompiled header.\n")
    add_library(${donor} OBJECT ${CMAKE_BINARY_DIR}/pch/${donor}.cpp)
    target_link_libraries(${donor} PRIVATE ${support} ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${donor} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${donor} PRIVATE LAWNSLIDE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_precompile_headers(${donor} PRIVATE ${LAWNSLIDE_PCH_TESTS} <httplib.h>)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()
