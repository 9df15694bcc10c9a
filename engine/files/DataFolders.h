#pragma once
// Where a lawnslide binary finds its read-only data (levels, translations, settings, sounds).
// The order: a folder named on the command line, then environment variables, then the folder an
// installation puts beside the executable (../share/lawnslide), and only in a development build
// the source tree. A folder the player named that is not there is an error, never silently
// replaced by another one: playing with the wrong data is worse than not starting.
//
// The browser has no executable folder and no environment of its own: its data is packed with the
// page and sits at PackagedDataFolder(), searched after a named folder and the variables.
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct DataFolderSearch {
  std::filesystem::path named;             // --assets; empty when not given
  std::string namedBy = "--assets";        // how the error names it
  std::vector<std::string> environment;    // variables, the first one set wins
  std::filesystem::path besideExecutable;  // relative to the executable's folder
  std::filesystem::path developmentTree;   // empty in an installed build
  std::filesystem::path executableFolder;  // empty: the running program's folder
};

// The folder of the running program (/proc/self/exe), or empty when the system cannot tell (the
// browser).
std::filesystem::path ExecutableFolder();

// Where the read-only data was packed with the program: the browser's preloaded files
// (/assets). Empty on the desktop, whose data lives in folders of its own.
std::filesystem::path PackagedDataFolder();

// The player's data folder: on the desktop LAWNSLIDE_DATA_DIR, else $XDG_DATA_HOME/lawnslide,
// else ~/.local/share/lawnslide; in the browser the persistent folder /lawnslide/data (IndexedDB).
std::filesystem::path DefaultDataDirectory();

// The first candidate of `search` that is a folder; throws std::runtime_error saying which folder
// was named and missing, or where it looked.
std::filesystem::path FindDataFolder(const DataFolderSearch& search);

}  // namespace Engine
