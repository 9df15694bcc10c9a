/*
 * Finds the files reachable from root prefixes with a worklist over quoted includes. A first pass
 * collects the roots and the .cpp files that have no header of the same name; the loop then
 * expands each path once, adding its includes and, for a header, the sources that belong to it.
 */
#include "tests/structure/Reach.h"

#include "tests/structure/LayerTable.h"

namespace Structure {
namespace {

// "game/save" of "game/save/facade/PlayerData.h": the floor folder a file belongs to.
std::string FloorFolder(const std::string& path) {
  // Keeps at most two path parts; "app/main.cpp" has no second '/', so it comes back whole.
  const auto first = path.find('/');
  if (first == std::string::npos) return path;
  return path.substr(0, path.find('/', first + 1));
}

std::string WithExtension(const std::string& path, const std::string& ext) {
  return path.substr(0, path.rfind('.')) + ext;
}

std::set<std::string> IncludedBy(const std::string& text) {
  std::set<std::string> paths;
  for (const auto& include : QuotedIncludes(text)) paths.insert(include.path);
  return paths;
}

}  // namespace

std::set<std::string> ReachedFrom(const SourceTexts& files, const std::vector<std::string>& rootPrefixes) {
  std::map<std::string, std::set<std::string>> headerless;  // .cpp → what it includes
  std::vector<std::string> open;
  for (const auto& [path, text] : files) {
    if (path.ends_with(".cpp") && !files.contains(WithExtension(path, ".h"))) headerless[path] = IncludedBy(text);
    for (const auto& prefix : rootPrefixes) {
      if (path.starts_with(prefix)) open.push_back(path);
    }
  }
  std::set<std::string> reached;
  while (!open.empty()) {
    const std::string path = open.back();
    open.pop_back();
    // Files that include each other end here, as a path is expanded only on its first visit.
    if (!reached.insert(path).second) continue;
    for (const auto& included : IncludedBy(files.at(path))) {
      // Only keys of files enter the worklist, so files.at above finds every path. System or
      // generated headers drop out.
      if (files.contains(included)) open.push_back(included);
    }
    if (!path.ends_with(".h")) continue;
    if (files.contains(WithExtension(path, ".cpp"))) open.push_back(WithExtension(path, ".cpp"));
    // Including a reached header is not enough: the source must also share its floor folder.
    for (const auto& [source, includes] : headerless) {
      if (FloorFolder(source) == FloorFolder(path) && includes.contains(path)) open.push_back(source);
    }
  }
  return reached;
}

}  // namespace Structure
