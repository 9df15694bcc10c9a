/*
 * Feeds a SwipeDetector hand-made pointer events and compares the directions it raises with the
 * expected ones. SetUp subscribes a recorder to the static swipe event, so what the detector
 * raises ends up in the fired list in order. TearDown empties the event again, because it would
 * otherwise keep a handler that points to a finished test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/gameplay/SwipeDetector.h"
#include "tests/support/TestWorld.h"

namespace {
using GameLogic::LevelLogic::Enums::Direction;
using Helpers::Detectors::SwipeDetector;

struct StepCase {
  Engine::Vector2 drag;
  std::optional<Direction> fired;  // nullopt: nothing raised
};

class SwipeDetectorTest : public ::testing::TestWithParam<StepCase> {
 protected:
  // Declared before the detector because members are built in order and the detector's game object
  // needs a world.
  Testing::TestWorld t;
  SwipeDetector* detector = Engine::GameObject::Create("swipe")->AddComponent<SwipeDetector>();
  std::vector<Direction> fired;
  void SetUp() override {
    SwipeDetector::SwipingEvent().Add([this](Direction d) { fired.push_back(d); });
  }
  void TearDown() override { SwipeDetector::SwipingEvent().Clear(); }
  static Engine::UI::PointerEventData Pointer(int id, Engine::Vector2 delta = {}) {
    Engine::UI::PointerEventData data;
    data.pointerId = id;
    data.delta = delta;
    return data;
  }
};

TEST_P(SwipeDetectorTest, OneDragStepIsJudgedOnItsOwn) {
  detector->OnBeginDrag(Pointer(0));
  detector->OnDrag(Pointer(0, GetParam().drag));
  if (GetParam().fired)
    EXPECT_EQ(fired, std::vector<Direction>{*GetParam().fired});
  else
    EXPECT_TRUE(fired.empty());
}

// The squared length of a step is held against 30, then the longer axis names the direction: {6,
// 1} gives 37 and goes Right, {-2, -7} gives 53 and goes Down. {5, 5} gives 50 but has no longer
// axis.
INSTANTIATE_TEST_SUITE_P(Steps, SwipeDetectorTest,
                         ::testing::Values(StepCase{{4, 3}, Direction::None},  // 25 is not above 30
                                           StepCase{{6, 1}, Direction::Right}, StepCase{{-2, -7}, Direction::Down},
                                           StepCase{{-9, 2}, Direction::Left}, StepCase{{1, 12}, Direction::Top},
                                           StepCase{{5, 5}, std::nullopt},  // an exact diagonal names nothing
                                           StepCase{{-6, 6}, std::nullopt}));

// Uses the parameterised fixture but must not call GetParam, which has no value in a TEST_F.
TEST_F(SwipeDetectorTest, EndOfDragSaysNoneAndOtherPointersAreIgnored) {
  detector->OnBeginDrag(Pointer(1));
  detector->OnDrag(Pointer(1, {20, 0}));
  detector->OnEndDrag(Pointer(1));
  EXPECT_TRUE(fired.empty());  // a second finger changes nothing
  detector->OnBeginDrag(Pointer(0));
  detector->OnDrag(Pointer(0, {20, 0}));
  detector->OnDrag(Pointer(-2, {0, 20}));  // the right mouse button is not the first finger
  detector->OnEndDrag(Pointer(0));
  EXPECT_EQ(fired, (std::vector<Direction>{Direction::Right, Direction::None}));
}

// The recorder from SetUp is still subscribed here, so the event is not empty before the detector
// goes.
TEST_F(SwipeDetectorTest, DestroyingTheDetectorDropsEverySubscriber) {
  Engine::Destroy(detector);
  t.Step();
  EXPECT_TRUE(SwipeDetector::SwipingEvent().Empty());
}

}  // namespace
