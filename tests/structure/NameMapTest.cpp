// docs/names.md sends a reader from a name to its file or folder: every path it gives must exist
// and every namespace of the game must be in it, so a move or a new namespace that forgets the
// map fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/structure/LayerTable.h"
#include "tests/structure/SourceTree.h"

namespace Structure {
namespace {

TEST(NameMap, EveryFileAndFolderItNamesExists) {
  const std::filesystem::path root(LAWNSLIDE_SOURCE_DIR);
  int paths = 0;
  for (const auto& item : Backticked(ReadFile(root / "docs/names.md"))) {
    if (!item.starts_with("game/") && !item.starts_with("engine/")) continue;
    if (item.find("...") != std::string::npos) continue;  // "popups/Managers/..." names a family
    ++paths;
    EXPECT_TRUE(std::filesystem::exists(root / item)) << "docs/names.md names " << item << ", which is not in the tree";
  }
  EXPECT_GT(paths, 0) << "docs/names.md names no file";
}

// The full names of the namespaces a file opens, outside the engine's. Nesting follows the
// closing comments clang-format writes; a namespace of one line closes with a bare brace.
std::vector<std::string> OpenedNamespaces(std::string_view text) {
  constexpr std::string_view Keyword = "namespace ";
  std::vector<std::string> stack, opened;
  int line = 0, openedAt = -10;
  for (std::size_t start = 0; start < text.size(); ++line) {
    const auto end = std::min(text.find('\n', start), text.size());
    const std::string_view row = text.substr(start, end - start);
    start = end + 1;
    if (row == "namespace {") {
      stack.emplace_back();
      openedAt = line;
    } else if (row.starts_with(Keyword) && row.ends_with(" {")) {
      stack.emplace_back(row.substr(Keyword.size(), row.size() - Keyword.size() - 2));
      openedAt = line;
      std::string full;
      for (const auto& part : stack) {
        if (!part.empty()) full += (full.empty() ? "" : "::") + part;
      }
      if (!full.starts_with("Engine")) opened.push_back(full);
    } else if (!stack.empty() && (row.starts_with("}  // namespace") || (row == "}" && line == openedAt + 2))) {
      stack.pop_back();
    }
  }
  return opened;
}

TEST(NameMap, ReadsNestedNamespacesByTheirFullNames) {
  const auto opened = OpenedNamespaces(
      "namespace Engine {\nclass World;\n}\n"
      "namespace A {\nclass Early;\n}\n"
      "namespace A::B {\nnamespace {\nint x;\n}  // namespace\nnamespace C {\nint y;\nint z;\n}  // namespace C\n"
      "}  // namespace A::B\nnamespace D {\n");
  EXPECT_EQ(opened, (std::vector<std::string>{"A", "A::B", "A::B::C", "D"}));
}

TEST(NameMap, NamesEveryNamespaceOfTheGame) {
  const std::filesystem::path root(LAWNSLIDE_SOURCE_DIR);
  const auto items = Backticked(ReadFile(root / "docs/names.md"));
  const std::set<std::string> mapped(items.begin(), items.end());
  for (const auto& file : ReadSources(root, {"game"})) {
    for (const auto& name : OpenedNamespaces(file.text)) {
      EXPECT_TRUE(mapped.contains(name)) << file.path << ": namespace " << name << " is not in docs/names.md";
    }
  }
}

}  // namespace
}  // namespace Structure
