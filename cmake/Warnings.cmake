# Warnings and sanitizers for every target of the project (not for third-party code).
add_library(lawnslide_options INTERFACE)
target_compile_definitions(lawnslide_options INTERFACE LAWNSLIDE_VERSION="${PROJECT_VERSION}")
# -Wrestrict: GCC 12 reports false positives inside std::string at -O2/-O3.
target_compile_options(lawnslide_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                       $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# A unity build compiles each .cpp as an include of a generated file, so GCC takes a coroutine's
# frame that holds a type of the file's anonymous namespace for a header's and warns.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(lawnslide_options INTERFACE -Wno-subobject-linkage)
endif()
if(LAWNSLIDE_WERROR)
  target_compile_options(lawnslide_options INTERFACE -Werror)
endif()
if(LAWNSLIDE_SANITIZE)
  target_compile_options(lawnslide_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(lawnslide_options INTERFACE -fsanitize=address,undefined)
endif()
if(LAWNSLIDE_TSAN)
  if(LAWNSLIDE_SANITIZE OR LAWNSLIDE_FUZZ)
    message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer (LAWNSLIDE_SANITIZE, LAWNSLIDE_FUZZ)")
  endif()
  target_compile_options(lawnslide_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(lawnslide_options INTERFACE -fsanitize=thread)
endif()
if(LAWNSLIDE_FUZZ)
  # Coverage for libFuzzer in every library; only the fuzz programs link libFuzzer's main.
  target_compile_options(lawnslide_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                         -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(lawnslide_options INTERFACE -fsanitize=address,undefined)
endif()
