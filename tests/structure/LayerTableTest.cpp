// The reading of the order's tables and the decisions made from them, on a small document, so a
// check that passes on the tree is known to be able to fail.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/structure/LayerTable.h"

namespace Structure {
namespace {

constexpr const char* Document = R"(# Order
<!-- layers: begin -->
| Layer | Folders | May include |
|---|---|---|
| base | `lib/` | — |
| core | `game/a/`, `game/b/` | base |
| ui | `game/ui/` | core |
| side | `side/` | base |
| top | `app/` | ui, side |
| one | `side/one.h` | ui |
<!-- end -->
<!-- include-exceptions: begin -->
| File | Includes | Why |
|---|---|---|
| `lib/x.cpp` | `app/y.h` | waiting for a change |
<!-- end -->
)";

TEST(LayerTable, DecidesIncludesByLayerAndReach) {
  const auto table = LayerTable::FromMarkdown(Document);
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  const Case cases[] = {
      {"game/a/x.cpp", "game/b/y.h", true},    // one layer, two folders
      {"game/ui/x.cpp", "lib/y.h", true},      // through core
      {"app/x.cpp", "lib/y.h", true},          // through either side
      {"lib/x.cpp", "game/a/y.h", false},      // upwards
      {"game/a/x.cpp", "game/ui/y.h", false},  // upwards inside game/
      {"side/x.cpp", "game/a/y.h", false},     // sideways
      {"side/one.h", "game/ui/y.h", true},     // a file on a floor of its own
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table.Allows(*table.LayerOf(c.from), *table.LayerOf(c.to)), c.allowed) << c.from << " -> " << c.to;
  }
  EXPECT_EQ(table.LayerOf("game/c/x.cpp"), std::nullopt);
  EXPECT_EQ(table.FindLoop(), std::nullopt);
  EXPECT_TRUE(table.IsException("lib/x.cpp", "app/y.h"));
  EXPECT_FALSE(table.IsException("lib/x.cpp", "app/z.h"));
}

TEST(LayerTable, FindsALoopAndRefusesRowsItCannotRead) {
  const std::string loop = std::string(Document).replace(std::string(Document).find("| — |"), 5, "| top |");
  EXPECT_TRUE(LayerTable::FromMarkdown(loop).FindLoop());
  const char* const broken[] = {
      "<!-- layers: begin -->\n| L | F | M |\n|---|---|---|\n| a | `a/` | nowhere |\n<!-- end -->\n",
      "<!-- layers: begin -->\n| L | F | M |\n|---|---|---|\n| a | `a/b` | — |\n<!-- end -->\n",
      "<!-- layers: begin -->\n| L | F | M |\n|---|---|---|\n| a | a/ | — |\n<!-- end -->\n",
      "no tables at all\n",
  };
  for (const char* text : broken) EXPECT_THROW(LayerTable::FromMarkdown(text), std::runtime_error) << text;
}

TEST(LayerTable, ReadsIncludesOfBothKindsWithTheirLines) {
  const auto quoted =
      QuotedIncludes("#include \"a/b.h\"\n  #  include \"c/d.h\"\n#include <e.h>\n// #include \"x.h\"\n");
  ASSERT_EQ(quoted.size(), 2u);
  EXPECT_EQ(quoted[1].path, "c/d.h");
  EXPECT_EQ(quoted[1].line, 2);
  const auto angle = AngleIncludes("#include \"a/b.h\"\n#include <SDL.h>\n");
  ASSERT_EQ(angle.size(), 1u);
  EXPECT_EQ(angle[0].path, "SDL.h");
}

}  // namespace
}  // namespace Structure
