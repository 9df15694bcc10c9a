// The tree against the folder order of docs/architecture.md: every source file belongs to a layer,
// the order has no loop, each floor of the game and the engine is one folder, every include goes
// down the order, SDL stays in the front ends and the audio back end, and nettle and ICU stay in
// the engine's desktop back ends. A failure names the file and line.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/structure/LayerTable.h"
#include "tests/structure/SourceTree.h"

namespace Structure {
namespace {

namespace fs = std::filesystem;

// The folders whose code the order covers.
const char* const CheckedRoots[] = {"engine", "game", "content", "platform", "frontend",
                                    "tools",  "app",  "tests",   "bench"};
// Only these (and tests and benchmarks) may include SDL's own headers.
const char* const SdlFolders[] = {"frontend/sdl/", "engine/audio/sdl/"};
// The first folder of a project include; others ("nlohmann/json.hpp") are libraries.
const char* const ProjectFolders[] = {"engine", "game", "content", "platform", "frontend",
                                      "tools",  "app",  "tests",   "bench"};

class IncludeOrder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root = new fs::path(LAWNSLIDE_SOURCE_DIR);
    table = new LayerTable(LayerTable::FromMarkdown(ReadFile(*root / "docs/architecture.md")));
    files = new std::vector<SourceFile>(ReadSources(*root, {std::begin(CheckedRoots), std::end(CheckedRoots)}));
  }
  static void TearDownTestSuite() {
    delete files;
    delete table;
    delete root;
  }

  static inline fs::path* root = nullptr;
  static inline LayerTable* table = nullptr;
  static inline std::vector<SourceFile>* files = nullptr;
};

bool IsProjectPath(const std::string& include) {
  const auto top = include.substr(0, include.find('/'));
  for (const char* folder : ProjectFolders) {
    if (top == folder && include.find('/') != std::string::npos) return true;
  }
  return false;
}

TEST_F(IncludeOrder, TheOrderHasNoLoopAndCoversEverySourceFile) {
  EXPECT_EQ(table->FindLoop(), std::nullopt) << "docs/architecture.md: the layer order loops";
  ASSERT_GT(files->size(), 100u);
  for (const auto& file : *files) {
    EXPECT_TRUE(table->LayerOf(file.path)) << file.path << ": in no layer of docs/architecture.md";
  }
}

TEST_F(IncludeOrder, EveryIncludeGoesDownTheOrder) {
  for (const auto& file : *files) {
    const auto from = table->LayerOf(file.path);
    if (!from) continue;
    for (const auto& include : QuotedIncludes(file.text)) {
      if (!IsProjectPath(include.path) || table->IsException(file.path, include.path)) continue;
      const auto to = table->LayerOf(include.path);
      EXPECT_TRUE(to && table->Allows(*from, *to))
          << file.path << ":" << include.line << ": includes " << include.path << " — layer " << *from
          << " may not include " << to.value_or("(no layer)") << " (docs/architecture.md)";
    }
  }
}

// A floor of several folders lets them include each other: a loop the order cannot see.
TEST_F(IncludeOrder, EachFloorOfTheGameAndTheEngineIsOneFolder) {
  for (const auto& layer : table->Layers()) {
    int folders = 0;
    for (const auto& folder : layer.folders) {
      folders += (folder.starts_with("game/") || folder.starts_with("engine/")) && folder.ends_with('/');
    }
    EXPECT_LE(folders, 1) << "layer " << layer.name << " of docs/architecture.md holds " << folders << " folders";
  }
}

TEST_F(IncludeOrder, SdlOnlyInTheFrontEndsAndTheAudioBackEnd) {
  for (const auto& file : *files) {
    bool mayUseSdl = file.path.starts_with("tests/") || file.path.starts_with("bench/");
    for (const char* folder : SdlFolders) mayUseSdl = mayUseSdl || file.path.starts_with(folder);
    if (mayUseSdl) continue;
    for (const auto& include : AngleIncludes(file.text)) {
      if (!include.path.starts_with("SDL") || table->IsException(file.path, include.path)) continue;
      ADD_FAILURE() << file.path << ":" << include.line << ": includes <" << include.path
                    << ">; SDL belongs in frontend/sdl/ and engine/audio/sdl/";
    }
  }
}

bool IsTestOrBenchmark(const std::string& path) { return path.starts_with("tests/") || path.starts_with("bench/"); }

// The web build has neither library: the game reaches them only through the engine's interfaces.
TEST_F(IncludeOrder, NettleAndIcuOnlyInTheEnginesDesktopBackEnds) {
  for (const auto& file : *files) {
    const bool backEnd = file.path.starts_with("engine/") && file.path.find("/desktop/") != std::string::npos;
    if (backEnd || IsTestOrBenchmark(file.path)) continue;
    for (const auto& include : AngleIncludes(file.text)) {
      if (!include.path.starts_with("nettle/") && !include.path.starts_with("unicode/")) continue;
      ADD_FAILURE() << file.path << ":" << include.line << ": includes <" << include.path
                    << ">; nettle and ICU belong in the engine's desktop/ back-end folders";
    }
  }
}

}  // namespace
}  // namespace Structure
