# `cpack -G DEB` (./do package): two Debian packages of what `cmake --install` puts in place, one
# per install component. lawnslide holds the game and its data; lawnslide-tools the level tool and
# the local server (which link cpp-httplib) and reads the game's installed settings. The libraries
# the binaries link come from dpkg-shlibdeps; the rest is named by hand below.
set(CPACK_PACKAGE_NAME lawnslide)
set(CPACK_PACKAGE_VENDOR "The lawnslide developers")
set(CPACK_PACKAGE_CONTACT "The lawnslide developers <lawnslide@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The packaging revision: the version in dist/debian/changelog.in's first line must match.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SOURCE lawnslide)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME lawnslide)
# libcurl, SDL_mixer and SDL_ttf are opened at run time (engine/web/desktop/CurlLibrary.h,
# engine/audio/sdl/MixerLibrary.h, frontend/sdl/TtfLibrary.h), so the shared-library scan cannot
# see them; the versions are the first with a function the game calls (curl_multi_wakeup,
# Mix_GetMusicPosition, TTF_SetFontWrappedAlign). The font is read at run time too.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "fonts-dejavu-core, libcurl4 (>= 7.68.0), libsdl2-mixer-2.0-0 (>= 2.6.0), libsdl2-ttf-2.0-0 (>= 2.20.0)")
set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS "xdg-utils, libnotify-bin, lawnslide-tools")
set(CPACK_DEBIAN_GAME_DESCRIPTION "slide the mower and mow every blade of grass
A casual grid puzzle: swipe, and the mower slides until it meets a barrier, an
empty cell or the edge, mowing every grass cell it crosses. Mow all the grass
to win the level; the levels wrap round so play never ends.

The game shows an advertisement after each won level and, with the player's
consent, sends usage events with a device identifier to an analytics service.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME lawnslide-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "lawnslide (= ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})")
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "level tool and local test server for lawnslide
lawnslide-levels checks, solves, generates and draws lawnslide level files.
lawnslide-server answers the game's web endpoints (time, currency, placement
prices, analytics) on this machine, for playing and testing without the
publisher's servers, and serves the browser build.")
include(CPack)
