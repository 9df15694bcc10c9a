# What a Debian package is built with: dpkg-buildflags' hardening (FORTIFY_SOURCE, the stack
# protector, format checks, RELRO and BIND_NOW) on top of the build type's own flags (-O3 -DNDEBUG
# still wins for optimisation, as it comes later). -g is left out: the package ships no debug
# symbols and strips the binaries anyway. The path map makes the build tree's location vanish
# from the binaries.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(REMOVE_ITEM flags -g)
  list(JOIN flags " " LAWNSLIDE_DEB_${kind})
endforeach()
string(APPEND CMAKE_C_FLAGS " ${LAWNSLIDE_DEB_CPPFLAGS} ${LAWNSLIDE_DEB_CFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${LAWNSLIDE_DEB_CPPFLAGS} ${LAWNSLIDE_DEB_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${LAWNSLIDE_DEB_LDFLAGS}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${LAWNSLIDE_DEB_LDFLAGS}")
message(STATUS "Debian build flags: ${LAWNSLIDE_DEB_CPPFLAGS} ${LAWNSLIDE_DEB_CXXFLAGS} | ${LAWNSLIDE_DEB_LDFLAGS}")
