// Values whose stored text the store's writer thread makes: made once, off the main thread once
// the disk has taken a write, read back at once and after a restart; a newer change of the key
// wins even over a value still being made; a write the disk refuses comes back to memory and the
// next save writes it.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <future>
#include <thread>
#include <utility>

#include "engine/files/AtomicFile.h"
#include "engine/files/Journal.h"
#include "engine/files/WriteFaults.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::PlayerPrefs;

class DeferredValuesTest : public ::testing::Test {
 protected:
  std::unique_ptr<Testing::TestWorld> OpenWorld() {
    auto t = std::make_unique<Testing::TestWorld>();
    Engine::Application::SetDataPath(dir.path().string());
    return t;
  }
  // Upper-cases its input, counting its calls and noting the thread of the last.
  Engine::DeferredValue::Transform Upper() {
    return [this](const std::string& text) {
      ++calls;
      madeOn = std::this_thread::get_id();
      std::string out = text;
      for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return out;
    };
  }

  Testing::TempDir dir;
  std::atomic<int> calls{0};
  std::atomic<std::thread::id> madeOn;
};

TEST_F(DeferredValuesTest, MadeOnceOffTheMainThreadAndReadBackAtOnceAndAfterARestart) {
  {
    auto t = OpenWorld();
    PlayerPrefs::SetInt("level", 3);
    ASSERT_TRUE(PlayerPrefs::Save());  // the disk takes writes
    PlayerPrefs::SetStringInBackground("save", "mown", Upper());
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::HasKey("save"));
    ASSERT_TRUE(PlayerPrefs::WaitForWrites());
    EXPECT_NE(madeOn.load(), std::this_thread::get_id());
    EXPECT_EQ(PlayerPrefs::GetString("save"), "MOWN");
    EXPECT_EQ(PlayerPrefs::GetInt("save", 7), 7);  // a string, as any other
  }
  auto t = OpenWorld();
  EXPECT_EQ(PlayerPrefs::GetString("save"), "MOWN");
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
  EXPECT_EQ(calls.load(), 1);
}

TEST_F(DeferredValuesTest, WithoutADataFolderTheValueIsMadeWhenItIsRead) {
  Testing::TestWorld t;
  PlayerPrefs::SetStringInBackground("save", "grass", Upper());
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(calls.load(), 0);
  EXPECT_EQ(PlayerPrefs::GetString("save"), "GRASS");
  EXPECT_EQ(PlayerPrefs::GetString("save"), "GRASS");
  EXPECT_EQ(calls.load(), 1);
}

// Holds a thread until opened; opens at the end of its scope, so a failed check never hangs.
class ThreadGate {
 public:
  ~ThreadGate() { Open(); }
  void Open() {
    if (!std::exchange(opened, true)) promise.set_value();
  }
  std::shared_future<void> Opened() const { return future; }

 private:
  std::promise<void> promise;
  std::shared_future<void> future = promise.get_future().share();
  bool opened = false;
};

// Hands the writer a value whose making waits for the gate; returns once the writer waits there.
void HoldTheWriter(const std::string& key, const std::string& text, const ThreadGate& gate) {
  std::promise<void> entered;
  PlayerPrefs::SetStringInBackground(key, text, [&entered, open = gate.Opened()](const std::string& value) {
    entered.set_value();
    open.wait();
    return value;
  });
  ASSERT_TRUE(PlayerPrefs::Save());
  entered.get_future().wait();
}

// The writer is held inside the transform while the main thread changes the key and saves.
struct NewerChange {
  const char* name;
  void (*change)();
  const char* expected;  // nullptr: the key is gone
};

class DeferredValueOvertaken : public DeferredValuesTest, public ::testing::WithParamInterface<NewerChange> {};

