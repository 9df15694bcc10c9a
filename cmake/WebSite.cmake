# Puts the browser site together (cmake -P): the page, the module, its data, the icons, the web app
# manifest and a service worker whose version is the hash of everything it caches.
#   -DSITE=<folder to fill> -DMODULE=<folder with lawnslide.js/.wasm/.data> -DPAGE=<page sources>
#   -DSITE_SOURCES=<manifest and service worker sources> -DICONS=<lawnslide-icon output>
cmake_minimum_required(VERSION 3.25)
foreach(required SITE MODULE PAGE SITE_SOURCES ICONS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "WebSite.cmake needs -D${required}=...")
  endif()
endforeach()

# The folder is this build's own (its stale files get removed below): a folder with other files
# and no mark of ours (nor an earlier site's module) is refused rather than cleared.
set(mark ${SITE}/.lawnslide-site)
file(GLOB anything ${SITE}/*)
if(anything AND NOT EXISTS ${mark} AND NOT EXISTS ${SITE}/lawnslide.js)
  message(FATAL_ERROR "${SITE} holds files this build did not put there; name an empty or new folder")
endif()
file(MAKE_DIRECTORY ${SITE}/icons)
file(TOUCH ${mark})
set(files)
# Copies FROM to SITE/NAME only when it changed (so a rebuild leaves the mtimes of the rest).
function(site_copy from name)
  if(NOT EXISTS ${from})
    message(FATAL_ERROR "${from} is missing")
  endif()
  file(COPY_FILE ${from} ${SITE}/${name} ONLY_IF_DIFFERENT)
  set(files ${files} ${name} PARENT_SCOPE)
endfunction()

file(GLOB page_files RELATIVE ${PAGE} ${PAGE}/*)
foreach(name IN LISTS page_files)
  site_copy(${PAGE}/${name} ${name})
endforeach()
foreach(name lawnslide.js lawnslide.wasm lawnslide.data)
  site_copy(${MODULE}/${name} ${name})
endforeach()
foreach(size 192 512)
  site_copy(${ICONS}/${size}x${size}/apps/lawnslide.png icons/lawnslide-${size}.png)
endforeach()
site_copy(${SITE_SOURCES}/manifest.webmanifest manifest.webmanifest)

# The version: the hash of every cached file, so any change makes a new cache.
list(SORT files)
set(hashes "")
foreach(name IN LISTS files)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name}:${hash}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 LAWNSLIDE_SITE_VERSION)
set(LAWNSLIDE_SITE_FILES "\"./\"")
foreach(name IN LISTS files)
  string(APPEND LAWNSLIDE_SITE_FILES ", \"${name}\"")
endforeach()
configure_file(${SITE_SOURCES}/service-worker.js.in ${SITE}/service-worker.js @ONLY)

# Files of an earlier build that this one no longer has would be served and zipped: removed.
file(GLOB_RECURSE present RELATIVE ${SITE} ${SITE}/*)
foreach(name IN LISTS present)
  if(NOT name IN_LIST files AND NOT name MATCHES "^(service-worker\\.js|\\.lawnslide-site)$")
    file(REMOVE ${SITE}/${name})
  endif()
endforeach()
message(STATUS "Site in ${SITE} (version ${LAWNSLIDE_SITE_VERSION})")
