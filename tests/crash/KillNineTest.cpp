// The game killed with SIGKILL at seeded random moments, restarted each time on the same data
// folder. After every kill the store must open, the save decipher and read, and the level index
// must neither go back across restarts nor fall behind what the killed run had reached by more
// than one auto-save period could hold.
//
// The headless game runs its clock faster than real time; its auto-save comes every 3 s of that
// clock (90 frames). Measured on the shipped levels, autoplay needs 70 to 110 frames a level, so
// one period holds at most 2 wins. Saves are whole-file replacements (temp file, fsync, rename),
// so a kill in the middle of a write leaves the previous file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "tests/crash/GameProcess.h"

namespace {

using Testing::Crash::Clock;
using Testing::Crash::GameProcess;
using Testing::Crash::ReadStore;
using Testing::Crash::StoredState;
namespace fs = std::filesystem;

constexpr int kKills = 50;
constexpr int kMaxLevelsPerSavePeriod = 2;

std::uint32_t Seed() {
  const char* text = std::getenv("LAWNSLIDE_CRASH_SEED");
  return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 20240611u;
}

// Seconds from start to the first win on this machine, so the kill moments cover start-up,
// play and saves whatever the machine's speed.
double SecondsToFirstWin() {
  Testing::TempDir scratch;
  auto start = Clock::now();
  GameProcess game(scratch.path());
  if (!game.Started()) return -1;
  game.ReadUntil(start + std::chrono::seconds(20), true);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return game.ReachedIndex() > 0 ? seconds : -1;
}

TEST(KillNineTest, EveryRestartFindsAReadableSaveThatLostAtMostOneSavePeriod) {
  const std::uint32_t seed = Seed();
  SCOPED_TRACE("LAWNSLIDE_CRASH_SEED=" + std::to_string(seed));
  double firstWin = SecondsToFirstWin();
  ASSERT_GT(firstWin, 0) << "the headless game won no level within 20 s";
  const double window = std::clamp(4 * firstWin, 0.3, 1.5);
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> killAfter(0.0, window);

  Testing::TempDir data;
  int storedIndex = 0, runsWithoutSave = 0, mostLevelsLost = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    GameProcess game(data.path());
    ASSERT_TRUE(game.Started());
    game.ReadUntil(Clock::now() +
                   std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(killAfter(random))));
    game.Kill();

    StoredState state = ReadStore(data.path());
    ASSERT_TRUE(state.storeOpened) << game.Output();
    ASSERT_TRUE(state.failure.empty()) << state.failure << "\n" << game.Output();
    if (!state.hasSave) {
      ASSERT_EQ(storedIndex, 0) << "the save disappeared";
      ++runsWithoutSave;
      continue;
    }
    ASSERT_GE(state.levelIndex, storedIndex) << "the level index went back across a restart";
    ASSERT_GE(state.levelIndex, game.ReachedIndex() - kMaxLevelsPerSavePeriod)
        << "more progress lost than one auto-save period holds\n"
        << game.Output();
    storedIndex = state.levelIndex;
    mostLevelsLost = std::max(mostLevelsLost, game.ReachedIndex() - state.levelIndex);
  }
  std::printf(
      "%d kills within %.2f s of start (seed %u): level index 0 -> %d, %d kills before the first save, "
      "at most %d won levels lost to a kill\n",
      kKills, window, seed, storedIndex, runsWithoutSave, mostLevelsLost);
  EXPECT_FALSE(fs::exists(data.path() / "Saves")) << "a save was found unreadable and kept aside";
  // Otherwise the kills all came before the first save and the test showed nothing.
  EXPECT_GE(storedIndex, 5);
}

}  // namespace
