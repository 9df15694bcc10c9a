// docs/names.md sends a reader from a name to its file or folder: every path it gives must exist,
// so a move that forgets the map fails here.
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
}  // namespace Structure
