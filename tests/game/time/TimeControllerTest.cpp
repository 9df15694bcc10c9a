/*
 * Drives TimeController through creation, completion, pausing, saving and destruction of timers.
 * The fixture owns the timer data, hands it to the controller through a wrapper and records each
 * status event in `changed`. FramesAt sets the clock and steps the world, and it is in those
 * frames that timers complete. Since the controller is reached through a static Instance(), it has
 * to be destroyed before another can be started.
 */
#include <gtest/gtest.h>

#include "game/save/json/SaveJson.h"
#include "game/time/TimeController.h"
#include "tests/support/TestWorld.h"

namespace TimeManagement::Core {
namespace {

using Saves::TimersData;
using Saves::TimersDataWrapper;

// A controller over timers that can be saved and read back, on a clock the test sets by hand.
class TimeControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(std::make_shared<TimersData>()); }
  // Also runs after a test that has destroyed the controller itself, so Destroy has to accept that
  // there is none.
  void TearDown() override { TimeController::Destroy(); }

  void Start(std::shared_ptr<TimersData> timers) {
    data = std::move(timers);
    // The wrapper works on *data, not on a separate copy: Reload saves `data` and expects to find
    // the controller's timers in it.
    TimeController::Init(std::make_shared<TimersDataWrapper>(*data));
    controller = TimeController::Instance();
    controller->AddTimerStatusChangedEvent([this](const TimerHandle& timer) { changed.push_back(timer); });
  }

  // Frames at a fixed clock: the local clock's own ticks are overwritten before each frame.
  void FramesAt(double time, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      controller->HardSetSyncTime(time);
      world.Step();
    }
  }

  void Reload() {
    // The text is taken while the old timers still exist. The step after Destroy lets the old
    // controller object go before Start makes a new one.
    std::string text = CoreScripts::Saves::WriteTaggedJson(*data);
    TimeController::Destroy();
    world.Step();
    // Drops the events of the earlier run, and with them its handles, so that later checks see
    // just what happens after the reload.
    changed.clear();
    Start(std::make_shared<TimersData>(CoreScripts::Saves::ReadTaggedJson<TimersData>(text)));
  }

  Testing::TestWorld world;
  std::shared_ptr<TimersData> data;
  ITimeController* controller = nullptr;
  std::vector<TimerHandle> changed;
};

TEST_F(TimeControllerTest, TimerCompletesOnTheFirstFramePastItsEndOnce) {
  FramesAt(100);
  TimerHandle timer = controller->CreateTimer(TypeTimer::NewModuleBuilding, 50);
  ASSERT_EQ(changed.size(), 1u);  // creation is announced
  EXPECT_EQ(timer->TimeStart, 100);
  EXPECT_EQ(timer->TimeEnd, 150);

  // Completion needs the clock to be strictly greater than the end, so three frames at exactly 150
  // change nothing.
  FramesAt(150, 3);  // at its end, not past it
  EXPECT_FALSE(timer->IsDone());
  FramesAt(150.5, 3);
  EXPECT_TRUE(timer->IsDone());
  // Completion moves the end to the moment it was noticed, 150.5 and not 150. Time left at 160 is
  // therefore 150.5 - 160 = -9.5.
  EXPECT_EQ(timer->TimeEnd, 150.5);
  EXPECT_EQ(changed.size(), 2u);
  EXPECT_EQ(controller->GetTimeLeft(*timer, 160), -9.5);
}

