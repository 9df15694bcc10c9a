/*
 * Starts the real game binary with command line options and judges each run by its exit code, its
 * printed text and, where it matters, the save it leaves. A run and its check share a temporary
 * folder: the game gets it through --data-dir, and SavedLevelIndex then loads the save from it
 * inside the test process. RunGame returns only after the game has ended, so the save is read
 * after the run's last write. The tests at the end run a named scene instead of the grid levels.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "game/save/facade/PlayerData.h"
#include "tests/app/GameBinary.h"
#include "tests/support/TestWorld.h"

namespace {
using CoreScripts::PlayerData::PlayerData;

using Testing::RunGame;
using Testing::RunResult;

// The saved index equals the number of the last level won: 1 after a win of level 1 from a fresh
// folder. The data path has to be set before LoadSaves, which reads from it, and the index is
// copied out before Destroy drops the loaded data.
std::int64_t SavedLevelIndex(const std::filesystem::path& dataDir) {
  Testing::TestWorld t;
  Engine::Application::SetDataPath(dataDir.string());
  PlayerData::LoadSaves();
  PlayerData::Init();
  std::int64_t index = PlayerData::DataProgress()->CurrentLevelIndex();
  PlayerData::Destroy();
  return index;
}

// An edited save with a negative level plays level 1, as the game shows it, instead of waiting.
TEST(AutoplayTest, ASavedNegativeLevelIsPlayedAsTheFirst) {
  Testing::TempDir data;
  {
    // The inner block ends this world before SavedLevelIndex builds its own and before the game
    // opens the same folder.
    Testing::TestWorld t;
    Engine::Application::SetDataPath(data.path().string());
    PlayerData::LoadSaves();
    PlayerData::Init();
    PlayerData::DataProgress()->SetCurrentLevelIndex(-4);
    // The game is another process and sees only what is on disk, so the edited index is written
    // before Destroy.
    PlayerData::SaveDurably();
    PlayerData::Destroy();
  }
  // Proves that the negative index really reached the file. If saving or loading already corrected
  // it, the run below would show nothing about how the game treats it.
  ASSERT_EQ(SavedLevelIndex(data.path()), -4);
  RunResult run = RunGame("--headless --mute --autoplay 1 --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("level 1: won with"), std::string::npos) << run.output;
  // The win counts from the level played, not from the saved number: -4 becomes 1, not -3.
  EXPECT_EQ(SavedLevelIndex(data.path()), 1);
}

TEST(AutoplayTest, HeadlessAutoplayWinsTheFirstLevelThroughSwipesAndTheSaveAdvances) {
  Testing::TempDir data;
  RunResult run = RunGame("--headless --autoplay 1 --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("level 1: won with"), std::string::npos) << run.output;
  EXPECT_EQ(SavedLevelIndex(data.path()), 1);
}

TEST(AutoplayTest, LevelZeroOrBelowSaysLevelsCountFromOne) {
  for (const char* level : {"0", "-3", "000"}) {
    RunResult run = RunGame(std::string("--headless --level ") + level);
    EXPECT_NE(run.exitCode, 0) << level;
    EXPECT_NE(run.output.find("--level counts from 1"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("e+"), std::string::npos) << run.output;  // no bound printed as a float
  }
}

// Past the 32-bit maximum the level number keeps counting and the save holds it.
TEST(AutoplayTest, LevelNumbersCountPastTheThirtyTwoBitMaximum) {
  Testing::TempDir data;
  // Two wins from 2147483647 cross the limit: the second is level 2147483648, one more than a
  // signed 32-bit integer holds.
  RunResult run = RunGame("--headless --mute --autoplay 2 --level 2147483647 --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("level 2147483648: won"), std::string::npos) << run.output;
  EXPECT_EQ(SavedLevelIndex(data.path()), 2147483648);
}

// A data folder under a regular file refuses every write, even to root (an injected fault would
// not reach the game binary): the game still starts, wins, and says why nothing was saved.
TEST(AutoplayTest, AFolderThatRefusesWritesStillPlaysAndTheLogSaysWhySavesFailed) {
  Testing::TempDir dir;
  std::FILE* file = std::fopen((dir.path() / "file").c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  RunResult run = RunGame("--headless --autoplay 3 --data-dir " + (dir.path() / "file" / "data").string());
  // Failed saves don't change the exit code; they show only in the messages checked below.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("level 3: won with"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Progress can't be saved: Not a directory"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Quitting while saves fail"), std::string::npos) << run.output;
}

TEST(AutoplayTest, HelpNamesTheOptions) {
  RunResult run = RunGame("--help");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option : {"--headless", "--autoplay", "--screenshot", "--data-dir", "--lang", "--level"})
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

}  // namespace

namespace {

TEST(SegmentWalkRunTest, HeadlessSegmentWalkRunsItsFramesAndExitsCleanly) {
  Testing::TempDir data;
  Testing::RunResult run =
      Testing::RunGame("--headless --scene segment-walk --frames 90 --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

TEST(SegmentWalkRunTest, AnUnknownSceneIsAClearError) {
  Testing::RunResult run = Testing::RunGame("--headless --scene nowhere --frames 1");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("no scene named 'nowhere'"), std::string::npos) << run.output;
}

}  // namespace
