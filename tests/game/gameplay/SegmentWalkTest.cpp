// The segment-walk variant's player controller, keyboard cube and score view.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/gameplay/segment/CubeController.h"
#include "game/gameplay/segment/GameState.h"
#include "game/gameplay/segment/PlayerController.h"
#include "game/gameplay/segment/TextScoreUiView.h"
#include "game/level/LevelCells/GrassLevelCell.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Engine;
using GameLogic::LevelLogic::Enums::Direction;
using Helpers::Detectors::SwipeDetector;
using PlayerScripts::CubeController;
using PlayerScripts::PlayerController;

// Shared ground for the player, cube and score tests. The swipe event is static and outlives a
// test's world, so it is emptied before and after each test; otherwise a handler from an earlier
// test could still be called.
class SegmentWalkTest : public ::testing::Test {
 protected:
  SegmentWalkTest() {
    Log::SetConsoleEnabled(false);
    SwipeDetector::SwipingEvent().Clear();
  }
  ~SegmentWalkTest() override { SwipeDetector::SwipingEvent().Clear(); }

  // The child's particle system is the one the clippings test looks up through the player.
  PlayerController* MakePlayer() {
    BuildScope scope;
    GameObject* go = GameObject::Create("Player");
    GameObject::Create("Clippings", go)->AddComponent<ParticleSystem>();
    return go->AddComponent<PlayerController>();
  }
  // The number of segments decides how soon the cycle ends: with 1 a single pass ends it, with 5
  // two passes leave it running.
  MainScripts::GameState* MakeState(int segments) {
    BuildScope scope;
    auto* state = GameObject::Create("GameState")->AddComponent<MainScripts::GameState>();
    state->totalSegments = segments;
    return state;
  }
  static float Yaw(const Component* c) { return c->transform().eulerAngles().y; }
  void Swipe(Direction dir) { SwipeDetector::SwipingEvent().Raise(dir); }
  Input& In() { return t.world().Service<Input>(); }

  Testing::TestWorld t;
};

// One swipe and the heading it must give a player that starts at yaw 0. A left turn reads as 270,
// not -90.
struct TurnCase {
  Direction dir;
  float yaw;  // as eulerAngles reads it, 0..360
};

class PlayerTurnTest : public SegmentWalkTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(PlayerTurnTest, ASwipeTurnsItWithoutMovingIt) {
  PlayerController* player = MakePlayer();
  // A position away from the origin shows up a swipe that resets the position as well as one that
  // moves the player.
  player->transform().SetPosition({3, 0, 4});
  t.Step();
  Swipe(GetParam().dir);
  EXPECT_NEAR(Yaw(player), GetParam().yaw, 1e-3f);
  EXPECT_EQ(player->transform().position(), Vector3(3, 0, 4));
}

INSTANTIATE_TEST_SUITE_P(Directions, PlayerTurnTest,
                         ::testing::Values(TurnCase{Direction::Top, 0}, TurnCase{Direction::Right, 90},
                                           TurnCase{Direction::Down, 180}, TurnCase{Direction::Left, 270}));

TEST_F(SegmentWalkTest, SwipesAreIgnoredWhileAMovePlaysAndAfterTheCycle) {
  PlayerController* player = MakePlayer();
  t.Step();
  Swipe(Direction::None);
  EXPECT_NEAR(Yaw(player), 0, 1e-3f);
  player->MoveTo({0, 0, 1});
  Swipe(Direction::Right);
  EXPECT_NEAR(Yaw(player), 0, 1e-3f) << "a swipe while the sequence runs is ignored";
  // The sequence started by MoveTo() lasts about 0.6 seconds, so after 0.7 it has ended and the
  // same swipe is accepted.
  t.StepSeconds(0.7);
  Swipe(Direction::Right);
  EXPECT_NEAR(Yaw(player), 90, 1e-3f);
  // Up to here the test has no game state and swipes still turned the player. With one segment in
  // total, the single pass below ends the cycle, and from then on the heading stays at 90.
  MainScripts::GameState* state = MakeState(1);
  state->PathSegment_PassedEventHandle(nullptr);  // the cycle is over
  Swipe(Direction::Left);
  EXPECT_NEAR(Yaw(player), 90, 1e-3f);
}

TEST_F(SegmentWalkTest, ADestroyedControllerLeavesTheSwipeEvent) {
  PlayerController* player = MakePlayer();
  // Counted straight after MakePlayer() with no frame run, so the controller must already be
  // listening by then for the count to drop by one later.
  std::size_t listening = SwipeDetector::SwipingEvent().Count();
  Destroy(&player->gameObject());
  // The destroyed object is gone only once a frame has run, so the count is read after this step.
  t.Step();
  EXPECT_EQ(SwipeDetector::SwipingEvent().Count(), listening - 1);
  Swipe(Direction::Right);  // must reach nothing that is gone
  PlayerController* next = MakePlayer();
  t.Step();
  Swipe(Direction::Right);
  EXPECT_NEAR(Yaw(next), 90, 1e-3f);
}

