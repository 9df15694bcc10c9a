// The game killed with SIGKILL at seeded random moments, restarted each time on the same data
// folder. After every kill the store must open, the save decipher and read, and the level index
// must neither go back across restarts nor fall behind what the killed run had reached by more
// than one auto-save period could hold.
//
// The headless game runs its clock faster than real time; its auto-save comes every 3 s of that
// clock (90 frames). Measured on the shipped levels, autoplay needs 70 to 110 frames a level, so
// one period holds at most 2 wins. Saves are whole-file replacements (temp file, fsync, rename),
// so a kill in the middle of a write leaves the previous file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>
#include <string>

#include "engine/core/Application.h"
#include "engine/files/KeptCopies.h"
#include "game/save/models/SaveData.h"
#include "game/save/storage/Constants.h"
#include "game/save/storage/SaveController.h"
#include "tests/support/TestWorld.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using CoreScripts::PlayerData::SaveModels::SaveData;
using CoreScripts::Saves::Constants;
using CoreScripts::Saves::SaveController;

constexpr int kKills = 50;
constexpr int kMaxLevelsPerSavePeriod = 2;

// The game binary, headless and playing by itself, its output collected through a pipe.
class GameProcess {
 public:
  explicit GameProcess(const fs::path& dataDir) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    std::string dir = dataDir.string();
    const char* argv[] = {LAWNSLIDE_GAME_BINARY, "--headless", "--mute", "--autoplay", "1000000",
                          "--data-dir",          dir.c_str(),  nullptr};
    if (posix_spawn(&pid, LAWNSLIDE_GAME_BINARY, &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    readFd = fds[0];
  }
  ~GameProcess() {
    Kill();
    if (readFd >= 0) close(readFd);
  }
  bool Started() const { return pid > 0; }

  // Collects output until the deadline, the first win (when asked) or the end of the output.
  void ReadUntil(Clock::time_point deadline, bool stopAtFirstWin = false) {
    while (readFd >= 0) {
      if (stopAtFirstWin && ReachedIndex() > 0) return;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return;
      pollfd p{readFd, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      if (!ReadSome()) return;
    }
  }

  // SIGKILL, then whatever the game had written before it died.
  void Kill() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    while (readFd >= 0 && ReadSome()) {
    }
  }

  const std::string& Output() const { return output; }
  // The level index the game had reached: the highest "level N: won" line.
  int ReachedIndex() const {
    static const std::regex won(R"(level (\d+): won)");
    int reached = 0;
    for (std::sregex_iterator it(output.begin(), output.end(), won), end; it != end; ++it)
      reached = std::max(reached, std::stoi((*it)[1]));
    return reached;
  }

 private:
  bool ReadSome() {
    char buffer[4096];
    ssize_t n = read(readFd, buffer, sizeof buffer);
    if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
    return n > 0 || (n < 0 && errno == EINTR);
  }

  pid_t pid = -1;
  int readFd = -1;
  std::string output;
};

struct StoredState {
  bool storeOpened = false;
  bool hasSave = false;
  std::string failure;  // why the save did not read
  int levelIndex = 0;
};

// What the next start of the game would find in the data folder.
StoredState ReadStore(const fs::path& dataDir) {
  Testing::TestWorld t;
  Engine::Application::SetDataPath(dataDir.string());
  StoredState state;
  state.hasSave = SaveController::HasSaveGame(Constants::PrefsSaveKey);
  // An unreadable preferences file is moved aside (prefs.json.<time>-nn.bad) when it is opened.
  state.storeOpened = Engine::KeptCopies({dataDir / "prefs.json"}).empty();
  if (state.hasSave) {
    std::optional<SaveData> save = SaveController::TryLoadPrefData<SaveData>(Constants::PrefsSaveKey, &state.failure);
    if (save)
      state.levelIndex = save->ProgressData.currentLevel;
    else if (state.failure.empty())
      state.failure = "no save read";
  }
  return state;
}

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
