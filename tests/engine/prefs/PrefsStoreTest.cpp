#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/files/AtomicFile.h"
#include "engine/files/Journal.h"
#include "engine/files/KeptCopies.h"
#include "engine/files/ReadFaults.h"
#include "engine/files/WriteFaults.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TestWorld.h"

using Engine::PlayerPrefs;

namespace {

// A kill test runs its child as a fresh run of the same test (a fork of a process with threads is
// unsafe, and ThreadSanitizer refuses it): both use the folder the parent made.
std::filesystem::path FolderSharedWithTheChild(const Testing::TempDir& mine) {
  if (const char* dir = std::getenv("LAWNSLIDE_TEST_KILL_DIR")) return dir;
  setenv("LAWNSLIDE_TEST_KILL_DIR", mine.path().c_str(), 1);
  return mine.path();
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  Testing::TempDir dir;
  std::filesystem::path file() const { return dir.path() / "prefs.json"; }
  std::vector<std::filesystem::path> Copies() const { return Engine::KeptCopies({file(), ".bad", 5}); }
  void WriteFile(const std::string& text) const {
    std::filesystem::create_directories(dir.path());
    std::ofstream(file()) << text;
  }

  // A world whose store lives in the temp folder; the store flushes when the world ends.
  std::unique_ptr<Testing::TestWorld> OpenWorld() {
    auto t = std::make_unique<Testing::TestWorld>();
    Engine::Application::SetDataPath(dir.path().string());
    return t;
  }
};

TEST_F(PlayerPrefsTest, TypedValuesSurviveARestart) {
  {
    auto t = OpenWorld();
    PlayerPrefs::SetString("name", "Ёлка");
    PlayerPrefs::SetInt("count", -5);
    PlayerPrefs::SetFloat("volume", 1.0f);
    PlayerPrefs::Save();
  }
  auto t = OpenWorld();
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ёлка");
  EXPECT_EQ(PlayerPrefs::GetInt("count"), -5);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 1.0f);
  // Another type under the same key reads as the default.
  EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("count", "none"), "none");
  EXPECT_TRUE(PlayerPrefs::HasKey("count"));
  PlayerPrefs::DeleteKey("count");
  EXPECT_FALSE(PlayerPrefs::HasKey("count"));
}

TEST_F(PlayerPrefsTest, CrashBetweenTempWriteAndRenameKeepsTheLastSave) {
  {
    auto t = OpenWorld();
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::Save();
  }
  // What a crash right before the rename leaves behind: a half-written temp file.
  std::ofstream(file().string() + ".tmp") << "{\"level\": 4, \"trunc";
  {
    auto t = OpenWorld();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    PlayerPrefs::SetInt("level", 5);
    PlayerPrefs::Save();
  }  // the end of the world folds the journal into the file
  EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
  EXPECT_NE(Engine::ReadWholeFile(file())->find("5"), std::string::npos);
}

TEST_F(PlayerPrefsTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
  WriteFile("{\"level\": 4, \"trunc");
  Engine::LogCapture log;
  auto t = OpenWorld();
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, Copies()[0].string()));
  EXPECT_EQ(*Engine::ReadWholeFile(Copies()[0]), "{\"level\": 4, \"trunc");
}

// An open or read error is not damage: the file (or journal) may hold all of the progress.
class PrefsOpenError : public PlayerPrefsTest, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(PrefsOpenError, PlaysOnFromDefaultsAndLeavesTheFilesAsTheyAre) {
  auto [failing, error] = GetParam();
  {
    auto t = OpenWorld();
    PlayerPrefs::SetInt("level", 9);
    PlayerPrefs::Save();
  }
  std::ofstream(dir.path() / "prefs.json.journal.1") << "{\"k\":\"level\",\"v\":11}\n";
  const std::string before = *Engine::ReadWholeFile(file());
  Engine::LogCapture log;
  {
    Engine::ReadFaults::Scope refused(error, failing);
    auto t = OpenWorld();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_EQ(PlayerPrefs::ReadFailure(), std::error_code(error, std::generic_category()).message());
    PlayerPrefs::SetInt("level", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
  }
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot be read"));
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "unreadable"));
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(*Engine::ReadWholeFile(file()), before);
  // The next start that can read them has everything back.
  auto t = OpenWorld();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 11);
  EXPECT_FALSE(PlayerPrefs::ReadFailure());
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsOpenError,
                         ::testing::Values(std::make_tuple("prefs.json", EACCES), std::make_tuple("prefs.json", EIO),
                                           std::make_tuple("prefs.json", EMFILE),
                                           std::make_tuple("prefs.json.journal.1", EACCES)));

TEST_F(PlayerPrefsTest, EveryTornFileGetsItsOwnCopyAndOnlyTheNewestFiveStay) {
  Engine::LogCapture log;
  for (int n = 1; n <= 7; ++n) {
    WriteFile("{\"torn\": " + std::to_string(n) + ", \"x");
    auto t = OpenWorld();
    EXPECT_FALSE(PlayerPrefs::HasKey("torn"));
  }
  std::vector<std::filesystem::path> copies = Copies();
  ASSERT_EQ(copies.size(), 5u);
  for (int n = 3; n <= 7; ++n)  // oldest first: torn files 1 and 2 were removed
    EXPECT_EQ(*Engine::ReadWholeFile(copies[n - 3]), "{\"torn\": " + std::to_string(n) + ", \"x") << n;
  EXPECT_EQ(log.Count("only the newest 5 copies"), 2);
}

