// The writer's bookkeeping, shared by the threaded desktop writer and the browser's main-loop one:
// which job runs, in which order, and which result the owner reads back.
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/files/BackgroundWriter.h"
#include "engine/files/WriteQueue.h"

namespace {

using Engine::WriteQueue;

// Takes and runs jobs directly, without Run or Finish, so it shows the order only and stores no
// results. A name is added after its job returns, so a job that throws would leave here
// unrecorded. Give it jobs that don't throw.
std::vector<std::string> RunAll(WriteQueue& queue) {
  std::vector<std::string> ran;
  while (!queue.Empty()) {
    auto [name, job] = queue.TakeNext();
    job();
    ran.push_back(name);
  }
  return ran;
}

TEST(WriteQueueTest, ANewerJobReplacesAWaitingOneAndKeepsItsNamesPlace) {
  WriteQueue queue;
  std::vector<std::string> done;
  queue.Add("save", [&] { done.push_back("save v1"); });
  queue.Add("queue", [&] { done.push_back("queue v1"); });
  // The newer job takes over the slot "save" already holds ahead of "queue", so v1 never runs: the
  // order stays save, queue while the work done is save v2, queue v1.
  queue.Add("save", [&] { done.push_back("save v2"); });
  EXPECT_EQ(RunAll(queue), (std::vector<std::string>{"save", "queue"}));
  EXPECT_EQ(done, (std::vector<std::string>{"save v2", "queue v1"}));
  // Once taken, a name goes to the back again.
  queue.Add("queue", [] {});
  queue.Add("save", [] {});
  EXPECT_EQ(RunAll(queue), (std::vector<std::string>{"queue", "save"}));
}

TEST(WriteQueueTest, RunTurnsWhatAJobThrowsIntoAResultAndEachNameKeepsItsLast) {
  struct Case {
    WriteQueue::Job job;
    bool ok;
    int code;
    std::string what;
  };
  // A FileWriteError keeps its own code and text. A plain runtime_error has no code to give, so it
  // comes back as EIO with its text unchanged.
  std::vector<Case> cases = {
      {[] {}, true, 0, ""},
      {[] { throw Engine::FileWriteError("cannot write a: full", std::error_code(ENOSPC, std::generic_category())); },
       false, ENOSPC, "cannot write a: full"},
      {[] { throw std::runtime_error("fold failed"); }, false, EIO, "fold failed"},
  };
  for (const Case& c : cases) {
    WriteQueue::Result result = WriteQueue::Run(c.job);
    EXPECT_EQ(result.ok, c.ok) << c.what;
    if (c.ok) continue;
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code().value(), c.code);
    EXPECT_EQ(std::string(result.error->what()), c.what);
  }
  WriteQueue queue;
  // A failure followed by a success under one name leaves a single entry, and it is the success.
  queue.Finish("save", WriteQueue::Run(cases[1].job));
  queue.Finish("save", WriteQueue::Run(cases[0].job));
  auto results = queue.TakeResults();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results.at("save").ok);
  EXPECT_TRUE(queue.TakeResults().empty()) << "results are read once";
}

TEST(WriteQueueTest, RunningWithoutAThreadTakesJobsHandedInFromInsideAJobAfterIt) {
  WriteQueue queue;
  std::vector<std::string> done;
  queue.Add("compact", [&] {
    done.push_back("compact");
    queue.Add("sync", [&] { done.push_back("sync"); });
    // Were this nested call to run jobs, "sync" would land between "compact" and "compact done".
    queue.RunWaiting();  // what a Submit from inside a job does: nothing yet
    done.push_back("compact done");
  });
  // Queued before "compact" starts, so it stands ahead of the "sync" that "compact" adds. Its
  // throw must become a failed result and not end the loop, or "sync" would never run.
  queue.Add("fold", [&] { throw std::runtime_error("fold failed"); });
  queue.RunWaiting();
  EXPECT_EQ(done, (std::vector<std::string>{"compact", "compact done", "sync"}));
  EXPECT_TRUE(queue.Empty());
  auto results = queue.TakeResults();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results.at("compact").ok && results.at("sync").ok);
  EXPECT_FALSE(results.at("fold").ok);
}

TEST(BackgroundWriterTest, EveryJobHandedInRunsInOrderAndReportsBack) {
  // Declared outside the block so that it outlives the writer, whose destructor still runs job "c"
  // and appends to it.
  std::vector<std::string> done;
  {
    Engine::BackgroundWriter writer;
    writer.Submit("a", [&] { done.push_back("a"); });
    writer.Submit("b", [] { throw std::runtime_error("b failed"); });
    // Waits for both jobs, so their results can be read below.
    writer.Drain();
    auto results = writer.TakeResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results.at("a").ok);
    EXPECT_FALSE(results.at("b").ok);
    EXPECT_EQ(std::string(results.at("b").error->what()), "b failed");
    writer.Submit("c", [&] { done.push_back("c"); });
  }  // the last job runs before the writer goes
  EXPECT_EQ(done, (std::vector<std::string>{"a", "c"}));
}

}  // namespace
