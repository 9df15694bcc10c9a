// Runs stop before barriers, empty cells and the edge, and may cross the start cell again.
#include <gtest/gtest.h>

#include "game/level/DirectionExtensions.h"
#include "game/level/LevelCells/BarrierLevelCell.h"
#include "game/level/LevelCells/EmptyLevelCell.h"
#include "game/level/LevelCells/GrassLevelCell.h"
#include "game/level/LevelSolver.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace GameLogic::LevelLogic;
using namespace GameLogic::LevelLogic::LevelCells;
using Engine::Vector2Int;
using Enums::Direction;
using Enums::TypeLevelItem;

// Cells from rows of codes ('B', 'S', '1', '.' = empty); row 0 is the first string.
class SolverFixture : public testing::Test {
 protected:
  // The width comes from the first string, so `rows` must not be empty and each later string must
  // be at least as long, because the cell lookup is not bounds-checked.
  void Build(const std::vector<std::string>& rows) {
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    auto grid = std::make_shared<CellGrid>(w, h);
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        auto* go = Engine::GameObject::Create("cell");
        LevelCell* cell = nullptr;
        switch (rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) {
          case 'B':
            cell = go->AddComponent<BarrierLevelCell>();
            cell->typeCell = TypeLevelItem::Barrier;
            break;
          case 'S':
            // The start cell and the resource cell share one class and differ only in typeCell,
            // the field the solver judges by.
            cell = go->AddComponent<GrassLevelCell>();
            cell->typeCell = TypeLevelItem::StartPosition;
            break;
          case '1':
            cell = go->AddComponent<GrassLevelCell>();
            cell->typeCell = TypeLevelItem::Resource;
            break;
          // Any other character lands here, and typeCell keeps whatever value the component starts
          // with.
          default:
            cell = go->AddComponent<EmptyLevelCell>();
            break;
        }
        // Coordinates are {column, row}, the same order as the grid's own (c, r), so the expected
        // paths can be read as grid positions.
        cell->SetCoordinates({c, r});
        (*grid)(c, r) = cell;
      }
    solver.Init(grid, {w, h});
  }

  // Returns positions in the order the run visits them, so a comparison checks the order of the
  // cells as well as which ones are there.
  std::vector<Vector2Int> Path(Direction d) const {
    std::vector<Vector2Int> coordinates;
    for (IWalkableCell* cell : solver.GetPath(d)) coordinates.push_back(cell->Coordinates());
    return coordinates;
  }

  Testing::TestWorld world;
  LevelSolver solver;
};

TEST(DirectionExtensions, StepsAlongColumnsAndRows) {
  EXPECT_EQ(DirectionExtensions::ToVector2Int(Direction::None), Vector2Int(0, 0));
  EXPECT_EQ(DirectionExtensions::ToVector2Int(Direction::Left), Vector2Int(-1, 0));
  EXPECT_EQ(DirectionExtensions::ToVector2Int(Direction::Right), Vector2Int(1, 0));
  // Top adds one to the row. As row 0 is the first string given to Build, Top moves towards later
  // strings and Down towards earlier ones.
  EXPECT_EQ(DirectionExtensions::ToVector2Int(Direction::Top), Vector2Int(0, 1));
  EXPECT_EQ(DirectionExtensions::ToVector2Int(Direction::Down), Vector2Int(0, -1));
}

TEST_F(SolverFixture, CorridorStopsBeforeBarriers) {
  Build({"BS11B"});
  solver.SetPlayerCoordinates({1, 0});
  // The run leaves out the cell the player stands on: from column 1 it takes columns 2 and 3 and
  // ends before the barrier in column 4.
  EXPECT_EQ(Path(Direction::Right), (std::vector<Vector2Int>{{2, 0}, {3, 0}}));
  EXPECT_TRUE(Path(Direction::Left).empty());
  EXPECT_TRUE(Path(Direction::Top).empty());  // off the grid at once
  EXPECT_TRUE(Path(Direction::Down).empty());
}

TEST_F(SolverFixture, EmptyCellsBlockLikeBarriers) {
  Build({"S1.1"});
  solver.SetPlayerCoordinates({0, 0});
  // Column 3 holds grass too, but the empty cell in column 2 ends the run before it gets there.
  EXPECT_EQ(Path(Direction::Right), (std::vector<Vector2Int>{{1, 0}}));
}

TEST_F(SolverFixture, RunsStopAtEveryEdgeOfTheGrid) {
  Build({"111", "1S1", "111"});
  solver.SetPlayerCoordinates({1, 1});
  EXPECT_EQ(Path(Direction::Left), (std::vector<Vector2Int>{{0, 1}}));
  EXPECT_EQ(Path(Direction::Right), (std::vector<Vector2Int>{{2, 1}}));
  EXPECT_EQ(Path(Direction::Top), (std::vector<Vector2Int>{{1, 2}}));
  EXPECT_EQ(Path(Direction::Down), (std::vector<Vector2Int>{{1, 0}}));
  solver.SetPlayerCoordinates({2, 0});
  // Nearest cell first: from column 2 the run takes column 1, then column 0.
  EXPECT_EQ(Path(Direction::Left), (std::vector<Vector2Int>{{1, 0}, {0, 0}}));
  EXPECT_EQ(Path(Direction::Top), (std::vector<Vector2Int>{{2, 1}, {2, 2}}));
}

TEST_F(SolverFixture, RunBackCrossesTheStartCellAndGoesOn) {
  Build({"B1S111B"});
  solver.SetPlayerCoordinates({2, 0});
  auto there = solver.GetPath(Direction::Right);
  ASSERT_EQ(there.size(), 3u);
  for (IWalkableCell* cell : there) cell->TryFill();  // filled cells stay walkable
  // The run to the right covers columns 3, 4 and 5, so the way back starts in column 5. It passes
  // the filled cells 4 and 3, then the start cell 2, and ends at 1 before the barrier in column 0.
  solver.SetPlayerCoordinates(there.back()->Coordinates());
  EXPECT_EQ(Path(Direction::Left), (std::vector<Vector2Int>{{4, 0}, {3, 0}, {2, 0}, {1, 0}}));
}

TEST_F(SolverFixture, NoneDirectionGivesAnEmptyPath) {
  Build({"S11"});
  solver.SetPlayerCoordinates({1, 0});
  // The step for None is (0, 0), which would never bring a run to an edge or a barrier, so the
  // path has to be empty instead.
  EXPECT_TRUE(solver.GetPath(Direction::None).empty());
}

TEST_F(SolverFixture, SolverTrustsTheCellsTypeNotItsClass) {
  Build({"S11"});
  solver.SetPlayerCoordinates({0, 0});
  auto path = solver.GetPath(Direction::Right);
  // The cast holds because Build made column 1 a GrassLevelCell. Only the type changes here, and
  // the next run already stops before its first step.
  static_cast<GrassLevelCell*>(path[0])->typeCell = TypeLevelItem::Barrier;
  EXPECT_TRUE(Path(Direction::Right).empty());
}

}  // namespace
