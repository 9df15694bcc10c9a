// Generated levels: deterministic per seed, fit to ship, and written in a form the game reads back.
#include <gtest/gtest.h>

#include "game/level/DataBase/LevelsDataBase.h"
#include "tools/levels/LevelAnalysis.h"
#include "tools/levels/LevelDesigner.h"

namespace {

using namespace Tools::Levels;
using GameLogic::LevelLogic::DataBase::LevelsDataBase;
using GameLogic::LevelLogic::DataBase::Parser::LevelsParser;
using GameLogic::LevelLogic::Enums::TypeLevelItem;

DesignOptions Options(std::uint64_t seed, int columns, int rows, int count) {
  DesignOptions o;
  o.seed = seed;
  o.columns = columns;
  o.rows = rows;
  o.count = count;
  return o;
}

TEST(LevelDesigner, SameSeedSameLevelsOtherSeedOtherLevels) {
  auto a = DesignLevels(Options(7, 6, 7, 3)), b = DesignLevels(Options(7, 6, 7, 3)),
       c = DesignLevels(Options(8, 6, 7, 3));
  ASSERT_EQ(a.size(), 3u);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].grid, b[i].grid);
  EXPECT_NE(a[0].grid, c[0].grid);
}

TEST(LevelDesigner, LevelsAreShippableSortedAndOfTheAskedSize) {
  DesignOptions o = Options(3, 8, 10, 4);
  o.minMoves = 8;
  auto levels = DesignLevels(o);
  ASSERT_EQ(levels.size(), 4u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(levels[i].grid.Dimensions(), Engine::Vector2Int(8, 10));
    EXPECT_TRUE(Analyse(levels[i].grid).Ok());
    EXPECT_GE(levels[i].moves, 8);
    if (i) {
      EXPECT_LE(levels[i - 1].moves, levels[i].moves);
    }
    EXPECT_EQ(Solve(StopGraph(levels[i].grid)).swipes.size(), static_cast<std::size_t>(levels[i].moves));
  }
}

// Past the exact search's bound a level keeps the carve's swipes as its solution: a big level is
// made at once, still trap-free, and those swipes really mow it; --exact-only drops it instead.
TEST(LevelDesigner, BigLevelsPastTheSearchBoundKeepTheCarvesSolution) {
  DesignOptions o = Options(5, 20, 20, 2);
  o.maxStates = 500;
  auto levels = DesignLevels(o);
  ASSERT_EQ(levels.size(), 2u);
  int bounded = 0;
  for (const DesignedLevel& level : levels) {
    EXPECT_TRUE(Analyse(level.grid, 1).Ok());
    if (level.shortest) continue;
    ++bounded;
    EXPECT_EQ(level.states, 500u);
    const SearchResult exact = Solve(StopGraph(level.grid), 500);
    EXPECT_EQ(exact.status, SearchStatus::Unknown);
  }
  EXPECT_GT(bounded, 0);
  o.exactOnly = true;
  o.maxAttempts = 40;
  try {
    for (const DesignedLevel& level : DesignLevels(o)) EXPECT_TRUE(level.shortest);
  } catch (const std::runtime_error&) {
    // too few levels the exact search settles: what --exact-only is for
  }
}

TEST(LevelDesigner, GivesUpWithAClearMessage) {
  DesignOptions o = Options(1, 5, 5, 2);
  o.minMoves = 500;
  o.maxAttempts = 50;
  EXPECT_THROW(DesignLevels(o), std::runtime_error);
}

TEST(LevelText, WrittenLevelsReadBackIdenticallyThroughTheGameParser) {
  auto designed = DesignLevels(Options(11, 7, 8, 3));
  std::vector<NamedLevel> named;
  for (std::size_t i = 0; i < designed.size(); ++i) named.push_back({std::to_string(i + 1), designed[i].grid});
  const std::string text = LevelFileText(named);
  EXPECT_NE(text.back(), '\n');  // a final line break would add a row
  LevelsDataBase db(LevelsParser(text, "generated"));
  ASSERT_EQ(db.AmountLevels(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(db.GetLevel(i), named[static_cast<std::size_t>(i)].grid);
    EXPECT_EQ(db.GetSource(i).name, named[static_cast<std::size_t>(i)].name);
  }
}

TEST(LevelText, RefusesGridsTheFileFormatWouldChange) {
  LevelGrid leadingEmpty(2, 2, TypeLevelItem::Resource);
  leadingEmpty(0, 1) = TypeLevelItem::None;  // the reader would shift this row left
  EXPECT_THROW(LevelFileText({{"1", leadingEmpty}}), std::invalid_argument);
  LevelGrid narrowFirstRow(2, 2, TypeLevelItem::Resource);
  narrowFirstRow(1, 0) = TypeLevelItem::None;  // the first row would fix a width of 1
  EXPECT_THROW(LevelFileText({{"1", narrowFirstRow}}), std::invalid_argument);
  EXPECT_THROW(LevelFileText({{"level", LevelGrid(1, 1, TypeLevelItem::StartPosition)}}), std::invalid_argument);
}

TEST(LevelText, DrawingUsesOneLetterPerCell) {
  LevelGrid grid(3, 2, TypeLevelItem::Barrier);
  grid(1, 0) = TypeLevelItem::StartPosition;
  grid(2, 1) = TypeLevelItem::Resource;
  grid(0, 1) = TypeLevelItem::None;
  EXPECT_EQ(Drawing(grid), "B S B\n. B 1\n");
}

}  // namespace
