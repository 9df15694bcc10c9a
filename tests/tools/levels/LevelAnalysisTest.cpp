// The stop graph, the trap check and the shortest-solution search on small hand-made levels.
#include <gtest/gtest.h>

#include "game/level/DataBase/LevelsDataBase.h"
#include "tools/levels/LevelAnalysis.h"

namespace {

using namespace Tools::Levels;
using GameLogic::LevelLogic::DataBase::LevelsDataBase;
using GameLogic::LevelLogic::DataBase::Parser::LevelsParser;
using V = Engine::Vector2Int;

// Rows of cell codes separated by '|', cells by spaces; '.' is an empty cell.
LevelGrid Level(const std::string& rows) {
  std::string text = "level\tt\n";
  for (char c : rows) text += c == '|' ? '\n' : c == ' ' ? '\t' : c == '.' ? ' ' : c;
  return LevelsDataBase(LevelsParser(text, "t")).GetLevel(0);
}

// Plays the swipes on the stop graph; true when every resource cell got mowed.
bool MowsEverything(const LevelGrid& level, const std::vector<Direction>& swipes) {
  StopGraph graph(level);
  Bits mowed(graph.ResourceCount());
  int at = StopGraph::Start;
  for (Direction d : swipes) {
    bool moved = false;
    for (const Tools::Levels::Run& run : graph.Nodes()[static_cast<std::size_t>(at)].runs)
      if (run.direction == d) {
        mowed |= run.mowed;
        at = run.to;
        moved = true;
        break;
      }
    if (!moved) return false;
  }
  return mowed.All();
}

TEST(StopGraph, RunsFromTheStartAndTheirMowedCells) {
  StopGraph graph(Level("1 S 1 1 B"));
  ASSERT_TRUE(graph.HasStart());
  EXPECT_EQ(graph.ResourceCount(), 3);
  const auto& start = graph.Nodes()[StopGraph::Start];
  ASSERT_EQ(start.runs.size(), 2u);  // left and right; up and down leave the grid at once
  const Tools::Levels::Run& right = start.runs[1];
  EXPECT_EQ(right.direction, Direction::Right);
  EXPECT_EQ(graph.Nodes()[static_cast<std::size_t>(right.to)].position, V(3, 0));
  EXPECT_EQ(right.mowed.Count(), 2);
  EXPECT_EQ(graph.RouteTo(right.to), std::vector<Direction>{Direction::Right});
}

TEST(LevelAnalysis, CorridorThroughTheStartIsTrapFree) {
  LevelReport report = Analyse(Level("1 1 S 1 B"));
  EXPECT_TRUE(report.Ok());
  EXPECT_TRUE(report.stronglyConnected);
  EXPECT_EQ(report.searchedStates, 0u);  // settled by the graph alone
}

TEST(LevelAnalysis, PocketThatCannotBeLeftIsATrapWithItsSwipes) {
  // Left or Right first leaves the grass above the start out of reach for good.
  const LevelGrid level = Level("B 1 B|1 S 1|B B B");
  LevelReport report = Analyse(level);
  EXPECT_FALSE(report.Ok());
  EXPECT_FALSE(report.stronglyConnected);
  ASSERT_TRUE(report.trap);
  EXPECT_EQ(report.trap->swipes, std::vector<Direction>{Direction::Left});
  EXPECT_EQ(report.trap->lostGrass, std::vector<V>{V(1, 0)});
  EXPECT_EQ(report.solvable, SearchStatus::Solved);  // solvable with care, but not shippable
  EXPECT_GT(report.searchedStates, 0u);
}

TEST(LevelAnalysis, StrongConnectionWithoutLostGrassIsNotATrap) {
  // The piece can end up unable to return to the start, but everything stays reachable.
  LevelReport report = Analyse(Level("1 1 1|1 B 1|S 1 1"));
  EXPECT_TRUE(report.TrapFree());
  EXPECT_TRUE(report.Ok());
}

TEST(LevelAnalysis, StartCountsAndUnreachableGrass) {
  EXPECT_EQ(Analyse(Level("1 1|B 1")).starts, 0);
  EXPECT_EQ(Analyse(Level("1 1|B 1")).solvable, SearchStatus::Unsolvable);
  LevelReport twoStarts = Analyse(Level("S 1|S 1"));
  EXPECT_EQ(twoStarts.starts, 2);
  EXPECT_FALSE(twoStarts.Ok());
  LevelReport cutOff = Analyse(Level("S 1 B 1"));
  EXPECT_EQ(cutOff.unreachableResources, std::vector<V>{V(3, 0)});
  EXPECT_EQ(cutOff.solvable, SearchStatus::Unsolvable);
}

struct ShortestCase {
  const char* rows;
  std::size_t swipes;
};
class ShortestSolutions : public testing::TestWithParam<ShortestCase> {};
TEST_P(ShortestSolutions, AreFoundAndMowEverything) {
  const LevelGrid level = Level(GetParam().rows);
  SearchResult result = Solve(StopGraph(level));
  ASSERT_EQ(result.status, SearchStatus::Solved);
  EXPECT_EQ(result.swipes.size(), GetParam().swipes);
  EXPECT_TRUE(MowsEverything(level, result.swipes));
}
INSTANTIATE_TEST_SUITE_P(Levels, ShortestSolutions,
                         testing::Values(ShortestCase{"S 1 1", 1}, ShortestCase{"1 S 1", 2},
                                         ShortestCase{"B 1 B|1 S 1|B B B", 4}, ShortestCase{"S 1 1|B B 1|1 1 1", 3},
                                         ShortestCase{"S 1 1 1|1 B B 1|1 1 1 1", 4},
                                         ShortestCase{"S 1 1|1 B 1|1 . 1|1 1 1", 4}));

TEST(LevelSearch, StopsAtTheStateBoundWithUnknown) {
  // An open field has a great many (position, mowed) states.
  const LevelGrid field = Level("B B B B 1 B|B B 1 1 1 B|1 1 1 B 1 B|1 1 1 B 1 B|1 1 1 1 1 B|S 1 B B B B");
  const SearchResult full = Solve(StopGraph(field));
  ASSERT_EQ(full.status, SearchStatus::Solved);
  ASSERT_GT(full.states, 50u);
  SearchResult result = Solve(StopGraph(field), 50);
  EXPECT_EQ(result.status, SearchStatus::Unknown);
  EXPECT_LE(result.states, 51u);
}

// The bytes the states may take bound the search as the state count does.
TEST(LevelSearch, StopsAtTheMemoryBoundWithUnknown) {
  const LevelGrid field = Level("B B B B 1 B|B B 1 1 1 B|1 1 1 B 1 B|1 1 1 B 1 B|1 1 1 1 1 B|S 1 B B B B");
  const StopGraph graph(field);
  const SearchResult full = Solve(graph);
  ASSERT_EQ(full.status, SearchStatus::Solved);
  const std::size_t maxBytes = 40 * BytesPerState(graph);
  ASSERT_LT(maxBytes / BytesPerState(graph), full.states);
  const SearchResult bounded = Solve(graph, DefaultMaxStates, maxBytes);
  EXPECT_EQ(bounded.status, SearchStatus::Unknown);
  EXPECT_EQ(bounded.states, 40u);
  // Cells mowed together share a bit: this field's 20 grass cells fit in one word, and the state
  // takes 8 bytes for them, 2 for the position, 5 for the way back and up to 24 in the table (16,
  // and the old table's 8 while it grows).
  EXPECT_EQ(BytesPerState(graph), 39u);
}

TEST(LevelSearch, UnsolvableWhenGrassIsOutOfReach) {
  EXPECT_EQ(Solve(StopGraph(Level("S 1 B 1"))).status, SearchStatus::Unsolvable);
  EXPECT_EQ(Solve(StopGraph(Level("1 1"))).status, SearchStatus::Unsolvable);  // no start
  // Won by mowing the last grass cell: with none, never won.
  EXPECT_EQ(Solve(StopGraph(Level("B S B"))).status, SearchStatus::Unsolvable);
  EXPECT_EQ(Analyse(Level("B S B")).solvable, SearchStatus::Unsolvable);
  EXPECT_FALSE(Analyse(Level("B S B")).Ok());
}

}  // namespace
