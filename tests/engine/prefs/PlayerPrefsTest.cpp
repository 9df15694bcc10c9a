/*
 * Writes preferences in one test world, ends it and opens another on the same folder, so a value
 * read in the second world must have come from disk. Some tests also plant a half-written temp or
 * main file there before a world opens, to pin down what the store makes of it at the start. The
 * last test gives no data path and checks that values still work from memory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/files/AtomicFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

using Engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // Belongs to the fixture, not to a world, so the folder outlasts each world a test opens and
  // ends.
  Testing::TempDir dir;
  std::filesystem::path file() const { return dir.path() / "prefs.json"; }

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
  // The default differs from the stored value on purpose: a whole 1.0 that came back as another
  // type would read as 0.5 and fail here.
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
  auto t = OpenWorld();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
  PlayerPrefs::SetInt("level", 5);
  PlayerPrefs::Save();
  EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
  EXPECT_NE(Engine::ReadWholeFile(file())->find("5"), std::string::npos);
}

TEST_F(PlayerPrefsTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
  std::filesystem::create_directories(dir.path());
  std::ofstream(file()) << "{\"level\": 4, \"trunc";
  // Capturing starts before the world opens, or the warning given while loading would be missed.
  Engine::LogCapture log;
  auto t = OpenWorld();
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "prefs.json.bad"));
  EXPECT_TRUE(std::filesystem::exists(file().string() + ".bad"));
}

TEST_F(PlayerPrefsTest, WithoutDataPathTheStoreLivesInMemory) {
  Testing::TestWorld t;
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
}

}  // namespace
