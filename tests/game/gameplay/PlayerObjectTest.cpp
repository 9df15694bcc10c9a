/*
 * Drives a PlayerObject along rows of fake cells and checks its timing, events, resting place and
 * yaw. The fixture registers settings with 0.2 seconds per cell, creates the piece at the origin,
 * and records the time of each pass event and the number of finished runs. Tests build a path,
 * start the move and step the clock, then compare these records with the piece's state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "game/gameplay/PlayerObject.h"
#include "game/level/LevelLogicSettings.h"
#include "tests/support/TestWorld.h"

namespace {
using namespace Engine;
using GameLogic::LevelLogic::Enums::Direction;
using PlayerScripts::PlayerObject;

class FakeCell : public GameLogic::LevelLogic::LevelCells::IWalkableCell {
 public:
  FakeCell(int x, bool cut) : x(x), passed(cut) {}
  Vector2Int Coordinates() const override { return {x, 0}; }
  Vector3 Position() const override { return {static_cast<float>(x), 0, 0}; }
  // Succeeds once at most, and a cell built as cut refuses from the start. This is the difference
  // between fresh and cut cells that the tests rely on.
  bool TryFill() override {
    if (passed) return false;
    passed = true;
    return true;
  }
  bool CanFill() const override { return !passed; }

 private:
  int x;
  bool passed;
};

class PlayerObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before the piece is created, so that the settings are there whenever it looks
    // them up.
    t.world().Assets().AddAsset(GameLogic::LevelLogic::LevelLogicSettings::AssetPath(), [] {
      auto settings = std::make_unique<GameLogic::LevelLogic::LevelLogicSettings>();
      settings->timeMovingToNextCell = 0.2f;
      return settings;
    });
    piece = GameObject::Create("piece")->AddComponent<PlayerObject>();
    piece->PassCellEvent.Add([this] { passTimes.push_back(Time::time()); });
    piece->FinishMovingEvent.Add([this](auto*) { ++finished; });
    piece->SetPosition({0, 0, 0});
  }
  std::vector<GameLogic::LevelLogic::LevelCells::IWalkableCell*> Path(int count, bool cut) {
    std::vector<GameLogic::LevelLogic::LevelCells::IWalkableCell*> path;
    // Numbering starts at 1 because the piece stands at 0, so a cell's number is also its x
    // position. The fixture owns the cells through pointers, which keeps the raw ones in the path
    // valid while the vector grows.
    for (int i = 1; i <= count; ++i) path.push_back(cells.emplace_back(std::make_unique<FakeCell>(i, cut)).get());
    return path;
  }

  Testing::TestWorld t;
  PlayerObject* piece = nullptr;
  std::vector<std::unique_ptr<FakeCell>> cells;
  std::vector<float> passTimes;
  int finished = 0;
};

TEST_F(PlayerObjectTest, ThreeCellRunTakesThreeStepsAndPassesEachFreshCellOnArrival) {
  piece->Move(Path(3, false));
  // Three cells at 0.2 seconds each take 0.6: the piece still moves at 0.55 and has stopped by
  // 0.65.
  t.StepSeconds(0.55);
  EXPECT_TRUE(piece->IsMoving());
  t.StepSeconds(0.1);
  EXPECT_FALSE(piece->IsMoving());
  ASSERT_EQ(passTimes.size(), 3u);
  EXPECT_NEAR(passTimes[0], 0.2, 0.05);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(piece->transform().position().x, 3, 1e-4);
}

TEST_F(PlayerObjectTest, RunOverCutCellsPassesNothingAndFinishesOnce) {
  piece->Move(Path(2, true));
  t.StepSeconds(1);
  EXPECT_TRUE(passTimes.empty());
  EXPECT_EQ(finished, 1);
}

TEST_F(PlayerObjectTest, HardStopFromAPassHandlerEndsTheRunOnThatCell) {
  // The fixture's handler was added earlier and has to run first, so that the size already counts
  // the current cell. The stop then falls on cell 2 of 4.
  piece->PassCellEvent.Add([this] {
    if (passTimes.size() == 2) piece->HardStop();
  });
  piece->Move(Path(4, false));
  t.StepSeconds(2);
  EXPECT_EQ(passTimes.size(), 2u);
  // A hard stop does not count as finishing a run, and it leaves the piece unable to move.
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(piece->CanMove());
  EXPECT_NEAR(piece->transform().position().x, 2, 1e-4);
}

TEST_F(PlayerObjectTest, RotateSetsAnAbsoluteYaw) {
  struct Case {
    Direction dir;
    float yaw;
  };
  for (Case c :
       {Case{Direction::Top, 0}, Case{Direction::Right, 90}, Case{Direction::Down, -180}, Case{Direction::Left, -90}})
    EXPECT_FLOAT_EQ(PlayerObject::YawOf(c.dir), c.yaw);
  piece->Rotate(Direction::Left);
  // Top has yaw 0, so this must undo the turn to the left. If turns added up, the piece would stay
  // at -90.
  piece->Rotate(Direction::Top);
  EXPECT_LT(Quaternion::Angle(piece->transform().rotation(), Quaternion::Identity()), 0.01f);
}

}  // namespace
