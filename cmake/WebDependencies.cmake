# The web build's libraries: only header-only ones, through a folder of the build tree that holds
# just them (the whole system include folder would hand emcc the host's C library headers).
set(LAWNSLIDE_WEB_HOST_INCLUDE /usr/include CACHE PATH "Where the header-only libraries' Debian packages put them")
set(LAWNSLIDE_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${LAWNSLIDE_WEB_INCLUDE})
foreach(library nlohmann spdlog fmt CLI stb)
  if(NOT IS_DIRECTORY ${LAWNSLIDE_WEB_HOST_INCLUDE}/${library})
    message(FATAL_ERROR "${LAWNSLIDE_WEB_HOST_INCLUDE}/${library} is missing (./do installs its package)")
  endif()
  file(CREATE_LINK ${LAWNSLIDE_WEB_HOST_INCLUDE}/${library} ${LAWNSLIDE_WEB_INCLUDE}/${library} SYMBOLIC)
endforeach()

# pkg-config looks in emscripten's sysroot only, so desktop-only lookups (ALSA, ...) find nothing.
set(ENV{PKG_CONFIG_LIBDIR} ${EMSCRIPTEN_SYSROOT}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
find_package(PkgConfig QUIET)

add_library(lawnslide_web_headers INTERFACE)
target_include_directories(lawnslide_web_headers SYSTEM INTERFACE ${LAWNSLIDE_WEB_INCLUDE})

# The same target names as the desktop build, so each folder's CMake stays one.
add_library(nlohmann_json::nlohmann_json ALIAS lawnslide_web_headers)
add_library(CLI11::CLI11 ALIAS lawnslide_web_headers)
add_library(lawnslide_web_spdlog INTERFACE)
target_link_libraries(lawnslide_web_spdlog INTERFACE lawnslide_web_headers)
target_compile_definitions(lawnslide_web_spdlog INTERFACE SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
add_library(spdlog::spdlog ALIAS lawnslide_web_spdlog)
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE ${LAWNSLIDE_WEB_INCLUDE}/stb)

# Libraries with no WebAssembly build: their targets name nothing here. The code that needs them
# sits in desktop/ folders, which the web build leaves out; browser/ folders hold what replaces it.
foreach(missing CURL::libcurl PkgConfig::NETTLE ICU::uc ICU::i18n PkgConfig::SDL2 PkgConfig::VORBISENC
                Threads::Threads httplib::httplib ZLIB::ZLIB)
  string(MAKE_C_IDENTIFIER "lawnslide_web_none_${missing}" none)
  add_library(${none} INTERFACE)
  add_library(${missing} ALIAS ${none})
endforeach()
