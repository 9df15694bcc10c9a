// The level content: settings values, templates that match their rows, and every shipped level
// built through the level controller.
#include <gtest/gtest.h>

#include "content/level/LevelContent.h"
#include "game/level/LevelCells/BarrierLevelCell.h"
#include "game/level/LevelCells/GrassLevelCell.h"
#include "game/level/LevelController.h"
#include "game/level/LevelLogicSettings.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace GameLogic::LevelLogic;
using namespace GameLogic::LevelLogic::LevelCells;
using Enums::TypeLevelItem;

class LevelContentTest : public testing::Test {
 protected:
  // The asset root is set before registration, so that assets such as the level file are found
  // under the source tree.
  LevelContentTest() {
    t.world().Assets().SetRoot(Testing::SourceDir() / "assets");
    Content::RegisterLevelContent(t.world());
  }
  Testing::TestWorld t;
};

TEST_F(LevelContentTest, SettingsPointAtTheShippedLevelFile) {
  const LevelLogicSettings* settings = LevelLogicSettings::Instance();
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(settings->FileOfLevels(), nullptr);
  EXPECT_EQ(settings->FileOfLevels()->GetName(), "levels/levels.txt");
  EXPECT_EQ(settings->ScaleOfCell(), 1);
  EXPECT_FLOAT_EQ(settings->TimeMovingToNextCell(), 0.1f);
  EXPECT_EQ(settings->SwipeForce(), 30);
}

TEST_F(LevelContentTest, EveryTemplateBuildsACellOfItsRowsType) {
  const LevelLogicSettings* settings = LevelLogicSettings::Instance();
  for (TypeLevelItem type :
       {TypeLevelItem::None, TypeLevelItem::Barrier, TypeLevelItem::StartPosition, TypeLevelItem::Resource}) {
    const auto* prefabs = settings->CellPrefabs(type);
    // A null or empty list ends the test here, before the loop would dereference it.
    ASSERT_TRUE(prefabs && !prefabs->empty()) << Enums::ToString(type);
    for (const auto& prefab : *prefabs) {
      ASSERT_TRUE(prefab);
      // Instantiate gives a live copy, so the type is asked of a built cell and not of the
      // template.
      auto* cell = Engine::Instantiate<LevelCell>(prefab.Get());
      ASSERT_NE(cell, nullptr) << prefab->GetName();
      EXPECT_EQ(cell->TypeCell(), type);
      if (Enums::IsWalkable(type)) {
        // dynamic_cast gives null when the cell is some other class, so a walkable type built from
        // the wrong template fails here.
        auto* grass = dynamic_cast<GrassLevelCell*>(cell);
        ASSERT_NE(grass, nullptr);
        EXPECT_TRUE(grass->uncutGrass && grass->cutGrass);
      }
      if (type == TypeLevelItem::Barrier) {
        auto* barrier = dynamic_cast<BarrierLevelCell*>(cell);
        ASSERT_TRUE(barrier && barrier->environments);
        const auto decorations = barrier->environments->environments.size();
        EXPECT_GE(decorations, 2u);
        EXPECT_LE(decorations, 4u);
      }
    }
  }
}

TEST_F(LevelContentTest, EveryShippedLevelBuildsAndAWarmRebuildCreatesNothing) {
  auto* controller = Engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
  // The controller gets its centre object before Init and before any level is made.
  controller->centerOfLevel = Engine::GameObject::Create("CenterOfLevel");
  controller->Init();
  ASSERT_EQ(controller->LoadError(), nullptr);
  const int levels = controller->LevelsDataBase()->AmountLevels();
  ASSERT_GE(levels, 100);
  for (int i = 0; i < levels; ++i) {
    controller->MakeNewLevel(i);
    const auto& grid = controller->LevelsDataBase()->GetLevel(i);
    // IsWalkable adds 1 or 0 for each grid cell, and the controller must report exactly as many
    // cells with resources.
    int walkable = 0;
    for (int c = 0; c < grid.Columns(); ++c)
      for (int r = 0; r < grid.Rows(); ++r) walkable += Enums::IsWalkable(grid(c, r));
    EXPECT_EQ(controller->AmountCellsWithResources(), walkable);
    // The negated conjunction means that at least one of the four directions has a path; three
    // blocked directions are allowed.
    EXPECT_FALSE(controller->LevelSolver()->GetPath(Enums::Direction::Left).empty() &&
                 controller->LevelSolver()->GetPath(Enums::Direction::Right).empty() &&
                 controller->LevelSolver()->GetPath(Enums::Direction::Top).empty() &&
                 controller->LevelSolver()->GetPath(Enums::Direction::Down).empty())
        << "the piece cannot move on level " << i + 1;
  }
  // The first pass has built every level once, so whatever the controller keeps for reuse is as
  // large as these levels need. A second pass over the same levels must leave the object count
  // unchanged, which would fail if a rebuild left extra objects behind.
  const std::size_t objects = t.world().ObjectCount();
  for (int i = 0; i < levels; ++i) controller->MakeNewLevel(i);
  EXPECT_EQ(t.world().ObjectCount(), objects);
}

}  // namespace
