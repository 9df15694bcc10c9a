/*
 * Moves an object frame by frame and checks which points its trail stores, when they expire and
 * what strip it hands out for drawing. The tests set the position first and step the world
 * afterwards, because a point is taken during the step. The strip is not just the stored points:
 * it can also end at the object's present position when that was too near to store.
 */
#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

TrailRenderer* MakeTrail(float time) {
  BuildScope scope;
  auto* trail = GameObject::Create("piece")->AddComponent<TrailRenderer>();
  trail->time = time;
  // Moves shorter than this since the last stored point add none.
  trail->minVertexDistance = 0.5f;
  return trail;
}

TEST(TrailRendererTest, RecordsThePathAndForgetsOldPoints) {
  Testing::TestWorld t;
  TrailRenderer* trail = MakeTrail(1);
  for (int i = 0; i < 10; ++i) {
    trail->transform().SetPosition({static_cast<float>(i), 0, 0});
    t.Step(1, 0.1);
  }
  ASSERT_EQ(trail->positionCount(), 10);
  EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 0));
  EXPECT_EQ(trail->GetPosition(9), Vector3(9, 0, 0));
  // The oldest points pass their one second of life, while the one stored when the object stopped
  // is still young enough to stay.
  t.StepSeconds(0.55, 0.1);  // the object stands still; the tail expires
  EXPECT_LT(trail->positionCount(), 10);
  EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(9, 0, 0));
  std::vector<TrailStrip> strips;
  trail->CollectStrip(strips);
  ASSERT_EQ(strips.size(), 1u);
  EXPECT_EQ(strips[0].points.back(), Vector3(9, 0, 0));
}

TEST(TrailRendererTest, SmallMovesKeepNoPointButTheStripReachesTheObject) {
  Testing::TestWorld t;
  TrailRenderer* trail = MakeTrail(5);
  t.Step();
  for (int i = 1; i <= 4; ++i) {
    trail->transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
    t.Step();
  }
  EXPECT_EQ(trail->positionCount(), 1);
  std::vector<TrailStrip> strips;
  trail->CollectStrip(strips);
  ASSERT_EQ(strips.size(), 1u);
  // The stored point at 0 plus the object's own place at 0.4, which is under the 0.5 minimum.
  ASSERT_EQ(strips[0].points.size(), 2u);
  EXPECT_NEAR(strips[0].points[1].x, 0.4f, 1e-5);
}

TEST(TrailRendererTest, ClearForgetsThePathSoATeleportDrawsNoStreak) {
  Testing::TestWorld t;
  TrailRenderer* trail = MakeTrail(5);
  trail->transform().SetPosition({0, 0, 0});
  t.Step();
  trail->transform().SetPosition({3, 0, 0});
  t.Step();
  trail->transform().SetPosition({50, 0, 0});
  // Called after the jump but before the step; without it the next point would join x = 3 to x =
  // 50.
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  t.Step();
  ASSERT_EQ(trail->positionCount(), 1);
  EXPECT_EQ(trail->GetPosition(0), Vector3(50, 0, 0));
  std::vector<TrailStrip> strips;
  trail->CollectStrip(strips);
  EXPECT_TRUE(strips.empty());  // one point is not a strip yet
}

TEST(TrailRendererTest, NotEmittingRecordsNothingNew) {
  Testing::TestWorld t;
  TrailRenderer* trail = MakeTrail(5);
  trail->emitting = false;
  trail->transform().SetPosition({1, 0, 0});
  t.Step();
  trail->transform().SetPosition({2, 0, 0});
  t.Step();
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
