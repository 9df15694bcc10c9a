/*
 * Checks the arithmetic of timers and the wrapper over their saved list, with times given as plain
 * numbers and no clock. The pause and finish tests change a timer, send it through Reload, which
 * writes and reads tagged JSON, and go on with the loaded copy, so state lost in saving shows up
 * as a wrong number.
 */
#include <gtest/gtest.h>

#include "game/save/json/SaveJson.h"
#include "game/time/saves/TimersDataWrapper.h"

namespace {

using CoreScripts::Saves::ReadTaggedJson;
using CoreScripts::Saves::WriteTaggedJson;
using TimeManagement::Core::TypeTimer;
using TimeManagement::Core::Saves::TimerObject;
using TimeManagement::Core::Saves::TimersData;
using TimeManagement::Core::Saves::TimersDataWrapper;

std::shared_ptr<TimerObject> Timer(double start, double end) {
  auto timer = std::make_shared<TimerObject>();
  timer->Initialize(TypeTimer::NewModuleBuilding, start, end, nullptr);
  return timer;
}

TimersData Reload(const TimersData& data) { return ReadTaggedJson<TimersData>(WriteTaggedJson(data)); }

TEST(TimerObject, PauseShiftsTheTimerByThePausedSpanAcrossAReload) {
  TimersData data;
  data.Timers.push_back(Timer(50, 150));
  data.Timers[0]->SetPause(true, 100);
  EXPECT_FLOAT_EQ(data.Timers[0]->GetProgress(140), 0.5f);  // measured at the pause moment

  TimersData loaded = Reload(data);
  TimerObject& timer = *loaded.Timers[0];
  ASSERT_TRUE(timer.IsPause());
  timer.SetPause(true, 120);  // already paused: the pause moment stays
  // The pause lasted from 100 to 130, so both ends move by 30: 50 to 80 and 150 to 180. The 50
  // left at the pause are still left at 130.
  timer.SetPause(false, 130);
  EXPECT_EQ(timer.TimeStart, 80);
  EXPECT_EQ(timer.TimeEnd, 180);
  EXPECT_EQ(timer.TimeEnd - 130, 50);
}

TEST(TimerObject, AFinishedTimerStaysFinishedAfterAReloadUntilRestarted) {
  TimersData data;
  data.Timers.push_back(Timer(0, 10));
  // Stop moves the end to the given time and keeps the length of 10, so the start may go negative:
  // 4 - 10 = -6.
  data.Timers[0]->Stop(4);
  EXPECT_EQ(data.Timers[0]->TimeStart, -6);
  EXPECT_EQ(data.Timers[0]->TimeEnd, 4);

  TimersData loaded = Reload(data);
  TimerObject& timer = *loaded.Timers[0];
  EXPECT_TRUE(timer.IsDone());
  EXPECT_FLOAT_EQ(timer.GetProgress(100), 1.0f);
  timer.Restart(20);
  EXPECT_FALSE(timer.IsDone());
  EXPECT_EQ(timer.TimeStart, 20);
  EXPECT_EQ(timer.TimeEnd, 30);
  timer.Restart(40, 5);
  EXPECT_EQ(timer.GetFullTime(), 5);
}

TEST(TimerObject, SetCurrentProgressKeepsTheDuration) {
  auto timer = Timer(0, 40);
  // A quarter of 40 is 10, so the start lands 10 before the given time: 200 - 10 = 190.
  timer->SetCurrentProgress(0.25, 200);
  EXPECT_EQ(timer->TimeStart, 190);
  EXPECT_EQ(timer->TimeEnd, 230);
}

TEST(TimersDataWrapper, LooksUpByIndexAndKind) {
  TimersData data;
  TimersDataWrapper wrapper(data);
  auto first = Timer(0, 1);
  auto second = Timer(0, 2);
  second->TypeTimer = TypeTimer::None;
  wrapper.AddTimer(first);
  wrapper.AddTimer(second);
  EXPECT_EQ(wrapper.GetCountOfTimers(), 2);
  EXPECT_EQ(wrapper.GetTimer(1), second);
  // An index past the end gives null, while a negative one throws.
  EXPECT_EQ(wrapper.GetTimer(2), nullptr);
  EXPECT_THROW((void)wrapper.GetTimer(-1), std::out_of_range);
  EXPECT_EQ(wrapper.GetTimer(TypeTimer::NewModuleBuilding), first);
  wrapper.RemoveTimer(first);
  EXPECT_EQ(wrapper.GetAllTimer(), std::vector<std::shared_ptr<TimerObject>>{second});
  wrapper.SetSaveTime(9);
  EXPECT_EQ(data.SaveTime, 9);
}

}  // namespace