TEST_F(SegmentWalkTest, MoveToTravelsAndSquashesBetweenItsBeginAndStopEvents) {
  PlayerController* player = MakePlayer();
  std::vector<std::pair<std::string, float>> events;
  // Both movement events are static, so the handlers are held by scoped subscriptions: they refer
  // to locals of this test and must be removed when it ends.
  ScopedSubscription<Object*> begin(PlayerController::OnBeginMovementEvent(), [&](Object* sender) {
    EXPECT_EQ(sender, player);
    events.emplace_back("begin", Time::time());
  });
  ScopedSubscription<Object*> stop(PlayerController::OnStopMovementEvent(), [&](Object* sender) {
    EXPECT_EQ(sender, player);
    events.emplace_back("stop", Time::time());
  });
  t.Step();
  player->MoveTo({0, 0, 4});
  EXPECT_TRUE(player->IsMoving());
  // Both start at the resting scale of 1, so a scale that stayed unchanged would fail both checks
  // below.
  float longest = 1, flattest = 1;
  // Stretch and squash are both gone by the end of the move, so the scale is sampled after every
  // frame and only its extremes are kept.
  for (int frame = 0; frame < 14; ++frame) {
    t.Step();
    longest = std::max(longest, player->transform().localScale().z);
    flattest = std::min(flattest, player->transform().localScale().z);
  }
  EXPECT_NEAR(player->transform().position().z, 4, 1e-3f) << "there in timeToMove";
  EXPECT_GT(longest, 1.15f) << "stretched in flight";
  EXPECT_LT(flattest, 0.7f) << "squashed on landing";
  // The player has already arrived; this lets the landing part of the sequence play out, after
  // which the scale is exactly one again and the stop event has been raised.
  t.StepSeconds(0.3);
  EXPECT_FALSE(player->IsMoving());
  EXPECT_EQ(player->transform().localScale(), Vector3::One());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].first, "begin");
  EXPECT_EQ(events[1].first, "stop");
  // The times are read as frames run, so the length is checked with a margin: anything from 0.55
  // to 0.65 seconds passes.
  EXPECT_NEAR(events[1].second - events[0].second, 0.6f, 0.05f);
}

TEST_F(SegmentWalkTest, APassedGrassSegmentRestartsTheClippings) {
  PlayerController* player = MakePlayer();
  t.Step();
  auto* particles = player->gameObject().GetComponentInChildren<ParticleSystem>();
  EXPECT_FALSE(particles->isPlaying()) << "cleared and stopped at the first frame";
  // The handler is called directly with the passed segment as sender, and the sender's type
  // decides. A particle system on another object is a valid component but no grass cell, so it
  // must not start the clippings.
  auto* other = GameObject::Create("Stone")->AddComponent<ParticleSystem>();
  player->GrassLevelSegment_OnSegmentPassedEvent(other);
  EXPECT_FALSE(particles->isPlaying()) << "only grass segments count";
  auto* grass = GameObject::Create("Grass")->AddComponent<GameLogic::LevelLogic::LevelCells::GrassLevelCell>();
  player->GrassLevelSegment_OnSegmentPassedEvent(grass);
  EXPECT_TRUE(particles->isPlaying());
}

// Adds a cube with dust particles and a camera rig. The rig is created without a parent, so it is
// not carried along with the cube and moves only when something moves it.
class CubeTest : public SegmentWalkTest {
 protected:
  CubeController* MakeCube() {
    BuildScope scope;
    GameObject* go = GameObject::Create("Cube");
    auto* cube = go->AddComponent<CubeController>();
    cube->particles = GameObject::Create("Dust", go)->AddComponent<ParticleSystem>();
    cameraRig = GameObject::Create("CameraRig");
    cube->camera = &cameraRig->transform();
    return cube;
  }
  GameObject* cameraRig = nullptr;
};

TEST_F(CubeTest, ARightHopGoesTwoUnitsAlongXAndTheCameraFollows) {
  CubeController* cube = MakeCube();
  // The key is down for a single frame, which is enough to start one hop; the hop then runs to its
  // end with the key up.
  In().PushKey(Key::RightArrow, true);
  t.Step();
  In().PushKey(Key::RightArrow, false);
  EXPECT_TRUE(cube->IsMoving());
  EXPECT_NEAR(Yaw(cube), 90, 1e-3f);
  EXPECT_TRUE(cube->particles->isPlaying());
  t.StepSeconds(0.7);
  EXPECT_FALSE(cube->IsMoving());
  EXPECT_EQ(cube->transform().position(), Vector3(2, 0, 0));
  EXPECT_EQ(cube->transform().localScale(), Vector3::One());
  // The camera takes longer than the hop, so its position is checked only after a further 1.2
  // seconds.
  t.StepSeconds(1.2);
  EXPECT_EQ(cameraRig->transform().position(), Vector3(2, 0, 0)) << "the camera caught up";
}

