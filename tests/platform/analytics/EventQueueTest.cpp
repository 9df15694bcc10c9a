/*
 * These tests open an EventQueue over queue.json in a temporary folder, change it, and then open
 * another queue over the same path to see what reached the disk. Fault scopes make reads or writes
 * fail for as long as the scope lives, and a killed child process stands for a crash. Events are
 * compared by insert_id and in order, and the captured log shows which losses were reported.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Journal.h"
#include "engine/files/ReadFaults.h"
#include "engine/files/WriteFaults.h"
#include "platform/analytics/EventQueue.h"
#include "platform/analytics/QueueJournal.h"
#include "tests/support/TestWorld.h"

namespace {

using Platform::Analytics::EventQueue;

// The id goes into both the type and the insert_id: "b" gives event_type "eb" and insert_id "b".
// Remove and Ids work on the insert_id.
EventQueue::Event MakeEvent(const std::string& id) {
  return {{"event_type", "e" + id}, {"device_id", "device-1"}, {"time", 1700000000000}, {"insert_id", id}};
}

// Keeps the queue's order, so comparing the result also checks which event is oldest.
std::vector<std::string> Ids(const EventQueue& queue) {
  std::vector<std::string> ids;
  for (const auto& event : queue.Events()) ids.push_back(event["insert_id"]);
  return ids;
}

// A kill test runs its child as a fresh run of the same test (a fork of a process with threads is
// unsafe, and ThreadSanitizer refuses it): both use the folder the parent made.
std::filesystem::path FolderSharedWithTheChild(const Testing::TempDir& mine) {
  // In the child the variable is already set, so it returns the parent's folder and not the one
  // its own fixture made.
  if (const char* dir = std::getenv("LAWNSLIDE_TEST_KILL_DIR")) return dir;
  // Has to happen before the child starts, because the child inherits the environment. The test
  // unsets it afterwards so that no later call in this process picks up the old folder.
  setenv("LAWNSLIDE_TEST_KILL_DIR", mine.path().c_str(), 1);
  return mine.path();
}

class EventQueueTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir.path() / "queue.json"; }
  Testing::TempDir dir;
  Engine::LogCapture log;
};

TEST_F(EventQueueTest, KeepsEveryChangeOnDisk) {
  {
    EventQueue queue(File(), 10);
    for (const char* id : {"a", "b", "c", "d"}) queue.Push(MakeEvent(id));
    // An id that is not in the queue is passed over, and the known id beside it is still removed.
    queue.Remove({"b", "gone-already"});
  }
  EventQueue reopened(File(), 10);
  EXPECT_EQ(Ids(reopened), (std::vector<std::string>{"a", "c", "d"}));
  reopened.Clear();
  // The cleared queue is still alive here, so the change has to be readable from disk before any
  // destructor runs.
  EXPECT_TRUE(EventQueue(File(), 10).Empty());
}

TEST_F(EventQueueTest, FullQueueDropsTheOldestWithAWarning) {
  EventQueue queue(File(), 3);
  // With a limit of 3, "d" pushes out "a" and "e" pushes out "b": two drops, one warning each.
  for (const char* id : {"a", "b", "c", "d", "e"}) queue.Push(MakeEvent(id));
  EXPECT_EQ(Ids(queue), (std::vector<std::string>{"c", "d", "e"}));
  EXPECT_EQ(log.Count("dropped the oldest"), 2);
  EXPECT_EQ(Ids(EventQueue(File(), 2)), (std::vector<std::string>{"d", "e"}));  // a smaller limit on reopening
}

// Push returns once the event is with the kernel: a SIGKILL right after it loses nothing, across
// journal files, foldings by the writer thread and a full queue dropping its oldest.
TEST_F(EventQueueTest, EveryLoggedEventSurvivesAKillRightAfterIt) {
  // This style starts the test program again and runs this test from its top, so the child passes
  // the folder line below as well.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::filesystem::path file = FolderSharedWithTheChild(dir) / "queue.json";
  // SIGKILL cannot be handled and no destructor runs, so the files hold just what Push and Remove
  // had handed over by then.
  EXPECT_EXIT(
      {
        EventQueue queue(file, 500);
        for (int i = 0; i < 700; ++i) queue.Push(MakeEvent(std::to_string(i)));
        queue.Remove({"250", "699"});
        raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  unsetenv("LAWNSLIDE_TEST_KILL_DIR");
  std::vector<std::string> expected;
  // 700 pushes into 500 places drop 0 to 199. Remove then takes 250 and 699, which leaves 498 ids.
  for (int i = 200; i < 699; ++i)
    if (i != 250) expected.push_back(std::to_string(i));
  {
    EventQueue reopened(file, 500);
    EXPECT_EQ(Ids(reopened), expected);
    // Folding runs on the writer thread, so the journal files can be checked only after this wait.
    EXPECT_TRUE(reopened.WaitForWrites());
    EXPECT_TRUE(Engine::Journal::Files(file).empty()) << "what the killed run left is folded into the file";
  }
  // The journals are gone by now, so this opening proves that the folded file alone holds
  // everything.
  EXPECT_EQ(Ids(EventQueue(file, 500)), expected);
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "Analytics"));
}

TEST_F(EventQueueTest, AFullDiskKeepsTheQueueInMemoryAndWritesItWholeOnceItCan) {
  EventQueue queue(File(), 10);
  queue.Push(MakeEvent("a"));
  {
    Engine::WriteFaults::Scope full(ENOSPC);
    for (const char* id : {"b", "c", "d"}) queue.Push(MakeEvent(id));
    queue.Remove({"a"});
    EXPECT_FALSE(queue.WaitForWrites());
    // Four changes failed, but the warning is given once and not per change.
    EXPECT_EQ(log.Count("Analytics queue cannot be saved"), 1);
  }
  // The first change after the fault brings the missed ones along: "b" to "d" and the removal of
  // "a" reach the disk with "e".
  queue.Push(MakeEvent("e"));
  EXPECT_TRUE(queue.WaitForWrites());
  EXPECT_EQ(Ids(EventQueue(File(), 10)), (std::vector<std::string>{"b", "c", "d", "e"}));
}

// A file or journal that cannot be opened is not damage: nothing is renamed or written over it,
// and the next start that can read them has every event back.
class UnopenedQueueFile : public EventQueueTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnopenedQueueFile, LeavesTheFilesAsTheyAreAndKeepsTheRunInMemory) {
  { EventQueue(File(), 10).Push(MakeEvent("a")); }
  // Opening the stream truncates journal.1, so "b" is the only event in it and the "a" expected at
  // the end must come from queue.json.
  std::ofstream(dir.path() / "queue.json.journal.1") << Platform::Analytics::QueueJournal::AddLine(MakeEvent("b"));
  const std::string file = *Engine::ReadWholeFile(File());
  {
    // The parameter names the one file that refuses to open; the other stays readable, yet the
    // queue must still start empty.
    Engine::ReadFaults::Scope refused(EACCES, GetParam());
    // Declared after the fault scope and so destroyed before it: the queue's shutdown also runs
    // while the file is refused.
    std::optional<EventQueue> queue;
    ASSERT_NO_THROW(queue.emplace(File(), 10));
    EXPECT_TRUE(queue->Empty());
    queue->Push(MakeEvent("c"));
    queue->Clear();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Permission denied"));
  }
  EXPECT_EQ(*Engine::ReadWholeFile(File()), file);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "queue.json.damaged"));
  // "a" comes from the file and "b" from the journal. Neither the push of "c" nor the Clear of the
  // refused run left a trace.
  EXPECT_EQ(Ids(EventQueue(File(), 10)), (std::vector<std::string>{"a", "b"}));
}

INSTANTIATE_TEST_SUITE_P(EventQueue, UnopenedQueueFile, ::testing::Values("queue.json", "queue.json.journal.1"));

// The text is the raw file content, kept is how many events survive, and setAside says whether a
// ".damaged" copy must exist.
struct DamageCase {
  const char* name;
  std::string text;
  std::size_t kept;
  bool setAside;
};
// A failure then prints the case's name and not its text, which runs to over 200,000 characters in
// one case.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedFile : public EventQueueTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, StartsWithWhatCanBeTrustedAndSaysSo) {
  Engine::WriteFileAtomically(File(), GetParam().text);
  EventQueue queue(File(), 10);
  EXPECT_EQ(queue.Size(), GetParam().kept);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Analytics queue"));
  std::filesystem::path aside = File();
  // Appends to the file name itself, giving "queue.json.damaged"; the / operator would make a path
  // below the file.
  aside += ".damaged";
  EXPECT_EQ(std::filesystem::exists(aside), GetParam().setAside);
}

// A text that is unusable as a whole is set aside. With single bad entries the file stays and the
// good ones are kept: of four, only "x" passes, since "y" has text for a time, "z" an empty type,
// and 7 is no object.
INSTANTIATE_TEST_SUITE_P(
    EventQueue, DamagedFile,
    ::testing::Values(DamageCase{"TornText", R"({"events":[{"event_type":"a")", 0, true},
                      DamageCase{"NotAQueue", R"([1, 2, 3])", 0, true},
                      DamageCase{"SomeEventsBroken",
                                 R"({"events":[{"event_type":"a","device_id":"device-1","time":1,"insert_id":"x"},
                                               {"event_type":"b","time":"late","insert_id":"y","device_id":"device-1"},
                                               {"event_type":"","device_id":"device-1","time":1,"insert_id":"z"},
                                               7]})",
                                 1, false},
                      // Copying such an event would overflow the stack.
                      DamageCase{"NestedTooDeep",
                                 R"({"events":[{"event_type":"a","device_id":"device-1","time":1,"insert_id":"x",)"
                                 R"("event_properties":)" +
                                     std::string(100000, '[') + std::string(100000, ']') + "}]}",
                                 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
