/*
 * Checks single tweens: the value at a given time, the order and number of callbacks, and how
 * pausing, killing, looping, time scale, destroyed targets and exceptions change them. The tests
 * make tweens through Tweens, run the test world for a stretch of time, mostly in 0.1 s frames,
 * and compare the result with the eased fraction of the way. The returned Tween is a handle, and
 * several tests go on using it after the tween has ended or its world is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

constexpr double kTweenDt = 0.1;

class TweenTest : public ::testing::Test {
 protected:
  void Seconds(double seconds) { t.StepSeconds(seconds, kTweenDt); }
  float X() const { return mover.position().x; }

  Testing::TestWorld t;
  GameObject* object = GameObject::Create("mover");
  Transform& mover = object->transform();
  std::vector<std::string> events;
};

TEST_F(TweenTest, MoveEasesOutQuadByDefaultAndEndsOnTheTarget) {
  Tween tween = Tweens::Move(mover, {10, 0, 0}, 1.0f).OnComplete([this] { events.push_back("done"); });
  Seconds(0.5);
  EXPECT_NEAR(X(), 7.5f, 1e-4f);  // OutQuad(0.5) = 0.75
  EXPECT_TRUE(tween.IsPlaying());
  Seconds(0.5);
  EXPECT_EQ(mover.position(), Vector3(10, 0, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"done"}));
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Tweens::Manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, EndedHandleIsHarmless) {
  Tween tween = Tweens::Move(mover, {1, 0, 0}, 0.1f);
  Seconds(0.2);
  // The tween ended in the first 0.1 s frame. From here the calls on its handle change nothing:
  // Restart does not revive it and the late callback is not taken up.
  tween.SetEase(Ease::InBack).SetDelay(1).OnComplete([this] { events.push_back("late"); });
  tween.Complete();
  tween.Kill(true);
  tween.Restart();
  Seconds(1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(X(), 1.0f);
}

TEST(TweenHandleTest, OutlivesItsWorld) {
  Tween tween;
  {
    // The inner scope destroys the world while the handle lives on; afterwards the handle reports
    // inactive and Kill has nothing to act on.
    Testing::TestWorld t;
    tween = Tweens::DelayedCall(1, [] {});
    EXPECT_TRUE(tween.IsActive());
  }
  EXPECT_FALSE(tween.IsActive());
  tween.Kill(true);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  Tweens::LocalMove(mover, {10, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([this] {
    events.push_back("start at " + std::to_string(X()));
  });
  Seconds(0.3);
  mover.SetLocalPosition({2, 0, 0});  // moved by something else while the tween waits
  Seconds(0.2);
  EXPECT_FLOAT_EQ(X(), 2.0f);
  Seconds(0.5);
  // The distance is measured from 2, the position when the delay ends: 2 + 0.5 × 8 = 6. A start
  // read at creation would give 5.
  EXPECT_NEAR(X(), 6.0f, 1e-4f);  // halfway from 2 to 10
  EXPECT_EQ(events, (std::vector<std::string>{"start at 2.000000"}));
}

TEST_F(TweenTest, CallbacksRunStartUpdatesThenCompleteOnce) {
  Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.3f)
      .OnStart([this] { events.push_back("start"); })
      .OnUpdate([this] { events.push_back("update"); })
      .OnComplete([this] { events.push_back("complete"); });
  Seconds(1);
  // 0.3 s is three frames, so three updates; the last of them logs its update before the
  // completion, and the frames after it log nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "update", "complete"}));
}

TEST_F(TweenTest, TweenMadeDuringAFrameFirstMovesInTheNextFrame) {
  // A chain of 0.2 s steps, each started from the previous one's completion, at 30 frames per
  // second: every step takes exactly six frames, so three take eighteen.
  int steps = 0;
  std::function<void()> next = [&] {
    if (++steps > 3) return;
    Tweens::Move(mover, mover.position() + Vector3(1, 0, 0), 0.2f).SetEase(Ease::Linear).OnComplete(next);
  };
  next();
  // Completions fall on frames 6, 12 and 18. If a new tween also moved in the frame that made it,
  // the later steps would take five frames and the third would end on frame 16.
  t.Step(17);
  EXPECT_EQ(steps, 3);
  t.Step(1);
  EXPECT_EQ(steps, 4);
  EXPECT_FLOAT_EQ(X(), 3.0f);
}

TEST_F(TweenTest, GameTimeStopsAtTimeScaleZeroRealTimeDoesNot) {
  Time::SetTimeScale(0);
  Tween game = Tweens::Move(mover, {10, 0, 0}, 0.5f);
  GameObject* other = GameObject::Create("other");
  // SetUpdate(true), like the last argument of the second DelayedCall below, puts the tween on
  // real time, which the time scale does not touch.
  Tween real = Tweens::Move(other->transform(), {10, 0, 0}, 0.5f).SetUpdate(true);
  bool gameCall = false, realCall = false;
  Tweens::DelayedCall(0.5f, [&] { gameCall = true; });
  Tweens::DelayedCall(
      0.5f, [&] { realCall = true; }, true);
  Seconds(1);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_TRUE(game.IsPlaying());
  EXPECT_FALSE(gameCall);
  EXPECT_FLOAT_EQ(other->transform().position().x, 10.0f);
  EXPECT_TRUE(realCall);
  Time::SetTimeScale(1);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_TRUE(gameCall);
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScale) {
  Time::SetTimeScale(0.5f);
  Tweens::Move(mover, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Seconds(1);
  EXPECT_NEAR(X(), 5.0f, 1e-4f);
}

// One row of the loop table. The loops last one second, so the time to run is also the number of
// loops passed, and a count of -1 means without end.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  double at;
  float x;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlaceTheValueOnTheRightLoop) {
  const LoopCase& c = GetParam();
  int completions = 0;
  Tweens::Move(mover, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
    ++completions;
  });
  Seconds(c.at);
  EXPECT_NEAR(X(), c.x, 1e-3f);
  bool ended = c.loops > 0 && c.at >= c.loops;
  EXPECT_EQ(completions, ended ? 1 : 0);
}

// Yoyo plays every second loop backwards: 1.3 is 0.3 into the second, so 10 - 3 = 7, and 11.3 is
// 0.3 into the twelfth with the same result. Restart keeps the fraction: 10.4 gives 4. Past the
// last loop the value rests where that loop ended: 0 after two yoyo loops, 10 after three.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{"YoyoGoesOut", 2, LoopType::Yoyo, 0.5, 5},
                                           LoopCase{"YoyoComesBack", 2, LoopType::Yoyo, 1.3, 7},
                                           LoopCase{"YoyoTwiceEndsAtTheStart", 2, LoopType::Yoyo, 2.5, 0},
                                           LoopCase{"YoyoThriceEndsAtTheEnd", 3, LoopType::Yoyo, 3.5, 10},
                                           LoopCase{"RestartBeginsAgain", 3, LoopType::Restart, 1.2, 2},
                                           LoopCase{"RestartEndsAtTheEnd", 3, LoopType::Restart, 3.5, 10},
                                           LoopCase{"EndlessRestart", -1, LoopType::Restart, 10.4, 4},
                                           LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, 11.3, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillByTargetWithoutCompletingLeavesValuesAndSkipsCallbacks) {
  GameObject* other = GameObject::Create("other");
  Tweens::Move(mover, {10, 0, 0}, 1.0f).OnComplete([this] { events.push_back("move"); });
  Tweens::DelayedCall(0.5f, [this] { events.push_back("call"); }).SetTarget(&mover);
  Tween others = Tweens::Move(other->transform(), {10, 0, 0}, 1.0f);
  Seconds(0.3);
  float x = X();
  EXPECT_TRUE(Tweens::IsTweening(&mover));
  // Two, because Move takes its transform as target by itself while the delayed call was given it;
  // the tween of the other object is left to finish.
  EXPECT_EQ(Tweens::Kill(&mover), 2);
  EXPECT_FALSE(Tweens::IsTweening(&mover));
  Seconds(1);
  EXPECT_FLOAT_EQ(X(), x);
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(other->transform().position().x, 10.0f);
  EXPECT_FALSE(others.IsActive());
}

TEST_F(TweenTest, KillByTargetWithCompletingJumpsToTheEndAndRunsCallbacks) {
  Tweens::Move(mover, {10, 0, 0}, 1.0f).OnComplete([this] { events.push_back("move"); });
  Tweens::DelayedCall(
      0.5f, [this] { events.push_back("call"); }, true)
      .SetTarget(&mover);
  Tween endless =
      Tweens::LocalRotateBy(mover, {0, 0, 360}, 1.0f).SetLoops(-1).OnComplete([this] { events.push_back("endless"); });
  Seconds(0.2);
  // The endless tween counts among the three killed, but it has no end to jump to, so its
  // completion does not run.
  EXPECT_EQ(Tweens::Kill(&mover, true), 3);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"move", "call"}));  // a tween without end has none
  EXPECT_FALSE(endless.IsActive());
  EXPECT_EQ(Tweens::Manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetsTweenDiesQuietly) {
  auto sets = std::make_shared<int>(0);
  Transform* raw = &mover;
  Tween tween = Tweens::To([raw] { return raw->position().x; },
                           [raw, sets](float x) {
                             ++*sets;
                             raw->SetPosition({x, 0, 0});
                           },
                           10.0f, 1.0f)
                    .SetTarget(&mover)
                    .OnComplete([this] { events.push_back("complete"); });
  // Targets the object where the tween above targets its transform: destruction ends both.
  Tween call = Tweens::DelayedCall(0.5f, [this] { events.push_back("call"); }).SetTarget(object);
  Seconds(0.2);
  Engine::Destroy(object);
  EXPECT_TRUE(tween.IsActive());  // destruction happens at the end of the next frame
  t.Step(1, kTweenDt);
  // Read after the frame that carries out the destruction, so a set made later would show. The
  // setter holds a raw pointer to the transform and must not run again.
  int before = *sets;
  Seconds(2);
  EXPECT_EQ(*sets, before);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(call.IsActive());
  tween.Complete();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Tweens::Manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOtherTweensGoOn) {
  t.ExpectFrameExceptions();
  LogCapture log;
  Tween bad = Tweens::Move(mover, {1, 0, 0}, 0.2f).OnComplete([] { throw std::runtime_error("boom"); });
  GameObject* other = GameObject::Create("other");
  Tweens::Move(other->transform(), {1, 0, 0}, 0.2f).OnComplete([this] { events.push_back("other"); });
  Seconds(0.5);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  EXPECT_TRUE(log.Contains("OnComplete"));
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_EQ(events, (std::vector<std::string>{"other"}));
}

TEST_F(TweenTest, ThrowingSetterKillsOnlyItsTween) {
  t.ExpectFrameExceptions();
  LogCapture log;
  int calls = 0;
  Tween bad = Tweens::To([] { return 0.0f; },
                         [&](float) {
                           ++calls;
                           throw std::runtime_error("setter failed");
                         },
                         1.0f, 1.0f);
  Tween good = Tweens::Move(mover, {1, 0, 0}, 1.0f);
  Seconds(0.5);
  // Five frames ran but the setter was called once: a tween whose setter throws is dropped at the
  // first failure.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "setter failed"));
  EXPECT_FALSE(bad.IsActive());
  EXPECT_TRUE(good.IsPlaying());
}

TEST_F(TweenTest, CompleteFromItsOwnUpdateEndsItOnce) {
  // Declared before it is assigned because the update callback reaches the handle by reference in
  // a later frame.
  Tween tween;
  tween = Tweens::Move(mover, {10, 0, 0}, 1.0f).OnUpdate([&] { tween.Complete(); }).OnComplete([this] {
    events.push_back("complete");
  });
  Seconds(0.3);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  // Completing inside the first update jumps to 10 and must not log a second completion once the
  // update returns.
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PausedTweenHoldsAndPlayResumes) {
  Tween tween = Tweens::Move(mover, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Seconds(0.2);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(Tweens::IsTweening(&mover));  // paused still counts
  Seconds(1);
  EXPECT_NEAR(X(), 2.0f, 1e-4f);
  tween.Play();
  Seconds(0.3);
  // Paused time does not count: 0.2 s before and 0.3 s after make half the move.
  EXPECT_NEAR(X(), 5.0f, 1e-4f);
}

TEST_F(TweenTest, TweenWithoutAutoKillCanBeRewoundAndReplayed) {
  Tween tween =
      Tweens::Scale(mover, 2.0f, 0.5f).SetAutoKill(false).OnComplete([this] { events.push_back("complete"); });
  Seconds(1);
  // Without auto-kill a finished tween stays active and can be reused, yet IsTweening no longer
  // counts it.
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(Tweens::IsTweening(&mover));
  // Rewind goes back to the start and stays paused, which is why a further second changes nothing
  // until Play. Restart rewinds and plays in one call, giving the third completion.
  tween.Rewind();
  EXPECT_EQ(mover.localScale(), Vector3::One());
  EXPECT_FALSE(tween.IsPlaying());
  Seconds(1);
  EXPECT_EQ(mover.localScale(), Vector3::One());
  tween.Play();
  Seconds(1);
  EXPECT_EQ(mover.localScale(), Vector3(2, 2, 2));
  tween.Restart();
  Seconds(1);
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "complete", "complete"}));
  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, RotationTweensTakeTheShorterWayOrTurnByTheFullAngle) {
  Tweens::Rotate(mover, Vector3{0, 90, 0}, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(Quaternion::Angle(mover.rotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
  Seconds(0.5);

  GameObject* spinner = GameObject::Create("spinner");
  Transform& s = spinner->transform();
  // A full turn ends in the orientation it began with, so the shorter way would be no motion at
  // all; turning by angle gives 0.5 × 360 = 180 and later 0.7 × 360 = 252.
  Tweens::LocalRotateBy(s, {0, 0, 360}, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
  Seconds(0.5);
  EXPECT_NEAR(Quaternion::Angle(s.localRotation(), Quaternion::Euler(0, 0, 180)), 0.0f, 0.05f);
  Seconds(1.2);  // 0.7 into the second turn
  EXPECT_NEAR(Quaternion::Angle(s.localRotation(), Quaternion::Euler(0, 0, 252)), 0.0f, 0.05f);
}

TEST_F(TweenTest, OvershootingEaseOvershootsColorsAndVectors) {
  Color color = Color::Black();
  Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::White(), 1.0f).SetEase(Ease::OutBack);
  Tweens::Scale(mover, Vector3{2, 3, 4}, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5);
  // OutBack(0.5) is about 1.0877, and red goes from 0 to 1, so it passes 1 unclamped. Alpha is 1
  // at both ends and stays there.
  EXPECT_NEAR(color.r, 1.087697f, 1e-4f);
  EXPECT_NEAR(color.a, 1.0f, 1e-6f);
  EXPECT_EQ(mover.localScale(), Vector3(1.5f, 2, 2.5f));
}

}  // namespace
