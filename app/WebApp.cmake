# The game for the browser: app/lawnslide as lawnslide.js + lawnslide.wasm + lawnslide.data, the
# module of a page of our own (./do web puts the site together in build/web).
file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/lawnslide/*.cpp)
lawnslide_keep_own_backends(web_sources ${CMAKE_CURRENT_SOURCE_DIR}/lawnslide)
add_executable(lawnslide ${web_sources})
set_target_properties(lawnslide PROPERTIES SUFFIX ".js")
target_link_libraries(lawnslide PRIVATE lawnslide_content lawnslide_platform lawnslide_frontend_web
  lawnslide_frontend_mesh lawnslide_frontend_host lawnslide_tools lawnslide_game lawnslide_engine CLI11::CLI11)
target_compile_definitions(lawnslide PRIVATE LAWNSLIDE_DATA_BESIDE_EXECUTABLE="/assets")

# The first screen's data, preloaded into the page's file system at /assets before main runs:
# levels, settings, translations and the DejaVu fonts cut down to the characters the game can show
# (the browser's own sans-serif draws anything else). The sounds a native build rendered are not in
# it: the site has them as files of their own, which the page fetches after the first frame.
set(LAWNSLIDE_WEB_SOUNDS "${PROJECT_SOURCE_DIR}/build/dev/generated/sounds" CACHE PATH
    "Sounds rendered by a native build's lawnslide-sounds (./do web renders them first)")
set(LAWNSLIDE_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "Where fonts-dejavu-core puts DejaVu Sans")
set(assets ${PROJECT_SOURCE_DIR}/assets)
find_program(LAWNSLIDE_PYFTSUBSET pyftsubset REQUIRED DOC "fonttools' font subsetter")
# Every character of the translation table, and the ranges the game's own texts draw from (ASCII,
# Latin-1, punctuation such as the ellipsis and dashes, arrows, the minus sign).
set(font_ranges U+0020-007E,U+00A0-00FF,U+2010-205E,U+2190-21FF,U+2212)
set(fonts_dir ${CMAKE_CURRENT_BINARY_DIR}/generated/fonts)
set(subset_fonts)
foreach(font DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${fonts_dir}/${font}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${fonts_dir}
    COMMAND ${LAWNSLIDE_PYFTSUBSET} ${LAWNSLIDE_WEB_FONTS}/${font}.ttf --text-file=${assets}/translations.txt
            --unicodes=${font_ranges} --drop-tables+=FFTM --output-file=${fonts_dir}/${font}.ttf
    DEPENDS ${LAWNSLIDE_WEB_FONTS}/${font}.ttf ${assets}/translations.txt
    COMMENT "Cutting ${font} down to the game's characters"
    VERBATIM)
  list(APPEND subset_fonts ${fonts_dir}/${font}.ttf)
endforeach()
set(packaged
    "${assets}/levels@/assets/levels"
    "${assets}/settings@/assets/settings"
    "${assets}/translations.txt@/assets/translations.txt"
    "${fonts_dir}@/assets/fonts")
if(NOT IS_DIRECTORY ${LAWNSLIDE_WEB_SOUNDS})
  message(WARNING "No rendered sounds in ${LAWNSLIDE_WEB_SOUNDS} (./do web renders them): the page plays silent")
endif()
file(GLOB_RECURSE packaged_files CONFIGURE_DEPENDS ${assets}/levels/* ${assets}/settings/*)
# Packed by emscripten's file packager into lawnslide.data beside the module; the page downloads it
# itself (frontend/web/page/index.html) and first-data.js unpacks it, by the list made from the
# packager's metadata.
find_program(LAWNSLIDE_PYTHON3 python3 REQUIRED)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(first_data ${CMAKE_CURRENT_BINARY_DIR}/lawnslide.data)
set(first_files_js ${generated}/first-files.js)
add_custom_command(OUTPUT ${first_data} ${first_files_js}
  COMMAND ${LAWNSLIDE_PYTHON3} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${first_data} --preload ${packaged}
          --js-output=${generated}/first-data-loader.js --separate-metadata
  COMMAND ${CMAKE_COMMAND} -DMETADATA=${generated}/first-data-loader.js.metadata -DOUT=${first_files_js}
          -P ${PROJECT_SOURCE_DIR}/cmake/WebFirstData.cmake
  DEPENDS ${packaged_files} ${assets}/translations.txt ${subset_fonts} ${PROJECT_SOURCE_DIR}/cmake/WebFirstData.cmake
  COMMENT "Packing the first screen's data"
  VERBATIM)
add_custom_target(lawnslide_first_data DEPENDS ${first_data} ${first_files_js})
add_dependencies(lawnslide lawnslide_first_data)

# The game's own page glue (not the shared LAWNSLIDE_WEB_PRE_JS list, which test modules load too):
# the query as options, the first screen's data, the files fetched after the first frame, and the
# service worker.
set(LAWNSLIDE_GAME_PRE_JS ${CMAKE_CURRENT_SOURCE_DIR}/lawnslide/browser/query-options.js
    ${first_files_js} ${CMAKE_CURRENT_SOURCE_DIR}/lawnslide/browser/first-data.js
    ${CMAKE_CURRENT_SOURCE_DIR}/lawnslide/browser/late-files.js
    ${CMAKE_CURRENT_SOURCE_DIR}/lawnslide/browser/service-worker-register.js)
foreach(file IN LISTS LAWNSLIDE_GAME_PRE_JS)
  target_link_options(lawnslide PRIVATE "SHELL:--pre-js ${file}")
  set_property(TARGET lawnslide APPEND PROPERTY LINK_DEPENDS ${file})
endforeach()

# Link flags: memory grows with the levels; IndexedDB for the data folder (IDBFS); the runtime
# stays after main returns (the frame loop runs from the browser's animation frames); a page only.
target_link_options(lawnslide PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0 -sENVIRONMENT=web)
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
          -DICONS=${LAWNSLIDE_WEB_ICONS} -DSOUNDS=${LAWNSLIDE_WEB_SOUNDS} -DLEGAL=${PROJECT_SOURCE_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
  DEPENDS lawnslide
  COMMENT "Putting the site together in ${LAWNSLIDE_WEB_SITE}"
  VERBATIM)
