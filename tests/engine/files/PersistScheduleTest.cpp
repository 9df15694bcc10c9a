// When the browser's persistent folder is pushed to its storage: everything a frame writes in one
// sync, one sync at a time, writes during one folded into exactly one more, failures retried a few
// times and never in a loop, and file times that never repeat (the storage copies only files whose
// time changed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/PersistSchedule.h"

namespace {

using Engine::PersistSchedule;
using Next = PersistSchedule::Next;

// Events: 'w' a write, 'b' the waiting sync begins, '+' / '-' the running sync ends well / badly.
// Each step gives what Request or Ended answers ('b' answers nothing: Next::Nothing).
struct Step {
  char event;
  Next next;
};

void Play(const std::string& name, const std::vector<Step>& steps) {
  PersistSchedule schedule;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    Next next = Next::Nothing;
    bool wasRunning = schedule.Running();
    if (step.event == 'w')
      next = schedule.Request();
    else if (step.event == 'b')
      schedule.Began();
    else
      next = schedule.Ended(step.event == '+');
    EXPECT_EQ(next, step.next) << name << ", step " << i;
    if (next == Next::Sync) {
      EXPECT_TRUE(schedule.Waiting()) << name << ", step " << i;
    }
    if (step.event == 'b') {
      EXPECT_TRUE(schedule.Running()) << name << ", step " << i;
    }
    if ((step.event == '+' || step.event == '-') && wasRunning && next != Next::Sync) {
      EXPECT_FALSE(schedule.Waiting() || schedule.Running()) << name << ", step " << i;
    }
  }
}

TEST(PersistScheduleTest, AFramesWritesGoInOneSyncAndWritesDuringASyncQueueExactlyOneMore) {
  Play("one write", {{'w', Next::Sync}, {'b', Next::Nothing}, {'+', Next::Nothing}});
  Play("writes before the sync begins go with it",
       {{'w', Next::Sync}, {'w', Next::Nothing}, {'w', Next::Nothing}, {'b', Next::Nothing}, {'+', Next::Nothing}});
  Play("writes while it runs", {{'w', Next::Sync},
                                {'b', Next::Nothing},
                                {'w', Next::Nothing},
                                {'w', Next::Nothing},
                                {'+', Next::Sync},
                                {'b', Next::Nothing},
                                {'+', Next::Nothing},
                                {'w', Next::Sync}});
  Play("an end without a running sync changes nothing",
       {{'+', Next::Nothing}, {'w', Next::Sync}, {'-', Next::Nothing}, {'w', Next::Nothing}, {'b', Next::Nothing}});
}

TEST(PersistScheduleTest, AFailedSyncIsRetriedAFewTimesThenLeftUntilTheNextWrite) {
  static_assert(PersistSchedule::kRetries == 3);
  const Step w{'w', Next::Sync}, b{'b', Next::Nothing}, retry{'-', Next::Sync};
  Play("storage comes back", {w, b, retry, b, {'+', Next::Nothing}});
  Play("storage stays broken",
       {w, b, retry, b, retry, b, {'-', Next::GiveUp}, w, b, retry, b, retry, b, {'-', Next::GiveUp}});
  Play("a success resets the count",
       {w, b, retry, b, retry, b, {'+', Next::Nothing}, w, b, retry, b, retry, b, {'-', Next::GiveUp}});
  Play("a write queued behind a failure", {w, b, {'w', Next::Nothing}, retry, b, {'+', Next::Nothing}});
}

TEST(PersistScheduleTest, FileTimesNeverRepeatNorGoBack) {
  PersistSchedule schedule;
  EXPECT_EQ(schedule.Stamp(1000), 1000);
  EXPECT_EQ(schedule.Stamp(1000), 1001) << "a second write in the same millisecond";
  EXPECT_EQ(schedule.Stamp(1000), 1002);
  EXPECT_EQ(schedule.Stamp(5000), 5000) << "follows the clock once it is ahead";
  EXPECT_EQ(schedule.Stamp(4000), 5001) << "a clock set back";
}

}  // namespace
