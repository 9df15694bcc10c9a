// Grass filling, and the barrier decorations' odds.
#include <gtest/gtest.h>

#include "game/level/LevelCells/BarrierLevelCell.h"
#include "game/level/LevelCells/GrassLevelCell.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace GameLogic::LevelLogic::LevelCells;
using GameLogic::LevelLogic::Enums::TypeLevelItem;

// The type and the two looks are set before Init, which chooses the look that is shown from them.
GrassLevelCell* MakeGrass(TypeLevelItem type) {
  auto* go = Engine::GameObject::Create("grass");
  auto* cell = go->AddComponent<GrassLevelCell>();
  cell->typeCell = type;
  cell->uncutGrass = Engine::GameObject::Create("Uncut", go);
  cell->cutGrass = Engine::GameObject::Create("Cut", go);
  cell->Init();
  return cell;
}

TEST(GrassLevelCell, FreshGrassFillsOnceAndShowsTheCutLook) {
  Testing::TestWorld t;
  GrassLevelCell* cell = MakeGrass(TypeLevelItem::Resource);
  EXPECT_TRUE(cell->uncutGrass->activeSelf());
  EXPECT_FALSE(cell->cutGrass->activeSelf());
  EXPECT_TRUE(cell->CanFill());
  EXPECT_TRUE(cell->TryFill());
  EXPECT_FALSE(cell->TryFill());
  EXPECT_FALSE(cell->CanFill());
  EXPECT_FALSE(cell->uncutGrass->activeSelf());
  EXPECT_TRUE(cell->cutGrass->activeSelf());
}

// A start cell refuses to be filled, keeps its uncut look and does not count as passed.
TEST(GrassLevelCell, StartCellIsNeverFilled) {
  Testing::TestWorld t;
  GrassLevelCell* cell = MakeGrass(TypeLevelItem::StartPosition);
  EXPECT_FALSE(cell->CanFill());
  EXPECT_FALSE(cell->TryFill());
  EXPECT_FALSE(cell->IsPassed());
  EXPECT_TRUE(cell->uncutGrass->activeSelf());
}

class BarrierOdds : public testing::Test {
 protected:
  // Adds the given number of decorations under one Environments node but leaves Init to the test,
  // since Init is what draws the odds.
  BarrierLevelCell* MakeBarrier(int decorations, float probability) {
    auto* go = Engine::GameObject::Create("barrier");
    auto* cell = go->AddComponent<BarrierLevelCell>();
    cell->showEnvironmentProbability = probability;
    auto* node = Engine::GameObject::Create("Environments", go);
    cell->environments = node->AddComponent<Environments>();
    for (int i = 0; i < decorations; ++i)
      cell->environments->environments.emplace_back(Engine::GameObject::Create("Decoration", node));
    return cell;
  }
  static int Shown(const BarrierLevelCell* cell) {
    int shown = 0;
    for (const auto& d : cell->environments->environments) shown += d->activeSelf();
    return shown;
  }
  Testing::TestWorld t;
};

// The outcome is drawn at random, so a single barrier would prove little; the draw is repeated
// with fifty.
TEST_F(BarrierOdds, ZeroPercentHidesEveryDecoration) {
  for (int i = 0; i < 50; ++i) {
    BarrierLevelCell* cell = MakeBarrier(3, 0);
    cell->Init();
    EXPECT_EQ(Shown(cell), 0);
  }
}

TEST_F(BarrierOdds, AboveHundredShowsExactlyOneTurnedByQuarters) {
  for (int i = 0; i < 50; ++i) {
    // 101 lies above any percentage, so a decoration is certain to appear, and only which one and
    // its turn are left to chance.
    BarrierLevelCell* cell = MakeBarrier(4, 101);
    cell->Init();
    EXPECT_EQ(Shown(cell), 1);
    const float yaw = cell->environments->transform().localEulerAngles().y;
    // The small offset keeps a yaw just under a quarter turn from failing. 89.995 would leave a
    // remainder of 89.995, but with 0.01 added it becomes 90.005 and leaves 0.005, within the
    // tolerance.
    EXPECT_NEAR(std::fmod(yaw + 0.01f, 90.0f), 0.01f, 0.05f) << yaw;
  }
}

// The Environments component exists and only its list is empty, so picking one at random has
// nothing to pick from and must not fail.
TEST_F(BarrierOdds, ShowOnAnEmptyListDoesNothing) {
  BarrierLevelCell* cell = MakeBarrier(0, 101);
  EXPECT_NO_THROW(cell->Init());
  EXPECT_EQ(Shown(cell), 0);
}

// The first Init shows one decoration. The second must hide it again, so Init cannot rely on all
// of them being hidden beforehand.
TEST_F(BarrierOdds, ReplacingDecorationsEachInit) {
  BarrierLevelCell* cell = MakeBarrier(2, 101);
  cell->Init();
  cell->showEnvironmentProbability = 0;
  cell->Init();
  EXPECT_EQ(Shown(cell), 0);
}

}  // namespace
