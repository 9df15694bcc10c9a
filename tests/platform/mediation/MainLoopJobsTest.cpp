// The ad network's jobs on the main loop (the browser's form of its thread), turn by turn.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/mediation/MainLoopJobs.h"

using Platform::Mediation::MainLoopJobs;

namespace {

TEST(MainLoopJobsTest, OneTurnIsArmedForTheJobsWaitingAndRunsThemInOrder) {
  MainLoopJobs jobs;
  std::vector<int> ran;
  EXPECT_TRUE(jobs.Post([&] { ran.push_back(1); }));   // the caller arms a turn
  EXPECT_FALSE(jobs.Post([&] { ran.push_back(2); }));  // that turn takes this one too
  EXPECT_TRUE(ran.empty());                            // nothing runs inside Post
  EXPECT_FALSE(jobs.RunTurn());
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(jobs.Idle());
  EXPECT_TRUE(jobs.Post([&] { ran.push_back(3); }));  // after the turn, a new one is needed
}

TEST(MainLoopJobsTest, AJobPostedByAJobWaitsForTheNextTurn) {
  MainLoopJobs jobs;
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    EXPECT_FALSE(jobs.Post(again));  // this turn's return asks for the next
  };
  jobs.Post(again);
  for (int turn = 1; turn <= 3; ++turn) {
    EXPECT_TRUE(jobs.RunTurn());
    EXPECT_EQ(runs, turn);  // one run per turn: a job that keeps posting never holds up a frame
  }
}

TEST(MainLoopJobsTest, AThrowingJobIsLoggedAndTheOthersStillRun) {
  Engine::LogCapture log;
  MainLoopJobs jobs;
  std::vector<std::string> ran;
  jobs.Post([] { throw std::runtime_error("no fill table"); });
  jobs.Post([&] { ran.push_back("after"); });
  EXPECT_FALSE(jobs.RunTurn());
  EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Exception on the ad network's thread: no fill table"));
}

TEST(MainLoopJobsTest, RunAllEmptiesTheQueueIncludingWhatItsJobsPost) {
  MainLoopJobs jobs;
  std::vector<int> ran;
  jobs.Post([&] {
    ran.push_back(1);
    jobs.Post([&] { ran.push_back(2); });
  });
  jobs.RunAll();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(jobs.Idle());
  EXPECT_FALSE(jobs.RunTurn());  // the turn armed before finds nothing left
}

}  // namespace
