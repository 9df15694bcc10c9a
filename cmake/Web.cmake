# The web build's compiler and linker settings (emscripten). Included before the dependencies.

# Every emcc link runs emscripten's JavaScript optimiser, which needs Debian's packaged acorn.
set(LAWNSLIDE_NODE_PATH /usr/share/nodejs CACHE PATH "Where Debian's packaged node modules live (acorn for emcc)")
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${LAWNSLIDE_NODE_PATH})

# The game throws and catches: emscripten leaves exceptions out unless asked at both steps.
add_compile_options(-fexceptions)
# The coroutine shim (cmake/web-include) takes the experimental types on purpose.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# Standard headers the emscripten library lacks, ahead of its own.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)

# JavaScript files put in front of the module (--pre-js): libraries from node_modules and our own
# glue. A back end adds its file with lawnslide_web_pre_js(FILE) in the web build.
set(LAWNSLIDE_WEB_PRE_JS "" CACHE INTERNAL "JavaScript files handed to the game's link with --pre-js")

# lawnslide_web_pre_js(FILE...): adds FILEs to the list the game's link puts in front of the module.
function(lawnslide_web_pre_js)
  set(files ${LAWNSLIDE_WEB_PRE_JS})
  foreach(file IN LISTS ARGN)
    get_filename_component(file ${file} ABSOLUTE)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "--pre-js file ${file} does not exist (./do web runs npm ci for node_modules)")
    endif()
    list(APPEND files ${file})
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(LAWNSLIDE_WEB_PRE_JS ${files} CACHE INTERNAL "JavaScript files handed to the game's link with --pre-js")
endfunction()

# Desktop files that still sit outside a desktop/ folder and do not compile for the web: left out of
# the web build (regexes on the path) until their owners split them into desktop/ and browser/.
set(LAWNSLIDE_WEB_LEFT_OUT)

# Libraries that are desktop back ends through and through (SDL, the sound renderer): not built
# for the web unless something there asks for them.
set(LAWNSLIDE_WEB_DESKTOP_TARGETS lawnslide_engine_sdl_audio lawnslide_frontend_sdl lawnslide_frontend_headless)
function(lawnslide_web_desktop_only)
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
  endforeach()
endfunction()
