// Building levels from the pool: positions, counts, reuse without new cells, and template faults.
#include <gtest/gtest.h>

#include <memory>

#include "game/level/LevelCells/GrassLevelCell.h"
#include "game/level/LevelGenerator.h"
#include "tests/game/level/LevelTestContent.h"

namespace {

using namespace GameLogic::LevelLogic;
using namespace GameLogic::LevelLogic::LevelCells;
using DataBase::LevelGrid;
using Enums::TypeLevelItem;
using LevelTesting::B, LevelTesting::S, LevelTesting::R, LevelTesting::N;

// The literal is written row by row but the grid is addressed as (column, row), so the indices
// swap: rows[1][2] lands in grid(2, 1). The width comes from rows[0], so there must be at least
// one row and none may be shorter than the first.
LevelGrid FromRows(const std::vector<std::vector<TypeLevelItem>>& rows) {
  LevelGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Columns(); ++c)
      grid(c, r) = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  return grid;
}

// Members are built in declaration order and the order matters: content needs the world of t, and
// generator needs center. Teardown runs the other way, so the world goes last.
class LevelGeneratorTest : public testing::Test {
 protected:
  Testing::TestWorld t;
  LevelTesting::TestContent content = LevelTesting::RegisterTestContent(t.world(), "level\t1\nS");
  Engine::GameObject* center = Engine::GameObject::Create("Center");
  LevelGenerator generator{center};

  GrassLevelCell* Grass(int c, int r) { return dynamic_cast<GrassLevelCell*>((*generator.ActualLevel())(c, r)); }
  // Counts over the pool and not the actual level, so cells left on from an earlier level show up
  // too, and it still works after Clear, when there is no actual level.
  int ActiveCells() const {
    int active = 0;
    for (const auto& cells : generator.Pool())
      for (const auto& cell : cells) active += cell->gameObject().activeSelf();
    return active;
  }
};

// 12 cells: seven barriers, one start, three resources and one None. Start and resources make the
// 4 walkable ones.
const LevelGrid kSmall = FromRows({{B, B, B, B}, {B, S, R, B}, {N, R, R, B}});
// 15 cells: one start, eleven resources, two barriers and one None. It needs more resources than
// kSmall but fewer barriers, so a switch between the two grows one type and shrinks the other.
const LevelGrid kLarge = FromRows({{S, R, R, R, R}, {R, R, R, R, R}, {B, B, N, R, R}});

TEST_F(LevelGeneratorTest, CellsSitAroundTheCentreHalfACellOff) {
  generator.MakeNewLevel(kSmall);
  EXPECT_EQ(generator.DimensionsOfActualLevel(), Engine::Vector2Int(4, 3));
  auto position = [&](int c, int r) { return (*generator.ActualLevel())(c, r)->transform().localPosition(); };
  // The offset is half the grid's size: column 0 of 4 gives 0 - 2 = -2, and row 0 of 3 gives 0 -
  // 1.5 = -1.5 along z.
  EXPECT_EQ(position(0, 0), Engine::Vector3(-2, 0, -1.5f));
  EXPECT_EQ(position(3, 2), Engine::Vector3(1, 0, 0.5f));
  EXPECT_EQ((*generator.ActualLevel())(2, 1)->transform().parent(), &center->transform());
  center->transform().SetLocalPosition({10, 0, 0});
  // The start cell (1, 1) lies at (-1, 0, -0.5) under the centre. Moving the centre by 10 after
  // the build gives 9, so the answer is a world position.
  EXPECT_EQ(generator.StartPosition(), Engine::Vector3(9, 0, -0.5f));
}

TEST_F(LevelGeneratorTest, ScaleOfCellSpreadsTheGrid) {
  // The generator already exists here, so the scale has to be read at build time. It multiplies
  // the centred position: (3 - 2) * 2 = 2 and (2 - 1.5) * 2 = 1.
  content.settings->scaleOfCell = 2;
  generator.MakeNewLevel(kSmall);
  EXPECT_EQ((*generator.ActualLevel())(0, 0)->transform().localPosition(), Engine::Vector3(-4, 0, -3));
  EXPECT_EQ((*generator.ActualLevel())(3, 2)->transform().localPosition(), Engine::Vector3(2, 0, 1));
}

TEST_F(LevelGeneratorTest, CountsStartAndResourceCellsAndKnowsTheirCoordinates) {
  generator.MakeNewLevel(kSmall);
  EXPECT_EQ(generator.AmountWalkableCells(), 4);
  EXPECT_EQ(generator.CoordinatesOfStartPosition(), Engine::Vector2Int(1, 1));
  EXPECT_EQ(Grass(2, 2)->Coordinates(), Engine::Vector2Int(2, 2));
  EXPECT_EQ((*generator.ActualLevel())(0, 2)->TypeCell(), N);
}

TEST_F(LevelGeneratorTest, RebuildingFromAWarmPoolCreatesNoCellAndResetsTheGrass) {
  generator.MakeNewLevel(kSmall);
  Grass(2, 1)->TryFill();
  Grass(1, 2)->TryFill();
  generator.MakeNewLevel(kLarge);
  // The pool now holds the larger need of each type: 7 barriers, 1 start, 11 resources and 1 None.
  // kSmall fits inside that, so the counter must stand still.
  const int built = *content.cellsBuilt;
  generator.MakeNewLevel(kSmall);
  EXPECT_EQ(*content.cellsBuilt, built);
  EXPECT_EQ(ActiveCells(), 12);
  for (auto [c, r] : {std::pair{2, 1}, {1, 2}, {2, 2}, {1, 1}}) {
    EXPECT_FALSE(Grass(c, r)->IsPassed());
    EXPECT_TRUE(Grass(c, r)->uncutGrass->activeSelf());
    EXPECT_FALSE(Grass(c, r)->cutGrass->activeSelf());
  }
  EXPECT_EQ(generator.AmountWalkableCells(), 4);
}