TEST_P(DeferredValueOvertaken, TheNewerChangeWinsInMemoryAndOnDisk) {
  const std::string want = GetParam().expected ? GetParam().expected : "";
  {
    auto t = OpenWorld();
    PlayerPrefs::SetInt("level", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    ThreadGate gate;
    HoldTheWriter("save", "old", gate);  // the writer is making the old value now
    GetParam().change();
    EXPECT_TRUE(PlayerPrefs::Save());
    gate.Open();
    ASSERT_TRUE(PlayerPrefs::WaitForWrites());
    EXPECT_EQ(PlayerPrefs::HasKey("save"), GetParam().expected != nullptr);
    EXPECT_EQ(PlayerPrefs::GetString("save"), want);
  }
  auto t = OpenWorld();
  EXPECT_EQ(PlayerPrefs::HasKey("save"), GetParam().expected != nullptr);
  EXPECT_EQ(PlayerPrefs::GetString("save"), want);
}

INSTANTIATE_TEST_SUITE_P(Changes, DeferredValueOvertaken,
                         ::testing::Values(NewerChange{"Set", [] { PlayerPrefs::SetString("save", "new"); }, "new"},
                                           NewerChange{"SetInBackground",
                                                       [] {
                                                         PlayerPrefs::SetStringInBackground("save", "newer",
                                                                                            [](auto& s) { return s; });
                                                       },
                                                       "newer"},
                                           NewerChange{"Delete", [] { PlayerPrefs::DeleteKey("save"); }, nullptr},
                                           NewerChange{"DeleteAll", [] { PlayerPrefs::DeleteAll(); }, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// A durable save is on the disk when it returns, even while the writer is busy with another key.
TEST_F(DeferredValuesTest, ADurableSaveIsInTheJournalOnReturnWhateverTheWriterIsDoing) {
  auto t = OpenWorld();
  PlayerPrefs::SetInt("level", 3);
  ASSERT_TRUE(PlayerPrefs::Save());
  ThreadGate gate;
  HoldTheWriter("other", "slow", gate);
  PlayerPrefs::SetStringInBackground("save", "won", Upper());
  PlayerPrefs::SetInt("level", 4);
  ASSERT_TRUE(PlayerPrefs::SaveDurably());
  EXPECT_EQ(madeOn.load(), std::this_thread::get_id());
  std::string journal;
  for (const auto& part : Engine::Journal::Files(dir.path() / "prefs.json"))
    journal += Engine::ReadWholeFile(part.path).value_or("");
  EXPECT_NE(journal.find(R"({"k":"save","v":"WON"})"), std::string::npos) << journal;
  EXPECT_NE(journal.find(R"({"k":"level","v":4})"), std::string::npos) << journal;
  gate.Open();
}

TEST_F(DeferredValuesTest, ARefusedWriteComesBackAndTheNextSaveWritesIt) {
  {
    // A store that has not written yet learns from this write whether the disk takes them.
    auto t = OpenWorld();
    Engine::WriteFaults::Scope full(ENOSPC);
    PlayerPrefs::SetStringInBackground("first", "in line", Upper());
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(madeOn.load(), std::this_thread::get_id());
  }
  auto t = OpenWorld();
  PlayerPrefs::SetInt("level", 3);
  ASSERT_TRUE(PlayerPrefs::Save());
  {
    Engine::WriteFaults::Scope full(ENOSPC);
    PlayerPrefs::SetStringInBackground("save", "kept", Upper());
    EXPECT_TRUE(PlayerPrefs::Save());  // handed over: writes were working
    EXPECT_FALSE(PlayerPrefs::WaitForWrites());
    EXPECT_EQ(PlayerPrefs::WriteFailure(), "No space left on device");
    EXPECT_EQ(PlayerPrefs::GetString("save"), "KEPT");
    EXPECT_FALSE(PlayerPrefs::Save());  // now written in line, and refused again
  }
  EXPECT_TRUE(PlayerPrefs::SaveAndWait());
  EXPECT_FALSE(PlayerPrefs::WriteFailure());
  t.reset();
  t = OpenWorld();
  EXPECT_EQ(PlayerPrefs::GetString("save"), "KEPT");
  EXPECT_EQ(calls.load(), 2);  // the first store's value, and this one once
}

}  // namespace
