/*
 * Checks that a sequence puts tweens, intervals and callbacks on one timeline and plays them in
 * time order, through loops, nesting, kills and exceptions. The tests build a sequence, advance
 * the test world by frames of known length, then compare the tweened values and a log of names
 * with what that much time should give. Tween completions and callbacks write to the same log, so
 * their relative order is checked too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

using Events = std::vector<std::string>;

class SequenceTest : public ::testing::Test {
 protected:
  std::function<void()> Mark(std::string name) {
    return [this, name] { events.push_back(name); };
  }
  // A linear float tween that logs its completion.
  Tween Value(float& value, float to, float duration, std::string name) {
    // Getter and setter hold a reference to the caller's float, so it must outlive the tween.
    // Linear easing keeps expected values proportional to time.
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
        .SetEase(Ease::Linear)
        .OnComplete(Mark(std::move(name)));
  }

  // Declared first because members are built in order: the world is set up before the object is
  // created, and the object before its transform is bound.
  Testing::TestWorld t;
  GameObject* object = GameObject::Create("pulse");
  Transform& transform = object->transform();
  Events events;
  float a = 0, b = 0, c = 0;
};

class SequenceOrder : public SequenceTest, public ::testing::WithParamInterface<double> {};

TEST_P(SequenceOrder, JoinInsertAndCallbacksRunInTimeOrderHoweverLongTheFrames) {
  Engine::Sequence s = Tweens::Sequence();
  s.Append(Value(a, 1, 0.3f, "a ends 0.3"))
      .Join(Value(b, 1, 0.2f, "b ends 0.2"))
      .AppendCallback(Mark("callback 0.3"))
      .Insert(0.1f, Value(c, 1, 0.1f, "c ends 0.2"))
      .InsertCallback(0.25f, Mark("callback 0.25"))
      .AppendInterval(0.2f)
      .AppendCallback(Mark("callback 0.5"))
      .OnComplete(Mark("sequence"));
  // Insert and InsertCallback leave the append point alone: 0.3 for the longest joined tween plus
  // the 0.2 interval gives 0.5.
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  t.StepSeconds(0.6, GetParam());
  // With 0.3 s frames the first frame crosses five entries and must still run them by time. At
  // equal times the order of adding decides: b before c at 0.2, a's end before the callback at
  // 0.3.
  EXPECT_EQ(events, (Events{"b ends 0.2", "c ends 0.2", "callback 0.25", "a ends 0.3", "callback 0.3", "callback 0.5",
                            "sequence"}));
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(c, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, SequenceOrder, ::testing::Values(0.3, 0.05, 1.0 / 30.0));

TEST_F(SequenceTest, AppendedCallbackRunsWhenTheLongestJoinedTweenEnds) {
  // Two tweens joined at the start and a callback after them, at 20 frames per second.
  Engine::Sequence s = Tweens::Sequence();
  s.Join(Value(a, 1, 0.3f, "fade")).Join(Value(b, 1, 0.25f, "scale")).AppendCallback(Mark("opened"));
  t.Step(5, 0.05);
  EXPECT_EQ(events, (Events{"scale"}));
  EXPECT_NEAR(a, 0.25f / 0.3f, 1e-4f);
  t.Step(1, 0.05);
  EXPECT_EQ(events, (Events{"scale", "fade", "opened"}));
}

TEST_F(SequenceTest, EachStepReadsItsStartWhenItBegins) {
  Engine::Sequence s = Tweens::Sequence();
  s.OnStart(Mark("begin"))
      .Append(Tweens::Scale(transform, Vector3{0.9f, 1, 1.2f}, 0.3f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(transform, Vector3{1.2f, 1, 0.6f}, 0.1f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(transform, Vector3::One(), 0.2f).SetEase(Ease::Linear))
      .OnComplete(Mark("end"));
  t.Step(7, 0.05);  // 0.35: halfway through the second step
  Vector3 scale = transform.localScale();
  // The second step runs from 0.9 to 1.2 in x and from 1.2 to 0.6 in z, so halfway is 1.05 and
  // 0.9. Starts read at creation, from scale 1, would give 1.1 and 0.8.
  EXPECT_NEAR(scale.x, 1.05f, 1e-4f);
  EXPECT_NEAR(scale.z, 0.9f, 1e-4f);
  t.Step(5, 0.05);
  EXPECT_EQ(transform.localScale(), Vector3::One());
  EXPECT_EQ(events, (Events{"begin", "end"}));
}

TEST_F(SequenceTest, KillingASequenceKillsItsChildrenAndItsPendingCallbacks) {
  Tween child = Value(a, 1, 1, "child");
  Engine::Sequence s = Tweens::Sequence().Append(child).AppendCallback(Mark("callback")).OnComplete(Mark("sequence"));
  t.Step(3, 0.1);
  s.Kill();
  float reached = a;
  t.Step(20, 0.1);
  EXPECT_EQ(a, reached);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(child.IsActive());
  EXPECT_EQ(Tweens::Manager().ActiveCount(), 0u);
}

TEST_F(SequenceTest, CallbackThatKillsItsSequenceStopsIt) {
  Engine::Sequence s = Tweens::Sequence();
  // The three entries all begin at time zero, so the kill has to stop the very pass that is
  // running the callback.
  s.AppendCallback([&] { s.Kill(); }).AppendCallback(Mark("after")).Append(Value(a, 1, 0.1f, "tween"));
  t.Step(5, 0.1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, KillByTargetWithCompletingRunsEveryRemainingStepInOrder) {
  Engine::Sequence s = Tweens::Sequence()
                           .Append(Value(a, 1, 0.5f, "a"))
                           .AppendCallback(Mark("middle"))
                           .Append(Value(b, 1, 0.5f, "b"))
                           .AppendCallback(Mark("last"))
                           .SetTarget(object)
                           .OnComplete(Mark("sequence"));
  t.Step(2, 0.1);
  // One is the sequence alone: it carries the target, while the tweens inside were given none.
  EXPECT_EQ(Tweens::Kill(object, true), 1);
  EXPECT_EQ(events, (Events{"a", "middle", "b", "last", "sequence"}));
  EXPECT_EQ(b, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EndlessPulseRestoresItsStartOnEveryLoop) {
  // An immediate step, up, down; repeated from the start without end.
  int restores = 0;
  Vector3 start = transform.localScale();
  Tweens::Sequence()
      .AppendCallback([&] {
        ++restores;
        transform.SetLocalScale(start);
      })
      .Append(Tweens::Scale(transform, start * 1.2f, 1).SetEase(Ease::Linear))
      .Append(Tweens::Scale(transform, start, 1).SetEase(Ease::Linear))
      .SetLoops(-1)
      .SetTarget(object);
  t.Step(5, 0.1);
  EXPECT_NEAR(transform.localScale().x, 1.1f, 1e-4f);
  t.Step(20, 0.1);  // 2.5 s: halfway up in the second loop
  // A loop lasts 2 s, so 2.5 s is 0.5 into the second one; the restoring callback has run at 0 and
  // at 2.
  EXPECT_NEAR(transform.localScale().x, 1.1f, 1e-4f);
  EXPECT_EQ(restores, 2);
  EXPECT_EQ(Tweens::Kill(object), 1);
  t.Step(10, 0.1);
  EXPECT_NEAR(transform.localScale().x, 1.1f, 1e-4f);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwardsWithoutCallbacks) {
  Tweens::Sequence()
      .Append(Value(a, 10, 1, "tween"))
      .AppendCallback(Mark("callback"))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete(Mark("sequence"));
  t.Step(15, 0.1);
  // At 1.5 s the second loop is halfway back from 10 to 0. Neither the tween's completion nor the
  // callback is logged again on the way back.
  EXPECT_NEAR(a, 5.0f, 1e-4f);
  EXPECT_EQ(events, (Events{"tween", "callback"}));
  t.Step(10, 0.1);
  EXPECT_NEAR(a, 0.0f, 1e-4f);
  EXPECT_EQ(events, (Events{"tween", "callback", "sequence"}));
}

TEST_F(SequenceTest, NestedSequenceKeepsItsPlace) {
  Engine::Sequence inner = Tweens::Sequence().AppendInterval(0.2f).AppendCallback(Mark("inner"));
  Tweens::Sequence().AppendCallback(Mark("first")).Append(inner).AppendCallback(Mark("outer"));
  t.Step(1, 0.1);
  EXPECT_EQ(events, (Events{"first"}));
  t.Step(1, 0.1);
  // Both fall at 0.2: the inner sequence's length moves the outer callback there, and the inner
  // one goes first.
  EXPECT_EQ(events, (Events{"first", "inner", "outer"}));
}

TEST_F(SequenceTest, DestroyedTargetInsideKillsTheSequenceQuietly) {
  Tweens::Sequence()
      .Append(Tweens::Move(transform, {10, 0, 0}, 1))
      .AppendCallback(Mark("callback"))
      .OnComplete(Mark("sequence"));
  t.Step(2, 0.1);
  // Losing the target of one inner tween ends the whole sequence, without its callback or its
  // completion.
  Engine::Destroy(object);
  t.Step(20, 0.1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Tweens::Manager().ActiveCount(), 0u);
}

TEST_F(SequenceTest, ThrowingCallbackIsLoggedAndTheSequenceGoesOn) {
  t.ExpectFrameExceptions();
  LogCapture log;
  Tweens::Sequence()
      .AppendCallback([] { throw std::runtime_error("callback failed"); })
      .AppendInterval(0.1f)
      .AppendCallback(Mark("after"));
  t.Step(3, 0.1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "callback failed"));
  EXPECT_EQ(events, (Events{"after"}));
}

TEST_F(SequenceTest, StartedSequenceAndNestedTweensRefuseChanges) {
  LogCapture log;
  Tween child = Value(a, 1, 0.5f, "child");
  Engine::Sequence s = Tweens::Sequence().Append(child);
  child.SetDelay(2);
  child.Kill();
  Tweens::Sequence().Append(child);  // already in one
  t.Step(1, 0.1);
  s.Append(Value(b, 1, 5, "late"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  EXPECT_TRUE(child.IsActive());
  t.Step(5, 0.1);
  EXPECT_EQ(events, (Events{"child"}));
  // At least one message for each refused call: SetDelay, Kill, the second Append of the child,
  // and the Append after the start.
  EXPECT_GE(log.Count("sequence"), 4);
}

}  // namespace