// Shares its count: the cells outlive the test body (the fixture's world switches them off again
// as it goes), so a pointer to a local of the body would be written after that local is gone.
struct DisableCounter : Engine::Component {
  std::shared_ptr<int> disables;
  void OnDisable() override { ++*disables; }
};

// A rebuild takes the cells a clear-then-build would (per type, the first ones of the pool), but
// a cell that stays in use is never switched off and on again: only the leftovers go off.
TEST_F(LevelGeneratorTest, RebuildKeepsCellsThatStayInUseSwitchedOn) {
  generator.MakeNewLevel(kLarge);
  auto disables = std::make_shared<int>(0);
  for (const auto& cells : generator.Pool())
    for (const auto& cell : cells) cell->gameObject().AddComponent<DisableCounter>()->disables = disables;
  // The needs per type are unchanged, so no cell may go off even for a moment; clearing first
  // would count 15.
  generator.MakeNewLevel(kLarge);
  EXPECT_EQ(*disables, 0);
  // Resources drop from 11 to 3, so 8 go off. The 5 extra barriers are new and carry no counter,
  // but they are on, so disables and leftovers still agree at 8.
  generator.MakeNewLevel(kSmall);
  int leftovers = 0;
  for (const auto& cells : generator.Pool()) {
    bool offSeen = false;
    for (const auto& cell : cells) {
      const bool on = cell->gameObject().activeSelf();
      EXPECT_FALSE(on && offSeen) << "a later pooled cell was taken before an earlier one";
      offSeen = offSeen || !on;
      leftovers += !on;
    }
  }
  EXPECT_EQ(*disables, leftovers);
  EXPECT_EQ(ActiveCells(), 12);
}

TEST_F(LevelGeneratorTest, ClearDeactivatesEveryCellButKeepsSizeAndStart) {
  generator.MakeNewLevel(kSmall);
  generator.Clear();
  EXPECT_EQ(ActiveCells(), 0);
  EXPECT_EQ(generator.ActualLevel(), nullptr);
  EXPECT_EQ(generator.AmountWalkableCells(), 0);
  EXPECT_EQ(generator.DimensionsOfActualLevel(), Engine::Vector2Int(4, 3));
  EXPECT_EQ(generator.CoordinatesOfStartPosition(), Engine::Vector2Int(1, 1));
  generator.Clear();  // nothing to clear twice
}

TEST_F(LevelGeneratorTest, MissingTemplateIsFoundBeforeTheOldLevelIsCleared) {
  generator.MakeNewLevel(kSmall);
  content.settings->levelItemsDictionary.erase(content.settings->levelItemsDictionary.begin());  // None
  try {
    generator.MakeNewLevel(kLarge);
    // FAIL returns from the test and by default throws nothing, so the handler below does not
    // swallow it.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "A prefab is null! LevelLogicSettings has no cell template for None cells");
  }
  EXPECT_EQ(generator.DimensionsOfActualLevel(), Engine::Vector2Int(4, 3));
  EXPECT_EQ(ActiveCells(), 12);
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) EXPECT_NE((*generator.ActualLevel())(c, r), nullptr);
}

TEST_F(LevelGeneratorTest, TemplateWithoutACellLeavesNoLevelBehind) {
  t.world().Assets().AddTemplate(
      "cells/broken", [](Engine::GameObject* parent) { return Engine::GameObject::Create("not a cell", parent); });
  // This entry is the Resource one, as the message below shows. The template exists, so the fault
  // appears only once a cell has been built from it, and cells already placed must then go off
  // again.
  content.settings->levelItemsDictionary[2].Prefabs = {t.world().Assets().Load<Engine::Template>("cells/broken")};
  try {
    generator.MakeNewLevel(kSmall);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "A prefab is null! the cell template \"broken\" has no LevelCell component for Resource cells");
  }
  EXPECT_EQ(generator.ActualLevel(), nullptr);
  EXPECT_EQ(ActiveCells(), 0);
  EXPECT_EQ(generator.AmountWalkableCells(), 0);
}

TEST(LevelLogicSettings, GetCellPrefabTakesTheFirstElementOfTheType) {
  Testing::TestWorld t;
  Engine::Template a([](Engine::GameObject*) { return nullptr; }), b([](Engine::GameObject*) { return nullptr; });
  LevelLogicSettings settings;
  // R has an element without prefabs, S has no element, and B has two. The builders return null
  // because only the templates' addresses are compared.
  settings.levelItemsDictionary = {{R, {}}, {B, {&a}}, {B, {&b}}};
  EXPECT_EQ(settings.GetCellPrefab(R), nullptr);  // empty array
  EXPECT_EQ(settings.GetCellPrefab(S), nullptr);  // no element
  EXPECT_EQ(settings.GetCellPrefab(B), &a);
}

TEST(LevelLogicSettings, LoadsFromItsTypePath) {
  EXPECT_EQ(LevelLogicSettings::AssetPath(), "GameLogic/LevelLogic/LevelLogicSettings");
  LevelLogicSettings settings;
  EXPECT_EQ(settings.ScaleOfCell(), 1);
  EXPECT_EQ(settings.TimeMovingToNextCell(), 1);
  EXPECT_EQ(settings.SwipeForce(), 30);
  EXPECT_EQ(settings.FileOfLevels(), nullptr);
}

}  // namespace
