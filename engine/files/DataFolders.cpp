/*
 * Tries the possible data folders in order of priority and returns the first that exists. A folder
 * named explicitly or by a variable ends the search either way: it is returned or an error is
 * thrown. The other places are skipped when absent and collected in looked for the final message.
 */
#include "engine/files/DataFolders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Engine {
namespace {

bool IsFolder(const std::filesystem::path& path) {
  // With the error code, a path that cannot be examined counts as no folder instead of throwing.
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::filesystem::path Named(const std::filesystem::path& path, const std::string& by) {
  if (!IsFolder(path)) throw std::runtime_error(by + " '" + path.string() + "' is not a folder");
  return path;
}

}  // namespace

std::filesystem::path FindDataFolder(const DataFolderSearch& search) {
  if (!search.named.empty()) return Named(search.named, search.namedBy);
  for (const auto& variable : search.environment) {
    const char* value = std::getenv(variable.c_str());
    // A variable set to "" is passed over like an unset one.
    if (value && *value) return Named(value, "$" + variable);
  }
  std::string looked;
  if (std::filesystem::path packed = PackagedDataFolder(); !packed.empty()) {
    if (IsFolder(packed)) return packed;
    looked = packed.string();
  }
  if (!search.besideExecutable.empty()) {
    std::filesystem::path exe = search.executableFolder.empty() ? ExecutableFolder() : search.executableFolder;
    if (!exe.empty()) {
      // "/usr/bin" joined with "../share/lawnslide" becomes "/usr/share/lawnslide", which also
      // reads better in the error.
      std::filesystem::path beside = (exe / search.besideExecutable).lexically_normal();
      if (IsFolder(beside)) return beside;
      looked += (looked.empty() ? "" : ", ") + beside.string();
    }
  }
  if (!search.developmentTree.empty()) {
    if (IsFolder(search.developmentTree)) return search.developmentTree;
    looked += (looked.empty() ? "" : ", ") + search.developmentTree.string();
  }
  throw std::runtime_error("cannot find the game's data folder (looked in " + (looked.empty() ? "no place" : looked) +
                           "; name one with " + search.namedBy + ")");
}

}  // namespace Engine
