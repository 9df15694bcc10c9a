/*
 * Checks how routines wait, nest, stop and fail, by running coroutines on a component in a test
 * world and comparing the marks they leave. StartRoutine runs a body up to its first wait, and
 * each later Step lets the waits that are due go on. The marks thus show both the order of events
 * and the step in which they came.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class Runner : public Component {
 public:
  std::vector<std::string> marks;
  bool ready = false;

  Routine GameWait(double seconds) {
    co_await WaitSeconds{seconds};
    marks.push_back("game");
  }
  Routine RealWait(double seconds) {
    co_await WaitRealSeconds{seconds};
    marks.push_back("real");
  }
  Routine Forever() {
    for (;;) {
      co_await WaitFrame{};
      marks.push_back("tick");
    }
  }
  Routine Child() {
    marks.push_back("child-start");
    co_await WaitFrame{};
    marks.push_back("child-end");
  }
  // Goes through three kinds of wait in a row: a nested routine, a condition and the end of the
  // frame. The condition captures this, so it reads ready afresh whenever it is polled.
  Routine Parent() {
    co_await Child();
    marks.push_back("parent-after");
    co_await WaitUntil{[this] { return ready; }};
    marks.push_back("ready");
    co_await WaitEndOfFrame{};
    marks.push_back("end-of-frame");
  }
  // Waits a frame before throwing, so the exception comes out of a world step and not out of
  // StartRoutine.
  Routine Throws() {
    co_await WaitFrame{};
    throw std::runtime_error("routine failed");
  }
  Routine Physics() {
    co_await WaitPhysicsStep{};
    marks.push_back("physics");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Testing::TestWorld t;
  // Declared after t because members are built in order: the world must be there before an object
  // is created in it.
  Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, GameTimeWaitStopsAtTimeScaleZeroRealTimeDoesNot) {
  Time::SetTimeScale(0);
  runner->StartRoutine(runner->GameWait(0.5));
  runner->StartRoutine(runner->RealWait(0.5));
  // One real second passes but no game time, so only the real wait of 0.5 is over. The later 0.6
  // seconds at scale 1 finish the game wait.
  t.StepSeconds(1.0);
  EXPECT_EQ(runner->marks, (std::vector<std::string>{"real"}));
  Time::SetTimeScale(1);
  t.StepSeconds(0.6);
  EXPECT_EQ(runner->marks, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, RoutineStopsWithItsComponent) {
  runner->StartRoutine(runner->Forever());
  t.Step(2);
  EXPECT_EQ(runner->marks.size(), 2u);
  runner->SetEnabled(false);
  t.Step(3);
  EXPECT_EQ(runner->marks.size(), 2u);
  EXPECT_EQ(t.world().Routines().Count(), 0u);

  runner->SetEnabled(true);
  runner->StartRoutine(runner->Forever());
  t.Step();
  // The pointer is not used after this; the check asks the world's routine count instead.
  Destroy(runner);
  t.Step(3);
  EXPECT_EQ(t.world().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopByHandle) {
  RoutineHandle handle = runner->StartRoutine(runner->Forever());
  EXPECT_TRUE(t.world().Routines().IsRunning(handle));
  t.Step();
  runner->StopRoutine(handle);
  // StopRoutine also clears the caller's handle.
  EXPECT_FALSE(handle);
  t.Step(2);
  EXPECT_EQ(runner->marks.size(), 1u);
}

TEST_F(RoutineTest, NestedRoutineUntilAndEndOfFrame) {
  runner->StartRoutine(runner->Parent());
  EXPECT_EQ(runner->marks, (std::vector<std::string>{"child-start"}));
  t.Step();
  // The parent goes on in the same step in which its child ends, then stops at the condition,
  // which holds it through the next two steps.
  EXPECT_EQ(runner->marks, (std::vector<std::string>{"child-start", "child-end", "parent-after"}));
  t.Step(2);
  EXPECT_EQ(runner->marks.size(), 3u);
  runner->ready = true;
  t.Step();
  EXPECT_EQ(runner->marks,
            (std::vector<std::string>{"child-start", "child-end", "parent-after", "ready", "end-of-frame"}));
}

TEST_F(RoutineTest, ExceptionEndsRoutineAndIsLogged) {
  t.ExpectFrameExceptions();
  LogCapture log;
  runner->StartRoutine(runner->Throws());
  t.Step(2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "routine failed"));
  EXPECT_EQ(t.world().Routines().Count(), 0u);
}

TEST_F(RoutineTest, PhysicsStepWaitResumesAfterAFixedStep) {
  runner->StartRoutine(runner->Physics());
  t.Step(1, 0.01);  // shorter than one fixed step
  EXPECT_TRUE(runner->marks.empty());
  // The two steps add up to 0.03 seconds, enough for a fixed step that 0.01 alone did not reach.
  t.Step(1, 0.02);
  EXPECT_EQ(runner->marks, (std::vector<std::string>{"physics"}));
}

TEST_F(RoutineTest, AwaitsAnAsyncOperation) {
  t.world().Scenes().AddToBuild("A", [] {});
  t.world().Scenes().AddToBuild("B", [] {});
  auto* keeper = GameObject::Create("keeper");
  // The waiter must outlive the scene change, as a routine ends with its component.
  MarkSurvivesSceneLoads(keeper);
  auto* waiter = keeper->AddComponent<Runner>();
  bool done = false;
  auto op = SceneManager::LoadSceneAsync(1);
  // The lambda captures nothing: its arguments live in the coroutine's frame, while captures would
  // go with the temporary lambda once this statement ends.
  waiter->StartRoutine([](std::shared_ptr<AsyncOperation> load, bool& flag) -> Routine {
    co_await load;
    flag = true;
  }(op, done));
  EXPECT_TRUE(t.StepUntil([&] { return done; }, 10));
  EXPECT_TRUE(op->IsDone());
}

}  // namespace