TEST_F(TimeControllerTest, PausedAndFinishedTimersKeepTheirStateAcrossAReload) {
  FramesAt(50);
  TimerHandle paused = controller->CreateTimer(TypeTimer::NewModuleBuilding, 100);  // 50..150
  TimerHandle finished = controller->CreateTimer(TypeTimer::None, 10);              // 50..60
  // Paused at 100 with its end at 150, the timer keeps 50 seconds however far the clock moves on.
  paused->SetPause(true, 100);
  FramesAt(200);
  ASSERT_TRUE(finished->IsDone());
  ASSERT_FALSE(paused->IsDone());

  Reload();
  FramesAt(1000, 5);
  EXPECT_TRUE(changed.empty()) << "a finished timer finished again, or a paused one ran on";
  TimerHandle loadedPaused = controller->GetTimer(TypeTimer::NewModuleBuilding);
  TimerHandle loadedFinished = controller->GetTimer(TypeTimer::None);
  ASSERT_TRUE(loadedPaused && loadedFinished);
  EXPECT_TRUE(loadedPaused->IsPause());
  EXPECT_TRUE(loadedFinished->IsDone());
  EXPECT_EQ(controller->GetTimeLeft(*loadedPaused), 50);  // measured at the pause moment

  // Resuming shifts both ends by the length of the pause, 1000 - 100 = 900, so 50..150 becomes
  // 950..1050. It raises no status event, as the empty list at 1050 shows.
  loadedPaused->SetPause(false, 1000);  // runs 950..1050 now
  FramesAt(1050);
  EXPECT_TRUE(changed.empty());
  FramesAt(1051);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], loadedPaused);
}

TEST_F(TimeControllerTest, StatusHandlersMayDestroyTimersDuringTheFrameCheck) {
  FramesAt(0);
  auto first = controller->CreateTimer(TypeTimer::None, 1);
  auto second = controller->CreateTimer(TypeTimer::None, 2);
  auto third = controller->CreateTimer(TypeTimer::None, 3);
  changed.clear();
  controller->AddTimerStatusChangedEvent([this](const TimerHandle& timer) {
    auto timers = controller->GetAllTimers();  // destroying raises the event again
    // The nested event finds the timer already out of the list and stops here; without the
    // membership test the handler would ask to destroy it a second time.
    if (timer->IsDone() && std::find(timers.begin(), timers.end(), timer) != timers.end())
      controller->DestroyTimer(timer);
  });
  FramesAt(10);
  // The walk is by index: destroying the first moves the second into its place, so the walk goes
  // on with the third and the second completes one frame later.
  EXPECT_TRUE(first->IsDone());
  EXPECT_TRUE(third->IsDone());
  EXPECT_FALSE(second->IsDone());
  // The second timer was due at 2 and the clock stands at 10, but it stays unfinished until the
  // next frame's walk.
  EXPECT_EQ(controller->GetAllTimers(), std::vector<TimerHandle>{second});
  FramesAt(10);
  EXPECT_TRUE(second->IsDone());
  EXPECT_TRUE(controller->GetAllTimers().empty());
}

// A custom timer kind that counts its initialisations, to show that CreateTimer builds the
// requested type and sets it up once.
struct CountingTimer : Saves::TimerObject {
  int initialized = 0;
  void Initialize(::TimeManagement::Core::TypeTimer typeTimer, double timeStart, double timeEnd,
                  TimerArguments args) override {
    ++initialized;
    // The base call stores the times and arguments; without it TimerProperties would not hold the
    // array checked below.
    TimerObject::Initialize(typeTimer, timeStart, timeEnd, std::move(args));
  }
};

TEST_F(TimeControllerTest, CreateTimerMakesTheRequestedKindAndKeepsItsArguments) {
  FramesAt(10);
  auto args = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{7, 8});
  auto timer = controller->CreateTimer<CountingTimer>(TypeTimer::NewModuleBuilding, 5, args);
  EXPECT_EQ(timer->initialized, 1);
  EXPECT_EQ(timer->TimerProperties, args);  // the array itself, not a copy
  EXPECT_EQ(controller->GetAllTimers().size(), 1u);
}

TEST_F(TimeControllerTest, InitTwiceKeepsTheFirstAndDestroyRemovesTheObject) {
  ITimeController* first = controller;
  // The second Init is ignored while a controller exists, so the pointer held by the fixture stays
  // valid.
  TimeController::Init(std::make_shared<TimersDataWrapper>(*data));
  EXPECT_EQ(TimeController::Instance(), first);
  TimeController::Destroy();
  EXPECT_EQ(TimeController::Instance(), nullptr);
  // Instance() is null right after Destroy, but the scene object is looked for after a frame, when
  // its removal has taken effect.
  world.Step();
  EXPECT_EQ(world.world().Find("TimeController"), nullptr);
  EXPECT_FALSE(TimeController::IsTimeSynced());
}

}  // namespace
}  // namespace TimeManagement::Core
