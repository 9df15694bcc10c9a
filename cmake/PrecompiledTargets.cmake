# Which libraries and programs share which precompiled header (cmake/Precompiled.cmake); read
# once every target exists. The test programs choose theirs in lawnslide_tests.
if(NOT LAWNSLIDE_PCH)
  return()
endif()

# stb_image's SSE code needs its intrinsics compiled as at -O0 (macros), which a precompiled
# standard library header has already fixed otherwise: its two implementation files go without.
set_source_files_properties(${PROJECT_SOURCE_DIR}/engine/render/PngCodec.cpp ${PROJECT_SOURCE_DIR}/frontend/sdl/PngFile.cpp
                            TARGET_DIRECTORY lawnslide_engine lawnslide_frontend_sdl PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

# The engine and the libraries built with its flags.
lawnslide_precompile(lawnslide_engine ${LAWNSLIDE_PCH_BASE})
foreach(library lawnslide_game lawnslide_content lawnslide_tools lawnslide_frontend_host lawnslide_frontend_headless)
  if(TARGET ${library})
    get_target_property(type ${library} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      lawnslide_precompile_from(${library} lawnslide_engine)
    endif()
  endif()
endforeach()
# The web and command-line code, and the game's own program.
lawnslide_precompile(lawnslide_platform ${LAWNSLIDE_PCH_WEB})
if(TARGET lawnslide)
  lawnslide_precompile(lawnslide ${LAWNSLIDE_PCH_WEB})
endif()
# The fuzz seed replays: one file each, all with the flags of the replay's own main().
if(TARGET lawnslide_fuzz_replay)
  lawnslide_precompile(lawnslide_fuzz_replay ${LAWNSLIDE_PCH_BASE})
  get_property(replays DIRECTORY ${PROJECT_SOURCE_DIR}/tests/fuzz PROPERTY BUILDSYSTEM_TARGETS)
  foreach(replay IN LISTS replays)
    if(replay MATCHES "^fuzz_replay_")
      lawnslide_precompile_from(${replay} lawnslide_fuzz_replay)
    endif()
  endforeach()
endif()