// Entries of a JSON type the store never writes (bool, null, list, object, an int past 32 bits).
class UnreadableEntry : public PlayerPrefsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableEntry, IsKeptAsideWithAWarningAndTheRestIsRead) {
  const std::string text = std::string("{\"level\": 4, \"odd\": ") + GetParam() + "}";
  WriteFile(text);
  Engine::LogCapture log;
  {
    auto t = OpenWorld();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"odd\""));
    PlayerPrefs::SetInt("level", 5);
    PlayerPrefs::Save();
  }
  // The next save dropped the entry from the file, but the copy still holds it.
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(*Engine::ReadWholeFile(Copies()[0]), text);
  EXPECT_EQ(Engine::ReadWholeFile(file())->find("odd"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableEntry,
                         ::testing::Values("true", "null", "[1, 2]", "{\"x\": 1}", "3000000000", "-3000000000",
                                           "{\"float\": \"1\"}", "1e300"));

TEST_F(PlayerPrefsTest, ARefusedWriteKeepsTheValuesAndIsLoggedOncePerKind) {
  {
    auto t = OpenWorld();
    PlayerPrefs::SetInt("level", 3);
    ASSERT_TRUE(PlayerPrefs::SaveAndWait());
  }
  const std::string before = *Engine::ReadWholeFile(file());
  Engine::LogCapture log;
  {
    auto t = OpenWorld();
    PlayerPrefs::SetInt("level", 4);
    {
      Engine::WriteFaults::Scope full(ENOSPC);
      for (int i = 0; i < 3; ++i) EXPECT_FALSE(PlayerPrefs::SaveAndWait());
      EXPECT_EQ(PlayerPrefs::WriteFailure(), "No space left on device");
      Engine::WriteFaults::Inject(EROFS);
      EXPECT_FALSE(PlayerPrefs::SaveAndWait());
      EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);  // memory goes on
      EXPECT_EQ(*Engine::ReadWholeFile(file()), before);
    }
    EXPECT_EQ(log.Count("Preferences cannot be saved"), 2);  // one line per kind, not per try
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No space left on device"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Read-only file system"));
    EXPECT_TRUE(PlayerPrefs::SaveAndWait());
    EXPECT_FALSE(PlayerPrefs::WriteFailure());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "saved again"));
  }
  auto t = OpenWorld();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
}

TEST_F(PlayerPrefsTest, QuittingWhileWritesFailSaysSo) {
  Engine::LogCapture log;
  Engine::WriteFaults::Scope full(ENOSPC);
  {
    auto t = OpenWorld();
    PlayerPrefs::SetInt("level", 3);
  }
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Quitting while saves fail"));
  EXPECT_FALSE(std::filesystem::exists(file()));
}

// Save() returns once the change is with the kernel: a SIGKILL right after it loses nothing,
// across many journal files and the writer thread's folding of them.
TEST_F(PlayerPrefsTest, EverySavedChangeSurvivesAKillRightAfterIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::filesystem::path folder = FolderSharedWithTheChild(dir);
  auto openWorld = [&] {
    auto t = std::make_unique<Testing::TestWorld>();
    Engine::Application::SetDataPath(folder.string());
    return t;
  };
  {
    auto t = openWorld();
    PlayerPrefs::SetString("first", "kept");
    PlayerPrefs::Save();
  }
  EXPECT_EXIT(
      {
        auto t = openWorld();
        for (int i = 1; i <= 300; ++i) {
          PlayerPrefs::SetInt("count", i);
          if (i % 7 == 0) PlayerPrefs::DeleteKey("first");
          PlayerPrefs::Save();
        }
        raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  unsetenv("LAWNSLIDE_TEST_KILL_DIR");
  Engine::LogCapture log;
  auto t = openWorld();
  EXPECT_EQ(PlayerPrefs::GetInt("count"), 300);
  EXPECT_FALSE(PlayerPrefs::HasKey("first"));
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "Preferences"));
  PlayerPrefs::WaitForWrites();  // the journals left by the kill are folded into the file
  EXPECT_EQ(Engine::Journal::Files(folder / "prefs.json").size(), 0u);
  EXPECT_NE(Engine::ReadWholeFile(folder / "prefs.json")->find("300"), std::string::npos);
}

TEST_F(PlayerPrefsTest, ATornLastChangeIsLeftOutQuietlyAnUnreadableOneIsKeptAside) {
  std::filesystem::create_directories(dir.path());
  std::ofstream(file().string() + ".journal.4") << "{\"k\":\"a\",\"v\":1}\n{\"k\":\"b\",\"v\":2}\n{\"k\":\"c\",\"v";
  std::ofstream(file().string() + ".journal.7") << "{\"k\":\"a\",\"v\":3}\n{\"k\":\"b\",\"v\":true}\n";
  Engine::LogCapture log;
  auto t = OpenWorld();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "interrupted run"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "prefs.json.journal.7 has 1 change(s) it cannot read"));
  EXPECT_EQ(Engine::KeptCopies({file().string() + ".journal.7"}).size(), 1u);
}

TEST_F(PlayerPrefsTest, WithoutDataPathTheStoreLivesInMemory) {
  Testing::TestWorld t;
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
}

}  // namespace
