/*
 * Loads source files into strings: ReadSources walks the top folders and reads each matching file
 * through ReadFile.
 */
#include "tests/structure/SourceTree.h"

#include <fstream>
#include <sstream>

namespace Structure {

namespace fs = std::filesystem;

// Binary mode keeps line endings as stored. A file that cannot be opened yields an empty string,
// not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<SourceFile> ReadSources(const fs::path& root, const std::vector<std::string>& tops) {
  std::vector<SourceFile> files;
  for (const auto& top : tops) {
    // A missing top folder throws here; the order of entries is unspecified.
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".c")) continue;
      files.push_back({fs::relative(entry.path(), root).generic_string(), ReadFile(entry.path())});
    }
  }
  return files;
}

}  // namespace Structure
