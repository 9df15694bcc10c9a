# `cpack -G DEB` (./do package): a Debian package of what `cmake --install` puts in place. The
# libraries the binaries link come from dpkg-shlibdeps; the font is found at run time, so it is
# named by hand.
set(CPACK_PACKAGE_NAME lawnslide)
set(CPACK_PACKAGE_VENDOR "The lawnslide developers")
set(CPACK_PACKAGE_CONTACT "The lawnslide developers <lawnslide@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "slide the mower and mow every blade of grass")
set(CPACK_PACKAGE_DESCRIPTION
    "A casual grid puzzle: swipe, and the mower slides until it meets a barrier, an empty cell or the edge, mowing every grass cell it crosses. Mow all the grass to win the level; the levels wrap round so play never ends.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl, SDL_mixer and SDL_ttf are opened at run time (engine/web/desktop/CurlLibrary.h,
# engine/audio/sdl/MixerLibrary.h, frontend/sdl/TtfLibrary.h), so the shared-library scan cannot
# see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4, libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils, libnotify-bin")
set(CPACK_STRIP_FILES ON)
include(CPack)
