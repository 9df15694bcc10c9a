/*
 * Finds the desktop's folders from the running program's link in /proc and from the environment.
 */
#include <cstdlib>
#include <system_error>

#include "engine/files/DataFolders.h"

namespace Engine {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // An unreadable link gives an empty path, not an exception.
  return error ? std::filesystem::path{} : self.parent_path();
}

std::filesystem::path PackagedDataFolder() { return {}; }

std::filesystem::path DefaultDataDirectory() {
  // A variable that is set but empty counts as unset, here and below, so the search goes on to the
  // next place.
  if (const char* dir = std::getenv("LAWNSLIDE_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "lawnslide";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "lawnslide";
  return std::filesystem::temp_directory_path() / "lawnslide";
}

}  // namespace Engine
