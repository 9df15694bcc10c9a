#pragma once
// The tree's source files as text, read once per test suite.
#include <filesystem>
#include <string>
#include <vector>

namespace Structure {

struct SourceFile {
  std::string path;  // relative to the source root, '/' separated
  std::string text;
};

std::string ReadFile(const std::filesystem::path& path);
// Every .h, .cpp and .c file under the given top folders of root.
std::vector<SourceFile> ReadSources(const std::filesystem::path& root, const std::vector<std::string>& tops);

}  // namespace Structure
