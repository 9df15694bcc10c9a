#include "engine/files/DataFolders.h"

namespace Engine {

// The page's file system is emscripten's own: the web build preloads the game's data at
// /assets (--preload-file ...@/assets) and the boot mounts the persistent
// folder at /lawnslide/data (MountPersistentFolder). The environment there is emscripten's
// made-up one, so neither place depends on it.
std::filesystem::path ExecutableFolder() { return {}; }

std::filesystem::path PackagedDataFolder() { return "/assets"; }

std::filesystem::path DefaultDataDirectory() { return "/lawnslide/data"; }

}  // namespace Engine
