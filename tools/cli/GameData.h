#pragma once
// The one search for the game's data folder that every binary uses (see Engine::FindDataFolder):
// --assets, $LAWNSLIDE_ASSETS (or the older $LAWNSLIDE_ASSETS_DIR), the data packed with the
// program (the browser's preloaded /assets), the installed share/lawnslide beside the
// executable, and in a development build the source tree's assets/.
// Header-only on purpose: the build defines the two locations for the binaries only.
#include <filesystem>

#include "engine/files/DataFolders.h"

namespace Tools::Cli {

inline Engine::DataFolderSearch GameDataSearch(const std::filesystem::path& named) {
  Engine::DataFolderSearch search;
  search.named = named;
  search.environment = {"LAWNSLIDE_ASSETS", "LAWNSLIDE_ASSETS_DIR"};
#ifdef LAWNSLIDE_DATA_BESIDE_EXECUTABLE
  search.besideExecutable = LAWNSLIDE_DATA_BESIDE_EXECUTABLE;
#endif
#ifdef LAWNSLIDE_DEV_ASSETS
  search.developmentTree = LAWNSLIDE_DEV_ASSETS;
#endif
  return search;
}

}  // namespace Tools::Cli
