# Everything comes from Debian packages that ./do installs. The web build has its own set.
if(LAWNSLIDE_WEB)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(spdlog REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
if(LAWNSLIDE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(LAWNSLIDE_BENCH AND LAWNSLIDE_TESTS)
  find_package(benchmark REQUIRED)
endif()
find_package(CLI11 CONFIG REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(httplib CONFIG QUIET)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# SDL_ttf's and SDL_mixer's headers only: the game opens both at run time (frontend/sdl/TtfLibrary.h,
# engine/audio/sdl/MixerLibrary.h), and a linker without --as-needed (lld) would load them before main.
pkg_check_modules(SDL2_OPENED_LATER REQUIRED SDL2_ttf SDL2_mixer)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${SDL2_OPENED_LATER_INCLUDE_DIRS})
# Encodes the synthesised music at build time (the game streams it through SDL_mixer).
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)

if(NOT TARGET httplib::httplib)
  # Debian builds cpp-httplib as a shared library; its pkg-config flags (TLS, compression) must
  # match the library's or the classes' layouts differ.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  add_library(httplib::httplib INTERFACE IMPORTED)
  target_link_libraries(httplib::httplib INTERFACE PkgConfig::HTTPLIB Threads::Threads)
endif()

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
