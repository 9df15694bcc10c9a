# The game for the browser: app/lawnslide as lawnslide.js + lawnslide.wasm + lawnslide.data, the
# module of a page of our own (./do web puts the site together in build/web).
file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/lawnslide/*.cpp)
lawnslide_keep_own_backends(web_sources ${CMAKE_CURRENT_SOURCE_DIR}/lawnslide)
add_executable(lawnslide ${web_sources})
set_target_properties(lawnslide PROPERTIES SUFFIX ".js")
target_link_libraries(lawnslide PRIVATE lawnslide_content lawnslide_platform lawnslide_frontend_web
  lawnslide_frontend_mesh lawnslide_frontend_host lawnslide_tools lawnslide_game lawnslide_engine CLI11::CLI11)
target_compile_definitions(lawnslide PRIVATE LAWNSLIDE_DATA_BESIDE_EXECUTABLE="/assets")

# The game's data, preloaded into the page's file system at /assets before main runs: levels,
# settings, translations, the sounds a native build rendered and the DejaVu fonts.
set(LAWNSLIDE_WEB_SOUNDS "${PROJECT_SOURCE_DIR}/build/dev/generated/sounds" CACHE PATH
    "Sounds rendered by a native build's lawnslide-sounds (./do web renders them first)")
set(LAWNSLIDE_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "Where fonts-dejavu-core puts DejaVu Sans")
set(assets ${PROJECT_SOURCE_DIR}/assets)
set(packaged
    "${assets}/levels@/assets/levels"
    "${assets}/settings@/assets/settings"
    "${assets}/translations.txt@/assets/translations.txt"
    "${LAWNSLIDE_WEB_FONTS}/DejaVuSans.ttf@/assets/fonts/DejaVuSans.ttf"
    "${LAWNSLIDE_WEB_FONTS}/DejaVuSans-Bold.ttf@/assets/fonts/DejaVuSans-Bold.ttf")
if(IS_DIRECTORY ${LAWNSLIDE_WEB_SOUNDS})
  list(APPEND packaged "${LAWNSLIDE_WEB_SOUNDS}@/assets/sounds")
else()
  message(WARNING "No rendered sounds in ${LAWNSLIDE_WEB_SOUNDS} (./do web renders them): the page plays silent")
endif()
file(GLOB_RECURSE packaged_files CONFIGURE_DEPENDS ${assets}/levels/* ${assets}/settings/* ${LAWNSLIDE_WEB_SOUNDS}/*)
set_property(TARGET lawnslide APPEND PROPERTY LINK_DEPENDS ${packaged_files} ${assets}/translations.txt)

# The game's own page glue (not the shared LAWNSLIDE_WEB_PRE_JS list, which test modules load too):
# the query as options, and the service worker.
set(LAWNSLIDE_GAME_PRE_JS ${CMAKE_CURRENT_SOURCE_DIR}/lawnslide/browser/query-options.js
    ${CMAKE_CURRENT_SOURCE_DIR}/lawnslide/browser/service-worker-register.js)
foreach(file IN LISTS LAWNSLIDE_GAME_PRE_JS)
  target_link_options(lawnslide PRIVATE "SHELL:--pre-js ${file}")
  set_property(TARGET lawnslide APPEND PROPERTY LINK_DEPENDS ${file})
endforeach()

# Link flags: memory grows with the levels; IndexedDB for the data folder (IDBFS); the runtime
# stays after main returns (the frame loop runs from the browser's animation frames); a page only.
target_link_options(lawnslide PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0 -sENVIRONMENT=web
  --exclude-file "*.stamp")
foreach(entry IN LISTS packaged)
  target_link_options(lawnslide PRIVATE "SHELL:--preload-file ${entry}")
endforeach()
# Read at generation time so every back end's CMake has added its files.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL lawnslide_web_link_pre_js lawnslide)
function(lawnslide_web_link_pre_js target)
  foreach(file IN LISTS LAWNSLIDE_WEB_PRE_JS)
    target_link_options(${target} PRIVATE "SHELL:--pre-js ${file}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${file})
  endforeach()
endfunction()

# The site (./do web): build/web by default, what any static web host can serve as it is.
set(LAWNSLIDE_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Folder the browser site is put together in")
set(LAWNSLIDE_WEB_ICONS "${CMAKE_BINARY_DIR}/generated/icons" CACHE PATH
    "The icon drawn by a native build's lawnslide-icon (./do web draws it)")
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${LAWNSLIDE_WEB_SITE} -DMODULE=$<TARGET_FILE_DIR:lawnslide>
          -DPAGE=${PROJECT_SOURCE_DIR}/frontend/web/page -DSITE_SOURCES=${CMAKE_CURRENT_SOURCE_DIR}/lawnslide/browser/site
          -DICONS=${LAWNSLIDE_WEB_ICONS} -P ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
  DEPENDS lawnslide
  COMMENT "Putting the site together in ${LAWNSLIDE_WEB_SITE}"
  VERBATIM)