TEST_F(CubeTest, AnUpHopGoesFourUnitsAlongZAndHoldingAKeyHopsAgainAtOnce) {
  CubeController* cube = MakeCube();
  cube->followCamera = false;
  In().PushKey(Key::W, true);
  t.Step();
  // Stops at the first frame in which the cube rests, with the key still held; the next step then
  // has to start another hop. The 60 bounds the wait if the hop does not end.
  t.StepUntil([&] { return !cube->IsMoving(); }, 60);
  EXPECT_EQ(cube->transform().position(), Vector3(0, 0, 4));
  t.Step();
  EXPECT_TRUE(cube->IsMoving()) << "the next hop starts in the next frame";
  t.StepUntil([&] { return !cube->IsMoving(); }, 60);
  EXPECT_EQ(cube->transform().position(), Vector3(0, 0, 8));
  // Released while the cube rests after the second hop and before another frame runs, so no third
  // hop starts and z stays at 4 + 4 = 8.
  In().PushKey(Key::W, false);
  t.StepSeconds(1);
  EXPECT_EQ(cube->transform().position(), Vector3(0, 0, 8));
  EXPECT_EQ(cameraRig->transform().position(), Vector3::Zero()) << "followCamera off";
}

TEST_F(CubeTest, DownAndLeftHopTheOtherWay) {
  CubeController* cube = MakeCube();
  In().PushKey(Key::S, true);
  t.Step();
  In().PushKey(Key::S, false);
  t.StepSeconds(0.7);
  EXPECT_NEAR(Yaw(cube), 180, 1e-3f);
  In().PushKey(Key::LeftArrow, true);
  t.Step();
  In().PushKey(Key::LeftArrow, false);
  t.StepSeconds(0.7);
  EXPECT_NEAR(Yaw(cube), 270, 1e-3f);
  // The two hops add up: down goes 4 along negative z, then left goes 2 along negative x.
  EXPECT_EQ(cube->transform().position(), Vector3(-2, 0, -4));
}

// Tests how the view turns a stop event into text. The label starts as "-", so a label that was
// not written differs from one showing a number, even 0.
class ScoreViewTest : public SegmentWalkTest {
 protected:
  // The animator decides the path: without one the view writes the number when the move stops,
  // with one it waits for UpdateView().
  UserInterface::TextScoreUiView* MakeView(bool withAnimator) {
    BuildScope scope;
    GameObject* go = GameObject::Create("Score");
    label = go->AddComponent<UI::Text>();
    label->text = "-";
    if (withAnimator) go->AddComponent<Animator>();
    return go->AddComponent<UserInterface::TextScoreUiView>();
  }
  UI::Text* label = nullptr;
};

TEST_F(ScoreViewTest, AStoppedMoveShowsTheSegmentsPassed) {
  auto* view = MakeView(false);
  MainScripts::GameState* state = MakeState(5);
  state->PathSegment_PassedEventHandle(nullptr);
  state->PathSegment_PassedEventHandle(nullptr);
  // The sender is null, so the view has to take the number from the game state: 2 of its 5
  // segments are passed.
  PlayerController::OnStopMovementEvent().Raise(nullptr);
  EXPECT_EQ(view->passedSegmentsValue, 2);
  EXPECT_EQ(label->text, "2");
}

TEST_F(ScoreViewTest, WithAnAnimatorTheNumberWaitsForTheAnimation) {
  auto* view = MakeView(true);
  MakeState(5)->PathSegment_PassedEventHandle(nullptr);
  PlayerController::OnStopMovementEvent().Raise(nullptr);
  // The value is stored at once and only the label lags behind, so UpdateView() needs no argument
  // to show it.
  EXPECT_EQ(view->passedSegmentsValue, 1);
  EXPECT_EQ(label->text, "-") << "only the trigger was set";
  view->UpdateView();  // what the animation's event does
  EXPECT_EQ(label->text, "1");
}

TEST_F(ScoreViewTest, WithoutAGameStateNothingChanges) {
  auto* view = MakeView(false);
  PlayerController::OnStopMovementEvent().Raise(nullptr);
  EXPECT_EQ(view->passedSegmentsValue, 0);
  EXPECT_EQ(label->text, "-");
  Destroy(&view->gameObject());
  t.Step();
  PlayerController::OnStopMovementEvent().Raise(nullptr);  // the view left the event
}

}  // namespace
