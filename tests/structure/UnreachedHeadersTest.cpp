// Game headers that no program in app/ reaches must be listed in docs/unreached.md with what
// wants them, so new dead code shows at once and the list never grows by accident.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/structure/LayerTable.h"
#include "tests/structure/Reach.h"
#include "tests/structure/SourceTree.h"

namespace Structure {
namespace {

constexpr std::string_view TableBegin = "<!-- unreached: begin -->";

// A.h brings in A.cpp, which includes Decl.h. That header pulls in Registry.cpp, which has no
// header of its own but lies in the same folder, and through it ViaRegistry.h.
TEST(Reach, FollowsHeadersToTheirSourcesAndHeaderlessSourcesOfTheirFolder) {
  const SourceTexts files = {
      {"app/main.cpp", "#include \"game/a/A.h\"\n"},
      {"game/a/A.h", ""},
      {"game/a/A.cpp", "#include \"game/a/Decl.h\"\n"},
      {"game/a/Decl.h", ""},
      {"game/a/Registry.cpp", "#include \"game/a/Decl.h\"\n#include \"game/a/ViaRegistry.h\"\n"},
      {"game/a/ViaRegistry.h", ""},
      {"game/a/Dead.h", ""},
      {"game/a/Dead.cpp", "#include \"game/a/OnlyDeadUsesIt.h\"\n"},
      {"game/a/OnlyDeadUsesIt.h", ""},
      {"game/b/Elsewhere.cpp", "#include \"game/a/A.h\"\n#include \"game/b/NotPulledIn.h\"\n"},
      {"game/b/NotPulledIn.h", ""},
  };
  const auto reached = ReachedFrom(files, {"app/"});
  for (const char* path : {"game/a/A.h", "game/a/Decl.h", "game/a/Registry.cpp", "game/a/ViaRegistry.h"}) {
    EXPECT_TRUE(reached.contains(path)) << path;
  }
  // Nothing includes Dead.h, so Dead.cpp is never followed to its own include. Elsewhere.cpp
  // includes the reached A.h but lies in game/b, so it and its header stay out.
  for (const char* path : {"game/a/Dead.h", "game/a/OnlyDeadUsesIt.h", "game/b/NotPulledIn.h"}) {
    EXPECT_FALSE(reached.contains(path)) << path;
  }
}

TEST(UnreachedHeaders, AreExactlyTheOnesTheDocsListWithWhatWantsThem) {
  const std::filesystem::path root(LAWNSLIDE_SOURCE_DIR);
  SourceTexts files;
  // All these folders are loaded because a chain of includes may pass through them, but only app/
  // supplies roots.
  for (auto& file : ReadSources(root, {"engine", "game", "content", "platform", "frontend", "tools", "app"})) {
    files.emplace(std::move(file.path), std::move(file.text));
  }
  const auto reached = ReachedFrom(files, {"app/"});
  std::set<std::string> listed;
  for (const auto& cells : TableRows(ReadFile(root / "docs/unreached.md"), TableBegin)) {
    const auto header = cells.empty() ? std::vector<std::string>{} : Backticked(cells[0]);
    // An assertion, not an expectation, because header[0] is read below.
    ASSERT_EQ(header.size(), 1u) << "docs/unreached.md: a row must name one `header`";
    // The size is tested first: an empty last cell is dropped in parsing, so cells[2] may not
    // exist.
    EXPECT_TRUE(cells.size() >= 3 && !cells[1].empty() && !cells[2].empty())
        << "docs/unreached.md: " << header[0] << " needs what wants it and where it would be used";
    listed.insert(header[0]);
    // One half of "exactly": a listed header must exist and be unreached. The loop at the end
    // checks the other half, that each unreached header under game/ is listed.
    EXPECT_TRUE(files.contains(header[0]) && !reached.contains(header[0]))
        << "docs/unreached.md lists " << header[0] << ", which a program reaches now or which is gone: drop the row";
  }
  // A missing marker also gives no rows; stopping here avoids one failure for each unreached
  // header.
  ASSERT_FALSE(listed.empty()) << "docs/unreached.md: no table after " << TableBegin;
  for (const auto& [path, text] : files) {
    if (!path.starts_with("game/") || !path.ends_with(".h") || reached.contains(path)) continue;
    EXPECT_TRUE(listed.contains(path)) << path << ": no program in app/ reaches it; use it, remove it, or list it "
                                       << "in docs/unreached.md with what wants it";
  }
}

}  // namespace
}  // namespace Structure
